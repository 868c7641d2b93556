// A ship model: base figures, slot layout, default fit and looks. The rows are built once by Init() from the tables
// in ShipTypeRows.cpp and shared by pointer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/modules/ModuleRows.h"
#include "rules/ships/ShipPurposeType.h"

struct FactionLevel;
struct FactionType;
struct NPCType;

struct ShipType {
    using List = std::vector<const ShipType*>;
    /// Entry k is the number of slots of size class k + 1. The counts are part of the save format.
    using SlotCounts = std::vector<int>;
    using Fit = std::vector<const BaseModule*>;

    static constexpr const char* enginesFrontSpriteBlue = "ship_blue_eng";
    static constexpr const char* enginesFrontSpriteFire = "ship_fire_eng";

    std::string _typeName;  ///< Saved, and named by quest files.
    int baseCost = 0;
    int hull = 1;
    int shields = 1;
    int mass = 1;
    double mnvr = 1;  ///< Manoeuvrability, 0 to 9.
    double speedMax = 1;
    int shipSize = 1;           ///< 1 (small) to 5 (capital).
    double shipWeaponHeat = 1;  ///< Factor on the heat of a shot; falls with size.
    const ShipPurposeType* shipPurpose = nullptr;
    int rare = 1;  ///< Weight in GetRandom(): higher is more common.
    int hullRating = 0;
    int baseOvercharge = 1;  ///< How many times its range the model can jump.
    int temperatureBase = 45;
    double TemperatureDecrease = 1.3;
    double MinBoostEnergy = 0;
    const FactionType* fractionReq = nullptr;  ///< The faction that sells it; null for everyone.
    const FactionLevel* fractionReqLevel = nullptr;

    bool onlyDefaultModules = false;  ///< NPCs of this model are never refitted.
    bool useLocalWarp = false;
    bool MultiTargetFire = false;
    bool allowSeismicCharges = false;
    bool swarmMove = false;
    bool swarmFog = false;
    bool smokeOnLowHull = true;  ///< False marks an organic hull.

    SlotCounts weapons, external, optional, optionalMilitary;
    int maxPowerPlant = 1;
    int maxThrusters = 1;
    int maxPowerDistributor = 1;
    int maxDSD = 1;
    int maxTank = 1;
    const FighterHangar* maxFighterHangar = nullptr;  ///< Null if the model takes no hangar.

    const Hull* defaultHull = nullptr;
    const PowerPlant* defaultPowerPlant = nullptr;
    const Thrusters* defaultThrusters = nullptr;
    const PowerDistributor* defaultPowerDistributor = nullptr;
    const DeepSpaceDrive* defaultDSD = nullptr;
    const LifeSupport* defaultLifeSupport = nullptr;
    const FuelTank* defaultTank = nullptr;
    const Sensors* defaultSensors = nullptr;
    const Shields* defaultShields = nullptr;  ///< May be null.
    Fit optionalDefault, weaponsDefault, externalDefault;

    std::string spriteName;
    std::vector<uint32_t> colors;
    std::string enginesFrontSprite;  ///< The braking flames; empty for none.
    uint32_t enginesFrontColor = 0xFFFFFFFF;
    double enginesFrontScale = 1;
    double enginesFrontXShift = 0;  ///< In half widths of the sprite.
    double enginesFrontYShift = 0;  ///< In half heights.
    double enginesFrontRotation = 0;
    double rareEnginesShift = 0;  ///< Place of the rear trails in half widths; 0 means the full half width.

    std::string Name() const;
    std::string shipName() const { return Name(); }

    /// Needs the module catalogue and the factions; later calls do nothing.
    static void Init();
    /// Among the models that a player can own; null if none has that key.
    static const ShipType* GetTypeByName(std::string_view name);
    /// Among all models, fighters and aliens included.
    static const ShipType* FindAny(std::string_view name);
    /// A model fit for the role (which may be null), weighted by `rare`. The draw is unseeded.
    static const ShipType* GetRandom(const NPCType* role);
    /// A fighting ship of about the same price, or null. One seeded draw if there is any.
    static const ShipType* GetEqualShip(const ShipType* model);
    /// What the faction's shipyards sell. The faction may be null.
    static List GetAvailableShips(const FactionType* faction);

    // clang-format off
    inline static const ShipType
        *ION, *ATOM, *VERTEX, *HAWK, *KLA6, *FALCON, *KLA8M, *KLA9, *WASP, *SCORPION, *MANTIS, *CARDINAL, *AVANT, *ZEUS,
        *GOLIATH, *SPECTER, *OVERSEER, *PORTER, *HYPERION, *ROGUE, *THORN, *ANGLER_B, *ANGLER_MOTHER, *AUTOMATON,
        *NEMESIS, *CHASER, *VIKING, *PANGOLINMK2, *VALKIRIA, *BURAN, *SARF_SCOUT, *PHASIS, *PHOENIX, *KRAKEN,
        *GLADIATOR, *THERION, *PILGRIM, *TITAN, *DISCORDIA, *VERTEX_F, *GRINDER, *DELVER, *VALKIRIA_PIRATES, *KEEPER,
        *SARF_GIANT;
    // clang-format on

    inline static List all;
    inline static List enum_;  ///< The models that a player can own.
    inline static List enumMiners, enumBattle, enumExplorers, enumForFleet;
    inline static int rare_global, rare_miners, rare_battle, rare_explorers;
    inline static std::vector<uint32_t> commonColors, darkColors, anglerColors;

private:
    static void BuildModels();
};
