// The kinds of celestial body: 16 planet types, the asteroid belt and 58 kinds of star, built once at start-up.
// The order of the rows is a contract, since rules select types by ranges of `_id`; the keys are stored in data
// files, saves and quest files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The channel of the galaxy's zone image that favours a generated star of some type.
enum class RGBZone { NoZone, Center, OuterArmSide, AnomalyZones };

/// The icon of a star on the galaxy map.
struct MapMarkerType {
    std::string _typeName;  ///< The picture's name in the atlas "Stars".
    double scale = 1;
    double alpha = 1;

    const std::string& Name() const { return _typeName; }

    inline static const MapMarkerType *starRed, *starYellow, *starViolet, *starBlue, *starBlueWhite, *blackHole,
        *starWhite, *starJet, *starOrange;
    inline static std::vector<const MapMarkerType*> enum_;

    static void Init();
};

struct PlanetType {
    std::string _typeName;
    int costDisc = 0;      ///< Credits that the exploration data of such a body is worth.
    int costLifeZone = 0;  ///< The same for a body in the habitable zone.
    int chance = 0;        ///< Weight in every random pick of a type.
    uint32_t color = 0;
    int sizeFrom = 0;  ///< Diameter in world units.
    int sizeTo = 0;
    int tempFrom = 0;  ///< The body forms on orbits strictly between these temperatures, in kelvin.
    int tempTo = 0;
    const MapMarkerType* mapMarker = nullptr;  ///< Stars only.
    RGBZone zone = RGBZone::NoZone;
    bool fuel = false;  ///< Ships can scoop fuel here.
    int _id = 0;        ///< Position in `enum_`.
    int index = 0;      ///< Position among the planets or among the stars: the type's discovery bit. -1 for the belt.

    std::string Name() const;
    std::string Description() const;

    /// Whether this row lies from `first` to `last`, both included.
    bool InRange(const PlanetType* first, const PlanetType* last) const {
        return _id >= first->_id && _id <= last->_id;
    }
    bool IsPlanet() const { return _id < Asteroids->_id; }
    bool IsBelt() const { return this == Asteroids; }
    bool IsStar() const { return _id > Asteroids->_id; }
    /// The pulsars and magnetars, whose jets multiply a ship's jump range.
    bool IsNeutronStar() const { return InRange(StarN_Burster, StarN_XRay); }
    bool HasJets() const { return InRange(StarN_Burster, StarN_Quark); }
    /// Neutron, quark and preon stars and black holes.
    bool IsCompact() const { return InRange(StarN_Burster, BlackHole); }

    inline static const PlanetType *planetEarth, *planetGasGiantType1, *planetGasGiantType2, *planetGasGiantType3,
        *planetGasGiantType4, *planetGasGiantType5, *planetGasGiantHelium, *planetGasGiantAmmoniaLife,
        *planetGasGiantWaterLife, *planetWaterWorld, *planetIcy, *planetRocky, *planetHighMetal, *planetMetalRich,
        *planetAmmonia, *planetWaterGiant, *Asteroids;

    inline static const PlanetType *StarM_RedDwarf, *StarK_YellowOrange, *StarG_WhiteYellow, *StarF_White,
        *StarA_BlueWhite, *StarB_BlueWhite, *StarO_BlueWhite, *StarWolfRayetW, *StarWolfRayetWC, *StarWolfRayetWN,
        *StarWolfRayetWNC, *StarWolfRayetWO, *StarD_WhiteDwarfDA, *StarD_WhiteDwarfDAV, *StarD_WhiteDwarfDZ,
        *StarD_WhiteDwarfDB, *StarD_WhiteDwarfDBV, *StarD_WhiteDwarfDC, *StarD_WhiteDwarfDCV, *StarD_WhiteDwarfDO,
        *StarD_WhiteDwarfDOV, *StarD_WhiteDwarfDQ, *StarD_WhiteDwarfDX, *StarHerbigA, *StarHerbigB, *StarL_BrownDwarf,
        *StarT_BrownDwarf, *StarT_TauriG, *StarT_TauriK, *StarT_TauriF, *StarT_TauriM, *StarY_BrownDwarf,
        *StarN_Burster, *StarN_RadioPulsar, *StarN_PulsarMillisecond, *StarN_Magnetar, *StarN_XRay, *StarN_Quark,
        *StarPreon, *BlackHole, *StarK_OrangeGiant, *StarM_RedGiant, *StarG_YellowGiant, *StarF_YellowGiant,
        *StarM_RedSupergiant, *StarF_WhiteSupergiant, *StarA_BlueWhiteSupergiant, *StarB_BlueWhiteSupergiant,
        *StarO_BlueSupergiant, *StarO_Hypergiant, *StarCarbonCR, *StarCarbonCHd, *StarCarbonCH, *StarCarbonCJ,
        *StarCarbonCN, *StarCarbonCS, *StarCarbonMS, *StarCarbonS;

    inline static std::vector<const PlanetType*> enum_;

    /// Builds this table and `MapMarkerType`.
    static void Init();
    static const PlanetType* FindByTypeName(std::string_view key);
};
