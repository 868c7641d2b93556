// An engineer's workshop at one station, and the rules for buying an upgrade there. Each of the five engineers also
// works a second station by remote link.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Module;
class ShipInfo;
struct CharacterType;
struct ModuleSubType;
struct ModuleUpgrade;

enum class UpgradeVerdict { Allowed, AtTopLevel, BeyondEngineer, MissingMaterials };

struct Engineer {
    struct Skill {
        const ModuleSubType* category = nullptr;
        unsigned levelCap = 0;
    };

    std::string TypeName;
    const CharacterType* Character = nullptr;
    std::string textKey;
    std::vector<Skill> upgrades;  ///< In display order.
    std::string StationName;
    std::string SystemName;
    bool remote = false;

    /// The greeting beside the portrait.
    std::string Text() const;
    /// The portrait's tint.
    uint32_t ColorFilter() const { return remote ? 0xFF52ACDB : 0xFFFFFFFF; }
    /// The highest level to which a category is raised here; 0 if it is not served.
    unsigned LevelCap(const ModuleSubType* category) const;

    /// Whether the module can be given the upgrade's next level here and now.
    UpgradeVerdict CheckUpgrade(const Module& module, const ModuleUpgrade& upgrade) const;
    /// If that is allowed, takes the materials, upgrades the module and recalculates the ship that carries it.
    UpgradeVerdict BuyUpgrade(Module& module, const ModuleUpgrade& upgrade, ShipInfo& ship) const;

    /// Needs the module catalogue and the characters.
    static void MakeEngineers();
    /// Null where no engineer works.
    static const Engineer* AtStation(std::string_view stationName);
    static const Engineer* InSystem(std::string_view systemName);

    inline static const Engineer *EdmondAnger, *DrLandau, *OliviaHopper, *Kaito, *Dina, *EdmondAngerRemote,
        *DrLandauRemote, *OliviaHopperRemote, *KaitoRemote, *DinaRemote;
    inline static std::vector<const Engineer*> enum_;
};
