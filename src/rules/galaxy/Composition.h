// The vocabulary in which a body describes itself: substances, kinds of atmosphere and kinds of volcanism.
// The tables are built once at start-up; their keys are part of the language files.
#pragma once

#include <string>
#include <vector>

struct CompositionType {
    std::string _typeName;
    std::vector<unsigned> _wave;  ///< Spectral lines in nanometres, strongest first.

    std::string Name() const;

    inline static const CompositionType *Rock, *Metal, *Argon, *Ice, *Helium, *Methane, *Hydrogen, *CarbonDioxide,
        *Oxygen, *Nitrogen, *SulphurDioxide, *Water, *Ammonia;
    inline static std::vector<const CompositionType*> AllTypes;

    static void Init();
};

struct AtmosphereType {
    std::string _typeName;

    std::string Name() const;

    inline static const AtmosphereType *No_Atmosphere, *CarbonDioxide, *Nitrogen, *SulphurDioxide, *SelicateVapour,
        *Water, *OxygenNitrogen, *AmmoniaOxygen, *Argon;
    inline static std::vector<const AtmosphereType*> enum_;

    static void Init();
};

struct VulcanismType {
    std::string _typeName;

    std::string Name() const;

    inline static const VulcanismType *No_Vulcanism, *Iron_Magma, *SilicateMagma, *Geysers;
    inline static std::vector<const VulcanismType*> enum_;

    static void Init();
};

/// One substance's share of a body or of its atmosphere. The shares of a list need not sum to 1.
struct Composition {
    const CompositionType* type = nullptr;
    double percent = 0;  ///< A fraction; a value above 1 is already a percentage.

    bool operator==(const Composition&) const = default;
};
