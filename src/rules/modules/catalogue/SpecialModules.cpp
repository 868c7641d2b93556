// Modules that carry craft or give the ship an ability.
#include "rules/modules/catalogue/RowTable.h"

namespace catalogue {
namespace {

// Values after the grade go into the members listed at the end of the Table call, position by
// position: mass, power, fullAmmo, bulletSpeed, _cost. The pointer list, the heading comment and
// the rows have to change together, since a swapped pair such as mass and power would also spoil
// the integrity worked out below.
void AddCargoDroneController() {
    using R = CargoDroneController;
    const auto complete = [](R& m) {
        m.singleton = true;
        // Reads power, so it relies on the row's columns being filled before complete runs. 1E
        // gets 20 * 0.14 = 2.8 and 7D gets 20 * 0.58 = 11.6.
        m.integrity = 20 * m.power;
        m.ammoCost = 1;
        // All three counts start at fullAmmo, so a new 3E starts with 2, 2 and 2 rather than with
        // one unit loaded.
        m.newLoad = {.totalAmmo = m.fullAmmo, .ammo = m.fullAmmo, .ammoPack = m.fullAmmo};
        m.shown = {{"dronesCount", static_cast<double>(m.fullAmmo)}, {"droneSpeed", m.bulletSpeed}};
    };
    const auto row = Table<R>(ModuleSubType::CargoDroneController, ModuleType::Optional, complete, &R::mass, &R::power,
                              &R::fullAmmo, &R::bulletSpeed, &R::_cost);
    // clang-format off
    //               key  size  grade  mass  power  ammo  speed    cost
    R::FirstE = row("1E",    1,     E,    1,  0.14,    1,    15,    600);
    R::FirstD = row("1D",    1,     D, 0.75,  0.18,    1,    20,   1200);
    R::ThirdE = row("3E",    3,     E,    2,   0.2,    2,    15,   5500);
    R::ThirdD = row("3D",    3,     D,  1.5,  0.27,    2,    20,  11000);
    R::FiveE  = row("5E",    5,     E,    8,   0.3,    3,    15,  45000);
    R::FiveD  = row("5D",    5,     D,    6,  0.42,    3,    20,  89000);
    R::SevenE = row("7E",    7,     E,   32,  0.45,    4,    15, 425000);
    R::SevenD = row("7D",    7,     D,   24,  0.58,    4,    20, 789000);
    // clang-format on
}

// Both rows share one ammoCost, which is why it is set in complete and has no column, unlike in
// the fighter hangars.
void AddVehicleHangar() {
    using R = VehicleHangar;
    const auto complete = [](R& m) {
        m.singleton = true;
        // 2E gets 10 * 0.25 = 2.5 and the lighter 2D gets 10 * 0.75 = 7.5, so the integrity
        // follows the power and not the mass.
        m.integrity = 10 * m.power;
        m.ammoCost = 15300;
        m.shown = {{"fighters", static_cast<double>(m.fullAmmo)}};
    };
    const auto row = Table<R>(ModuleSubType::PlanetaryVehicle, ModuleType::Military, complete, &R::mass, &R::power,
                              &R::fullAmmo, &R::_cost);
    // clang-format off
    //                              key  size  grade  mass  power  ammo   cost
    R::VehicleHangarTwo      = row("2E",    2,     E,   12,  0.25,    1, 18000);
    R::VehicleHangarTwoLight = row("2D",    2,     D,    6,  0.75,    1, 21400);
    // clang-format on
}

// Sizes 5 to 7 have an E and a D row with equal figures that differ only in fighterType. Here
// ammoCost is a column because 8C needs 90000 where the others have 0; setting it in complete as
// well would overwrite the table.
void AddFighterHangar() {
    using R = FighterHangar;
    const auto complete = [](R& m) {
        m.singleton = true;
        m.integrity = 10 * m.power;
        // Takes the finished module, so it has to stay in complete, where fullAmmo already holds
        // the row's value.
        m.newLoad = ChargesInReserve(m);
        m.shown = {{"fighters", static_cast<double>(m.fullAmmo)}};
    };
    const auto row = Table<R>(ModuleSubType::FighterHangar, ModuleType::Military, complete, &R::mass, &R::power,
                              &R::fullAmmo, &R::fighterType, &R::ammoCost, &R::_cost);
    // clang-format off
    //                            key  size  grade  mass  power  ammo  fighterType  ammoCost      cost
    R::FighterHangarFive   = row("5E",    5,     E,   20,  0.25,    1,     "Rogue",        0,   520000);
    R::FighterHangarFiveD  = row("5D",    5,     D,   20,  0.25,    1,     "Thorn",        0,   520000);
    R::FighterHangarSix    = row("6E",    6,     E,   40,  0.35,    2,     "Rogue",        0,  1670000);
    R::FighterHangarSixD   = row("6D",    6,     D,   40,  0.35,    2,     "Thorn",        0,  1670000);
    R::FighterHangarSeven  = row("7E",    7,     E,   80,   0.9,    3,     "Rogue",        0,  3890000);
    R::FighterHangarSevenD = row("7D",    7,     D,   80,   0.9,    3,     "Thorn",        0,  3890000);
    R::FighterHangarEight  = row("8C",    8,     C,  300,   1.8,    5,   "VertexF",    90000, 12590000);
    // clang-format on
}

void AddExperimentalModule() {
    using R = ExperimentalModule;
    // The fixed 35 keeps most of the integrity independent of power: 35 + 10 * 0.2 = 37.
    const auto complete = [](R& m) { m.integrity = 35 + 10 * m.power; };
    const auto row =
        Table<R>(ModuleSubType::ExperimentalBooster, ModuleType::External, complete, &R::mass, &R::power, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  power   cost
    R::ModuleE = row("1E",    1,     E,  0.5,   0.2, 10000);
    // clang-format on
}

// Holds the same figures as ExperimentalModule but registers them under its own category and
// stores the row in its own class, so a change to one table does not reach the other.
void AddExperimentalModule2() {
    using R = ExperimentalModule2;
    const auto complete = [](R& m) { m.integrity = 35 + 10 * m.power; };
    const auto row =
        Table<R>(ModuleSubType::Experimental2Booster, ModuleType::External, complete, &R::mass, &R::power, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  power   cost
    R::ModuleE = row("1E",    1,     E,  0.5,   0.2, 10000);
    // clang-format on
}

void AddZentarksShadowModule() {
    using R = ZentarksShadowModule;
    // For the single row this gives 20 * 1.55 = 31.
    const auto complete = [](R& m) { m.integrity = 20 * m.power; };
    const auto row =
        Table<R>(ModuleSubType::ZenShadowModule, ModuleType::Optional, complete, &R::mass, &R::power, &R::_cost);
    // clang-format off
    //               key  size  grade  mass  power     cost
    R::ThirdD = row("3D",    3,     D,    4,  1.55, 3200000);
    // clang-format on
}

}  // namespace

// The functions above have internal linkage, so this is their only way in from other files. A new
// table needs its call here, or its static members are never assigned.
void AddSpecialModules() {
    AddCargoDroneController();
    AddVehicleHangar();
    AddFighterHangar();
    AddExperimentalModule();
    AddExperimentalModule2();
    AddZentarksShadowModule();
}

}  // namespace catalogue
