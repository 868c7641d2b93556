// The ways in which engineers can improve modules. A module stores only the type and level of its upgrade; the name,
// the materials and the boost all come from this table, so the numbering of the types is part of the save format.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/modules/ModuleUpgradeBoost.h"

class Module;
struct CraftMaterial;
struct ModuleSubType;

struct ModuleUpgrade {
    static constexpr unsigned kLevelsPerBand = 5;
    /// One level costs one unit of each.
    using Materials = std::array<const CraftMaterial*, 2>;

    const ModuleSubType* _moduleType = nullptr;
    unsigned _upgradeType = 0;  ///< 1 to 3, unique within the category.
    std::string _upgradeTypeName;
    ModuleUpgradeBoost _upgradeMax;
    std::array<Materials, ModuleUpgradeBoost::kMaxLevel / kLevelsPerBand> _materials;

    std::string Name() const;
    const Materials& GetMaterialsByLevel(unsigned level) const;
    /// Whether the live save holds the materials of the level.
    bool CheckResourcesAvailable(unsigned level) const;
    void UseResources(unsigned level) const;
    /// The level that buying this upgrade would give the module. Changing over from another starts again at 1.
    unsigned NextLevel(const Module& module) const;
};

struct ModuleUpgrades {
    inline static std::vector<ModuleUpgrade> upgrades;

    /// Needs the module catalogue and the craft materials.
    static void MakeUpgrades();
    /// The upgrade that the module carries, or null.
    static const ModuleUpgrade* Of(const Module& module);
    /// The upgrades of a category, in the order in which they are offered.
    static std::vector<const ModuleUpgrade*> For(const ModuleSubType* category);
};
