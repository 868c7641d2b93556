// What engineers consume. Materials take no cargo space: the save holds a count of each, in the order of `_id`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/common/Catalogue.h"

struct CraftMaterial;

/// Elements are drilled on planets, manufactured materials dropped by ships, and data granted by events.
struct CraftMaterialType {
    std::string _typeName;

    std::string Name() const;
    /// The category's materials in `_id` order.
    Rows<CraftMaterial> GetCraftMaterialType() const;

    inline static Rows<CraftMaterialType> enum_;
    inline static const CraftMaterialType *Element, *Material, *Data;
};

struct CraftMaterial {
    static constexpr int kCount = 32;

    int _id;  ///< Part of the save format.
    std::string _typeName;
    const CraftMaterialType* _type;
    double _rare;  ///< The weight in a random pick: 1 for the commonest, 0.2 for the rarest.

    std::string Name() const;

    /// Builds the categories, the materials and the drop groups.
    static void Init();
    /// Null for an unknown key.
    static const CraftMaterial* getByName(std::string_view key) { return FindRow(enum_, key); }
    /// An unseeded pick by rarity; null for an empty list.
    static const CraftMaterial* GetRandomCraftMaterial(const Rows<CraftMaterial>& list);

    inline static Rows<CraftMaterial> enum_, enumData, enumElements, enumMaterials;
    /// What each source drops: one box of one unit per entry.
    inline static Rows<CraftMaterial> fromAutomaton, fromLawShip, fromShipWreck, fromPirate, fromNPCvsAngler,
        fromNPCvsPirate, fromRefuel, fromRepair, fromHyperion, fromNemesis, fromNPC;

    inline static const CraftMaterial *WarpAnalysis, *ShieldsAnalysis, *LegacyFirmware, *AutomatonData,
        *SecurityFirmware, *Sulphur, *Nickel, *Iron, *Manganese, *Chromium, *Phosphorus, *Carbon, *Vanadium, *Selenium,
        *Cadmium, *Polonium, *Germanium, *Tellurium, *WeaponParts, *SensorFragment, *ChemicalProcessors,
        *MicroResistors, *HeatExchanger, *NanoCapacitors, *ChemicalManipulators, *ConductiveCeramics, *FocusCrystals,
        *MilitaryAlloys, *ConductivePolymers, *ShieldEmitters, *HeatDispersionPlate, *AutomatonComponent;

private:
    static void MakeCategories();
};

/// A material's share of a mix.
struct CraftMaterialComposition {
    const CraftMaterial* type = nullptr;
    double percent = 0;

    /// Adds one seeded draw below `bound` to each share, also when that is 0, and scales the shares to a sum of 1.
    static std::vector<CraftMaterialComposition>& AddNoise(std::vector<CraftMaterialComposition>& mix,
                                                           double bound = 0.3);
};
