// The modules of the eight core slots.
#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/modules/catalogue/RowTable.h"

namespace catalogue {
namespace {

/// The sensors' table gives ranges in this many system units.
constexpr double kSensorRangeUnit = 45;

void AddHull() {
    using R = Hull;
    const auto complete = [](R& m) {
        m.singleton = true;
        m.switchable = false;
        // A row cannot know the hull points, since they depend on the ship. The Modules
        // constructor and AddToSlotNew set the integrity on the installed module instead.
        m.integrity = 0;
        // Stores the complement of each resistance: 0.4 becomes 0.6, and no resistance becomes 1.
        // These are derived here, so change the resistance column and never the factor.
        m.thermalResistKoef = 1 - m.thermalResist;
        m.KineticResistKoef = 1 - m.KineticResist;
        m.ExplosionResistKoef = 1 - m.ExplosionResist;
        // Figures for display are percentages. The hull bonus is shown on top of the base, the
        // others as they are: the Reinforced row shows 120 for hull, but 20 for kinetic resistance
        // and 20 for mass.
        m.shown = {{"hull", (1 + m.hull) * 100},
                   {"thermalResist", m.thermalResist * 100},
                   {"KineticResist", m.KineticResist * 100},
                   {"ExplosionResist", m.ExplosionResist * 100},
                   {"massMultiplier", m.massMultiplier * 100}};
    };
    // The member pointers fix the meaning of the columns: the numbers after the grade are stored
    // in this order. Most of the fields are plain numbers, so swapping two pointers or two columns
    // still compiles and silently exchanges the figures. The same holds for the tables below.
    const auto row = Table<R>(ModuleSubType::Hull, ModuleType::MainModule, complete, &R::massMultiplier, &R::hull,
                              &R::thermalResist, &R::KineticResist, &R::ExplosionResist, &R::_cost);
    // clang-format off
    //                           key  size  grade  +mass  hull  thermal  kinetic  blast  cost
    R::Light      = row(     "Light",    1,     E,     0,    0,       0,       0,     0,    0);
    R::Reinforced = row("Reinforced",    1,     E,   0.2,  0.2,       0,     0.2,     0, 0.15);
    R::Mirrored   = row(  "Mirrored",    1,     E,   0.1,  0.1,     0.4,       0,     0, 0.35);
    // Resists two kinds of damage. Its factors come out as 1 for thermal and 0.7 for both kinetic
    // and explosive, and its hull is shown as 130.
    R::Military   = row(  "Military",    1,     E,   0.3,  0.3,       0,     0.3,   0.3,  0.5);
    // clang-format on
}

// Registers the power plants. There is no power column, because a plant is the source of the
// budget: powerGen is what Modules::AvailablePower scales by condition and boosts.
void AddPowerPlant() {
    using R = PowerPlant;
    const auto complete = [](R& m) {
        m.singleton = true;
        // Durability follows output and is cut to a whole number: 2E gives 6.5 * 6.3 = 40.95,
        // stored as 40, and 9A gives 48 * 6.3 = 302.4, stored as 302. Changing powerGen therefore
        // changes how much damage the plant takes as well.
        m.integrity = std::trunc(m.powerGen * 6.3);
        m.shown = {{"powerGen", m.powerGen}};
    };
    const auto row =
        Table<R>(ModuleSubType::PowerPlant, ModuleType::MainModule, complete, &R::mass, &R::powerGen, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  powerGen       cost
    R::SecondE = row("2E",    2,     E,  2.5,      6.5,      2000);
    R::SecondD = row("2D",    2,     D,    1,      7.3,      6000);
    R::SecondC = row("2C",    2,     C,  1.3,      8.1,     17000);
    R::SecondB = row("2B",    2,     B,    2,      8.9,     53000);
    R::SecondA = row("2A",    2,     A,  1.3,      9.7,    160000);
    // From here up to 9E the mass doubles with each size, 5, 10, 20 and so on to 320, while output
    // grows by only a few units per size.
    R::ThirdE  = row("3E",    3,     E,    5,        8,      6000);
    R::ThirdD  = row("3D",    3,     D,    2,        9,     17000);
    R::ThirdC  = row("3C",    3,     C,  2.5,       10,     53000);
    R::ThirdB  = row("3B",    3,     B,    4,       11,    160000);
    R::ThirdA  = row("3A",    3,     A,  2.5,       12,    480000);
    R::FourE   = row("4E",    4,     E,   10,     10.4,     17000);
    R::FourD   = row("4D",    4,     D,    4,     11.7,     53000);
    R::FourC   = row("4C",    4,     C,    5,       13,    160000);
    R::FourB   = row("4B",    4,     B,    8,     14.3,    480000);
    R::FourA   = row("4A",    4,     A,    5,     15.6,   1420000);
    R::FiveE   = row("5E",    5,     E,   20,     13.6,     53000);
    R::FiveD   = row("5D",    5,     D,    8,     15.3,    160000);
    R::FiveC   = row("5C",    5,     C,   10,       17,    480000);
    R::FiveB   = row("5B",    5,     B,   16,     18.7,   1440000);
    R::FiveA   = row("5A",    5,     A,   10,     20.4,   4320000);
    R::SixE    = row("6E",    6,     E,   40,     16.8,    160000);
    R::SixD    = row("6D",    6,     D,   16,     18.9,    480000);
    R::SixC    = row("6C",    6,     C,   20,       21,   1442000);
    R::SixB    = row("6B",    6,     B,   32,     23.1,   4323000);
    R::SixA    = row("6A",    6,     A,   20,     25.2,  12600000);
    R::SevenE  = row("7E",    7,     E,   80,       20,    468000);
    R::SevenD  = row("7D",    7,     D,   32,     22.5,   1406000);
    R::SevenC  = row("7C",    7,     C,   40,       25,   4216000);
    R::SevenB  = row("7B",    7,     B,   64,     27.5,  13000000);
    R::SevenA  = row("7A",    7,     A,   40,       30,  38000000);
    R::EightE  = row("8E",    8,     E,  160,       24,   1402000);
    R::EightD  = row("8D",    8,     D,   64,       27,   4216000);
    R::EightC  = row("8C",    8,     C,   80,       30,  12640000);
    R::EightB  = row("8B",    8,     B,  128,       33,  38000000);
    R::EightA  = row("8A",    8,     A,   80,       36, 162000000);
    // Of the core tables, only this one and the sensors reach size 9. AddToRandomSlot puts such a
    // row only into a slot whose maximum size is at least 9.
    R::NineE   = row("9E",    9,     E,  320,       28,   4216000);
    R::NineD   = row("9D",    9,     D,  128,       33,  12890000);
    R::NineC   = row("9C",    9,     C,  160,       38,  41700460);
    R::NineB   = row("9B",    9,     B,  256,       43, 163200900);
    R::NineA   = row("9A",    9,     A,  160,       48, 272490250);
    // clang-format on
}

// Registers the thrusters. Here power is the draw that counts against the budget, and the two ship
// masses are limits on what the thrusters move, not their own weight, which is the mass column.
void AddThrusters() {
    using R = Thrusters;
    const auto complete = [](R& m) {
        m.singleton = true;
        // Durability is tied to the draw and keeps its fraction: 2E gives 19 * 2 = 38 and 8A gives
        // 19 * 10.8 = 205.2. Lowering a draw to ease the power budget also makes the thrusters
        // weaker against damage.
        m.integrity = 19 * m.power;
        m.shown = {{"shipMassOptimal", m.shipMassOptimal}, {"maxShipMass", m.maxShipMass}};
    };
    const auto row = Table<R>(ModuleSubType::Thrusters, ModuleType::MainModule, complete, &R::mass, &R::power,
                              &R::shipMassOptimal, &R::maxShipMass, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  power  optimal   max       cost
    R::SecondE = row("2E",    2,     E,  2.5,     2,      48,  108,      2000);
    R::SecondD = row("2D",    2,     D,    1,  2.25,      54,  108,      6000);
    R::SecondC = row("2C",    2,     C,  2.5,   2.5,      60,  108,     17000);
    R::SecondB = row("2B",    2,     B,    4,  2.75,      66,  108,     53000);
    R::SecondA = row("2A",    2,     A,  2.5,     3,      72,  108,    160000);
    // From size 3 to size 7 the maximum is about one and a half times the optimal mass, given in
    // whole numbers: 80 goes with 120, and 315 with 473 for 472.5.
    R::ThirdE  = row("3E",    3,     E,    5,  2.48,      80,  120,      6200);
    R::ThirdD  = row("3D",    3,     D,    2,  2.79,      90,  135,     19000);
    R::ThirdC  = row("3C",    3,     C,    5,   3.1,     100,  150,     56000);
    R::ThirdB  = row("3B",    3,     B,    8,   3.4,     110,  165,    170000);
    R::ThirdA  = row("3A",    3,     A,    5,  3.72,     120,  180,    507000);
    R::FourE   = row("4E",    4,     E,   10,   3.3,     280,  420,     20000);
    R::FourD   = row("4D",    4,     D,    4,  3.69,     315,  473,     60000);
    R::FourC   = row("4C",    4,     C,   10,   4.1,     350,  525,    178000);
    R::FourB   = row("4B",    4,     B,   16,   4.5,     385,  578,    536000);
    R::FourA   = row("4A",    4,     A,   10,  4.92,     420,  630,   1610000);
    R::FiveE   = row("5E",    5,     E,   20,  4.08,     560,  840,     62000);
    R::FiveD   = row("5D",    5,     D,    8,  4.59,     630,  945,    190000);
    R::FiveC   = row("5C",    5,     C,   20,   5.1,     700, 1050,    568000);
    R::FiveB   = row("5B",    5,     B,   32,   5.6,     770, 1155,   1702000);
    R::FiveA   = row("5A",    5,     A,   20,  6.12,     840, 1260,   5102000);
    R::SixE    = row("6E",    6,     E,   40,     5,     960, 1440,    200000);
    R::SixD    = row("6D",    6,     D,   16,  5.67,    1080, 1620,    600000);
    R::SixC    = row("6C",    6,     C,   40,   6.3,    1200, 1800,   1780000);
    R::SixB    = row("6B",    6,     B,   64,  6.93,    1320, 1989,   5395000);
    R::SixA    = row("6A",    6,     A,   40,  7.56,    1440, 2160,  16180000);
    // Has the same two ship masses as 6A, 1440 and 2160, but weighs 80 instead of 40 and costs far
    // less, so the two rows are not duplicates.
    R::SevenE  = row("7E",    7,     E,   80,  6.08,    1440, 2160,    633200);
    R::SevenD  = row("7D",    7,     D,   32,  6.84,    1620, 2430,   1901000);
    R::SevenC  = row("7C",    7,     C,   80,   7.6,    1800, 2700,   5699000);
    R::SevenB  = row("7B",    7,     B,  128,  8.36,    1980, 2970,  17097000);
    R::SevenA  = row("7A",    7,     A,   80,  9.12,    2160, 3249,  51290000);
    R::EightE  = row("8E",    8,     E,  160,   7.2,    2940, 4360,   2008000);
    R::EightD  = row("8D",    8,     D,   64,   8.1,    3220, 4780,   6021000);
    R::EightC  = row("8C",    8,     C,  160,     9,    3450, 5200,  18067000);
    R::EightB  = row("8B",    8,     B,  256,   9.9,    3680, 5620,  53296000);
    R::EightA  = row("8A",    8,     A,  160,  10.8,    3960, 6040, 162570000);
    // clang-format on
}

// Registers the power distributors. Each row feeds three separate stores, for weapons, engines and
// systems, with a capacity and a refill rate for each.
void AddPowerDistributor() {
    using R = PowerDistributor;
    const auto complete = [](R& m) {
        m.singleton = true;
        // Follows the draw, as for the thrusters but with a factor of 15: 1E gives 15 * 0.32 = 4.8
        // and 8A gives 15 * 0.96 = 14.4.
        m.integrity = 15 * m.power;
        // The display order differs from the columns: rates come before capacities, and systems
        // before engines.
        m.shown = {{"powerDistWep", m.powerDistWep},         {"powerDistSys", m.powerDistSys},
                   {"powerDistEng", m.powerDistEng},         {"powerCapacityWep", m.powerCapacityWep},
                   {"powerCapacitySys", m.powerCapacitySys}, {"powerCapacityEng", m.powerCapacityEng}};
    };
    // Columns go in pairs, capacity and then rate, for weapons, engines and systems. In each row
    // below the engine and system figures are equal, so exchanging those pointers would go
    // unnoticed until a row gives them different values.
    const auto row = Table<R>(ModuleSubType::PowerDistributor, ModuleType::MainModule, complete, &R::mass, &R::power,
                              &R::powerCapacityWep, &R::powerDistWep, &R::powerCapacityEng, &R::powerDistEng,
                              &R::powerCapacitySys, &R::powerDistSys, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  power  wep  +/s  eng  +/s  sys  +/s      cost
    R::FirstE  = row("1E",    1,     E,  1.3,  0.32,  10, 1.2,   8, 0.4,   8, 0.4,      517);
    R::FirstD  = row("1D",    1,     D,  0.5,  0.36,  11, 1.4,   9, 0.5,   9, 0.5,     1294);
    R::FirstC  = row("1C",    1,     C,  1.3,   0.4,  12, 1.5,  10, 0.5,  10, 0.5,     3231);
    R::FirstB  = row("1B",    1,     B,    2,  0.44,  13, 1.7,  11, 0.6,  11, 0.6,     8078);
    R::FirstA  = row("1A",    1,     A,  1.3,  0.48,  14, 1.8,  12, 0.6,  12, 0.6,    20195);
    R::SecondE = row("2E",    2,     E,  2.5,  0.36,  12, 1.4,  10, 0.6,  10, 0.6,     1449);
    R::SecondD = row("2D",    2,     D,    1,  0.41,  14, 1.6,  11, 0.7,  11, 0.7,     3617);
    R::SecondC = row("2C",    2,     C,  2.5,  0.45,  15, 1.8,  12, 0.7,  12, 0.7,     9048);
    R::SecondB = row("2B",    2,     B,    4,   0.5,  17,   2,  13, 0.8,  13, 0.8,    22619);
    R::SecondA = row("2A",    2,     A,  2.5,  0.54,  18, 2.2,  14, 0.8,  14, 0.8,    56780);
    R::ThirdE  = row("3E",    3,     E,    5,   0.4,  16, 1.8,  12, 0.9,  12, 0.9,     4053);
    R::ThirdD  = row("3D",    3,     D,    2,  0.45,  18, 2.1,  14,   1,  14,   1,    10567);
    R::ThirdC  = row("3C",    3,     C,    5,   0.5,  20, 2.3,  15, 1.1,  15, 1.1,    25569);
    R::ThirdB  = row("3B",    3,     B,    8,  0.55,  22, 2.5,  17, 1.2,  17, 1.2,    63345);
    R::ThirdA  = row("3A",    3,     A,    5,   0.6,  24, 2.8,  18, 1.3,  18, 1.3,   158990);
    R::FourE   = row("4E",    4,     E,   10,  0.45,  22, 2.3,  15, 1.3,  15, 1.3,    11300);
    R::FourD   = row("4D",    4,     D,    4,   0.5,  24, 2.6,  17, 1.4,  17, 1.4,    28767);
    R::FourC   = row("4C",    4,     C,   10,  0.56,  27, 2.9,  19, 1.6,  19, 1.6,    70900);
    R::FourB   = row("4B",    4,     B,   16,  0.62,  30, 3.2,  21, 1.8,  21, 1.8,   177890);
    R::FourA   = row("4A",    4,     A,   10,  0.67,  32, 3.5,  23, 1.9,  23, 1.9,   443560);
    R::FiveE   = row("5E",    5,     E,   20,   0.5,  27, 2.9,  19, 1.7,  19, 1.7,    31980);
    R::FiveD   = row("5D",    5,     D,    8,  0.56,  31, 3.2,  22, 1.9,  22, 1.9,    79450);
    R::FiveC   = row("5C",    5,     C,   20,  0.62,  34, 3.6,  24, 2.1,  24, 2.1,   198340);
    R::FiveB   = row("5B",    5,     B,   32,  0.68,  37,   4,  26, 2.3,  26, 2.3,   496789);
    R::FiveA   = row("5A",    5,     A,   20,  0.74,  41, 4.3,  29, 2.5,  29, 2.5,  1241590);
    R::SixE    = row("6E",    6,     E,   40,  0.54,  34, 3.4,  23, 2.2,  23, 2.2,    88980);
    R::SixD    = row("6D",    6,     D,   16,  0.61,  38, 3.9,  26, 2.4,  26, 2.4,   222567);
    R::SixC    = row("6C",    6,     C,   40,  0.68,  42, 4.3,  29, 2.7,  29, 2.7,   556890);
    R::SixB    = row("6B",    6,     B,   64,  0.75,  46, 4.7,  32,   3,  32,   3,  1390000);
    R::SixA    = row("6A",    6,     A,   40,  0.82,  50, 5.2,  35, 3.2,  35, 3.2,  3475690);
    R::SevenE  = row("7E",    7,     E,   80,  0.59,  41, 4.1,  27, 2.6,  27, 2.6,   249995);
    R::SevenD  = row("7D",    7,     D,   32,  0.67,  46, 4.6,  31,   3,  31,   3,   622878);
    R::SevenC  = row("7C",    7,     C,   80,  0.74,  51, 5.1,  34, 3.3,  34, 3.3,  1557890);
    R::SevenB  = row("7B",    7,     B,  128,  0.81,  56, 5.6,  37, 3.6,  37, 3.6,  3892980);
    R::SevenA  = row("7A",    7,     A,   80,  0.89,  61, 6.1,  41,   4,  41,   4,  9732010);
    // In size 8 each rate is a tenth of its capacity, so on these figures any store refills in ten
    // seconds, whatever the grade: 48 at 4.8 here, 72 at 7.2 for 8A.
    R::EightE  = row("8E",    8,     E,  160,  0.64,  48, 4.8,  32, 3.2,  32, 3.2,   697890);
    R::EightD  = row("8D",    8,     D,   64,  0.72,  54, 5.4,  36, 3.6,  36, 3.6,  1743560);
    R::EightC  = row("8C",    8,     C,  160,   0.8,  60,   6,  40,   4,  40,   4,  4359800);
    R::EightB  = row("8B",    8,     B,  256,  0.88,  66, 6.6,  44, 4.4,  44, 4.4, 10899500);
    R::EightA  = row("8A",    8,     A,  160,  0.96,  72, 7.2,  48, 4.8,  48, 4.8, 27249750);
    // clang-format on
}

// Registers the drives. Beyond the displayed figures, each row carries two constants, headed
// divisor and root, which are stored in subClassMultiplier and classConstant.
void AddDeepSpaceDrive() {
    using R = DeepSpaceDrive;
    const auto complete = [](R& m) {
        m.singleton = true;
        // Both draw and size add durability: 2E gives 80 * (0.16 + 0.2) = 28.8 and 8A gives 80 *
        // (1.2 + 0.8) = 160. The divisor is written as 10.0 because a whole-number division would
        // make the size term 0 for sizes below 10.
        m.integrity = 80 * (m.power + m.mClass / 10.0);
        // No column below sets bootTime, although it is displayed with the other two. It is also a
        // figure that one of the drive upgrades lowers.
        m.shown = {{"maxFuel", m.maxFuel}, {"optimalMass", m.optimalMass}, {"bootTime", m.bootTime}};
    };
    // The last two constants follow a pattern that a new row has to keep. The divisor depends on
    // the grade alone: 11, 10, 8, 10 and 12 from E to A. The root depends on the size alone: 2 for
    // size 2 and 0.15 more for each further size, so size 5 has 2 + 3 * 0.15 = 2.45.
    const auto row = Table<R>(ModuleSubType::DeepSpaceDrive, ModuleType::MainModule, complete, &R::mass, &R::power,
                              &R::maxFuel, &R::optimalMass, &R::subClassMultiplier, &R::classConstant, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  power  maxFuel  optimal  divisor  root       cost
    R::SecondE = row("2E",    2,     E,  2.5,  0.16,     0.6,      48,      11,    2,      1950);
    R::SecondD = row("2D",    2,     D,    1,  0.18,     0.6,      54,      10,    2,      5900);
    R::SecondC = row("2C",    2,     C,  2.5,   0.2,     0.6,      60,       8,    2,     17800);
    R::SecondB = row("2B",    2,     B,  3.5,  0.25,     0.8,      75,      10,    2,     53400);
    R::SecondA = row("2A",    2,     A,  2.5,   0.3,     0.9,      90,      12,    2,    160200);
    R::ThirdE  = row("3E",    3,     E,    5,  0.24,     1.2,      80,      11, 2.15,      6320);
    R::ThirdD  = row("3D",    3,     D,    2,  0.27,     1.2,      90,      10, 2.15,     18900);
    R::ThirdC  = row("3C",    3,     C,    5,   0.3,     1.2,     100,       8, 2.15,     55700);
    R::ThirdB  = row("3B",    3,     B,    7,  0.38,     1.5,     125,      10, 2.15,    170200);
    R::ThirdA  = row("3A",    3,     A,    5,  0.45,     1.8,     150,      12, 2.15,    508000);
    R::FourE   = row("4E",    4,     E,   10,  0.24,       2,     280,      11,  2.3,     19800);
    R::FourD   = row("4D",    4,     D,    4,  0.27,       2,     315,      10,  2.3,     60000);
    R::FourC   = row("4C",    4,     C,    5,   0.3,       2,     350,       8,  2.3,    179000);
    R::FourB   = row("4B",    4,     B,   14,  0.38,     2.5,     438,      10,  2.3,    537000);
    R::FourA   = row("4A",    4,     A,   10,  0.45,       3,     525,      12,  2.3,   1610000);
    R::FiveE   = row("5E",    5,     E,   20,  0.32,     3.3,     560,      11, 2.45,     63200);
    R::FiveD   = row("5D",    5,     D,    8,  0.36,     3.3,     630,      10, 2.45,    188980);
    R::FiveC   = row("5C",    5,     C,   10,   0.4,     3.3,     700,       8, 2.45,    568232);
    R::FiveB   = row("5B",    5,     B,   25,   0.5,     4.1,     875,      10, 2.45,   1702215);
    R::FiveA   = row("5A",    5,     A,   20,   0.6,       5,    1050,      12, 2.45,   5103920);
    R::SixE    = row("6E",    6,     E,   40,   0.4,     5.3,     960,      11,  2.6,    199528);
    R::SixD    = row("6D",    6,     D,   16,  0.45,     5.3,    1080,      10,  2.6,    599230);
    R::SixC    = row("6C",    6,     C,   40,   0.5,     5.3,    1200,       8,  2.6,   1797768);
    R::SixB    = row("6B",    6,     B,   56,  0.63,     6.6,    1500,      10,  2.6,   5394322);
    R::SixA    = row("6A",    6,     A,   40,  0.75,       8,    1800,      12,  2.6,  16178435);
    R::SevenE  = row("7E",    7,     E,   80,  0.48,     8.5,    1440,      11, 2.75,    633210);
    R::SevenD  = row("7D",    7,     D,   32,  0.54,     8.5,    1620,      10, 2.75,   1898560);
    R::SevenC  = row("7C",    7,     C,   80,   0.6,     8.5,    1800,       8, 2.75,   5687430);
    R::SevenB  = row("7B",    7,     B,  112,  0.75,    10.6,    2250,      10, 2.75,  17095730);
    R::SevenA  = row("7A",    7,     A,   80,   0.9,    12.8,    2700,      12, 2.75,  51287230);
    // In size 8 each grade has its own maxFuel, from 10 to 14.2. In the smaller sizes E, D and C
    // share one value, such as 8.5 in size 7, and only B and A go higher.
    R::EightE  = row("8E",    8,     E,  160,  0.55,      10,    3700,      11,  2.9,   1920890);
    R::EightD  = row("8D",    8,     D,   64,  0.66,      11,    4115,      10,  2.9,   6200890);
    R::EightC  = row("8C",    8,     C,  160,  0.75,    12.1,    4530,       8,  2.9,  18320420);
    R::EightB  = row("8B",    8,     B,  212,     1,      13,    4945,      10,  2.9,  67450100);
    R::EightA  = row("8A",    8,     A,  160,   1.2,    14.2,    5600,      12,  2.9, 190860720);
    // clang-format on
}

// Registers the life support modules, whose reserve of time is kept as ammunition, so that it can
// be used up and refilled like a weapon's load.
void AddLifeSupport() {
    using R = LifeSupport;
    const auto complete = [](R& m) {
        m.singleton = true;
        // The size counts from zero here, so size 1 gets no bonus: 1E gives 100 * (0.32 + 0) = 32,
        // while 6A gives 100 * (0.97 + 0.5) = 147.
        m.integrity = 100 * (m.power + (m.mClass - 1) / 10.0);
        // One unit of ammunition stands for one second, so a row with 300 seconds holds 300 units.
        // This has to be set before newLoad, which copies it as the total.
        m.fullAmmo = toInt(m.timeSec);
        m.ammoCost = 1;
        m.newLoad = {.totalAmmo = m.fullAmmo, .ammo = 1, .ammoPack = 1};
        m.shown = {{"timeSec", m.timeSec}};
    };
    const auto row = Table<R>(ModuleSubType::LifeSupport, ModuleType::MainModule, complete, &R::mass, &R::power,
                              &R::timeSec, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  power  timeSec     cost
    R::FirstE  = row("1E",    1,     E,  1.3,  0.32,     300,     517);
    R::FirstD  = row("1D",    1,     D,  0.5,  0.36,     450,    1300);
    R::FirstC  = row("1C",    1,     C,  1.3,   0.4,     600,    3210);
    R::FirstB  = row("1B",    1,     B,    2,  0.44,     900,    8120);
    R::FirstA  = row("1A",    1,     A,  1.3,  0.48,    1500,   20150);
    R::SecondE = row("2E",    2,     E,  2.5,  0.37,     300,    1456);
    R::SecondD = row("2D",    2,     D,    1,  0.41,     450,    3620);
    R::SecondC = row("2C",    2,     C,  2.5,  0.46,     600,    9054);
    R::SecondB = row("2B",    2,     B,    4, 0.451,     900,   22712);
    R::SecondA = row("2A",    2,     A,  2.5,  0.55,    1500,   56643);
    R::ThirdE  = row("3E",    3,     E,    5,  0.42,     300,    4073);
    R::ThirdD  = row("3D",    3,     D,    2,  0.48,     450,   10213);
    R::ThirdC  = row("3C",    3,     C,    5,  0.53,     600,   25320);
    R::ThirdB  = row("3B",    3,     B,    8,  0.58,     900,   64271);
    R::ThirdA  = row("3A",    3,     A,    5,  0.64,    1500,  158721);
    R::FourE   = row("4E",    4,     E,   10,   0.5,     300,   11342);
    R::FourD   = row("4D",    4,     D,    4,  0.56,     450,   28534);
    R::FourC   = row("4C",    4,     C,   10,  0.62,     600,   70678);
    R::FourB   = row("4B",    4,     B,   16,  0.68,     900,  117941);
    R::FourA   = row("4A",    4,     A,   10,  0.74,    1500,  443979);
    R::FiveE   = row("5E",    5,     E,   20,  0.57,     300,   31778);
    R::FiveD   = row("5D",    5,     D,    8,  0.64,     450,   79678);
    R::FiveC   = row("5C",    5,     C,   20,  0.71,     600,  198731);
    R::FiveB   = row("5B",    5,     B,   32,  0.78,     900,  496735);
    R::FiveA   = row("5A",    5,     A,   20,  0.85,    1500, 1241871);
    R::SixE    = row("6E",    6,     E,   40,  0.62,     300,   82300);
    R::SixD    = row("6D",    6,     D,   16,  0.72,     450,  170500);
    R::SixC    = row("6C",    6,     C,   40,  0.81,     600,  380937);
    R::SixB    = row("6B",    6,     B,   64,  0.89,     900,  930450);
    R::SixA    = row("6A",    6,     A,   40,  0.97,    1500, 2890750);
    // clang-format on
}

// Registers the fuel tanks, which come in a single grade. The table has neither a mass nor a power
// column.
void AddFuelTank() {
    using R = FuelTank;
    const auto complete = [](R& m) {
        m.singleton = true;
        // CheckModules and the power sums skip modules that are not switchable, so a tank stays
        // out of the budget and is never shed.
        m.switchable = false;
        m.shown = {{"tank", m.tank}};
    };
    const auto row = Table<R>(ModuleSubType::FuelTank, ModuleType::MainModule, complete, &R::tank, &R::_cost);
    // clang-format off
    //                key  size  grade  tank     cost
    R::FirstC  = row("1C",    1,     C,    2,    1000);
    R::SecondC = row("2C",    2,     C,    4,    3800);
    R::ThirdC  = row("3C",    3,     C,    8,    7090);
    R::FourC   = row("4C",    4,     C,   16,   25090);
    R::FiveC   = row("5C",    5,     C,   32,   98970);
    R::SixC    = row("6C",    6,     C,   64,  345000);
    R::SevenC  = row("7C",    7,     C,  128, 1780930);
    // clang-format on
}

// Registers the sensors. The distance column is written in table units and converted when the row
// is completed, so code that reads a finished row gets system units.
void AddSensors() {
    using R = Sensors;
    const auto complete = [](R& m) {
        m.singleton = true;
        // Converts in place, so it must run just once for each row: 1E goes from 4 to 4 * 45 =
        // 180, and a second pass would multiply it again.
        m.distance *= kSensorRangeUnit;
        // Uses the converted distance, so it has to come after the line above: 1E gives (8 + 1) *
        // 180 = 1620, where the raw 4 would give only 36. Changing kSensorRangeUnit therefore
        // changes the durability of the sensors along with their range.
        m.integrity = (8 + m.mClass) * m.distance;
        m.shown = {{"distance", m.distance}};
    };
    const auto row = Table<R>(ModuleSubType::Sensors, ModuleType::MainModule, complete, &R::mass, &R::power,
                              &R::distance, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  power  distance      cost
    R::FirstE  = row("1E",    1,     E,  1.3,  0.16,        4,      517);
    R::FirstD  = row("1D",    1,     D,  0.5,  0.18,      4.5,     1293);
    R::FirstC  = row("1C",    1,     C,  1.3,   0.2,        5,     3235);
    R::FirstB  = row("1B",    1,     B,    2,  0.33,      5.5,     8078);
    R::FirstA  = row("1A",    1,     A,  1.3,   0.6,        6,    20190);
    R::SecondE = row("2E",    2,     E,  2.5,  0.18,     4.16,     1448);
    R::SecondD = row("2D",    2,     D,    1,  0.21,     4.68,     3620);
    R::SecondC = row("2C",    2,     C,  2.5,  0.23,      5.2,     9067);
    R::SecondB = row("2B",    2,     B,    4,  0.38,     5.72,    22620);
    R::SecondA = row("2A",    2,     A,  2.5,  0.69,     6.24,    56548);
    R::ThirdE  = row("3E",    3,     E,    5,  0.22,     4.32,     4056);
    R::ThirdD  = row("3D",    3,     D,    2,  0.25,     4.86,    10114);
    R::ThirdC  = row("3C",    3,     C,    5,  0.28,      5.4,    25345);
    R::ThirdB  = row("3B",    3,     B,    8,  0.46,     5.94,    63443);
    R::ThirdA  = row("3A",    3,     A,    5,  0.84,     6.48,   158320);
    R::FourE   = row("4E",    4,     E,   10,  0.27,     4.48,    11342);
    R::FourD   = row("4D",    4,     D,    4,  0.31,     5.04,    28345);
    R::FourC   = row("4C",    4,     C,   10,  0.34,      5.6,    70989);
    R::FourB   = row("4B",    4,     B,   16,  0.56,     6.16,   177320);
    R::FourA   = row("4A",    4,     A,   10,  1.02,     6.72,   445346);
    R::FiveE   = row("5E",    5,     E,   20,  0.33,     4.64,    31674);
    R::FiveD   = row("5D",    5,     D,    8,  0.37,     5.22,    79889);
    R::FiveC   = row("5C",    5,     C,   20,  0.41,      5.8,   198699);
    R::FiveB   = row("5B",    5,     B,   32,  0.68,     6.38,   496657);
    R::FiveA   = row("5A",    5,     A,   20,  1.23,     6.96,  1242345);
    R::SixE    = row("6E",    6,     E,   40,   0.4,      4.8,    88900);
    R::SixD    = row("6D",    6,     D,   16,  0.45,      5.4,   222365);
    R::SixC    = row("6C",    6,     C,   40,   0.5,        6,   556780);
    R::SixB    = row("6B",    6,     B,   64,  0.83,      6.6,  1390276);
    R::SixA    = row("6A",    6,     A,   40,   1.5,      7.2,  3456090);
    R::SevenE  = row("7E",    7,     E,   80,  0.47,     4.96,   249890);
    R::SevenD  = row("7D",    7,     D,   32,  0.53,     5.58,   622450);
    R::SevenC  = row("7C",    7,     C,   80,  0.59,      6.2,  1557190);
    R::SevenB  = row("7B",    7,     B,  128,  0.97,     6.82,  3892780);
    R::SevenA  = row("7A",    7,     A,   80,  1.77,     7.44,  9731499);
    R::EightE  = row("8E",    8,     E,  160,  0.55,     5.12,   697333);
    R::EightD  = row("8D",    8,     D,   64,  0.62,     5.76,  1742360);
    R::EightC  = row("8C",    8,     C,  160,  0.68,      6.4,  4359711);
    R::EightB  = row("8B",    8,     B,  256,  1.14,     7.04, 10899674);
    R::EightA  = row("8A",    8,     A,  160,  2.07,     7.68, 27249800);
    // Size 9 has only these two rows and leaves the steps of the smaller sizes: E jumps from 5.12
    // to 5.8, and D from 5.76 to 7.04. In system units, 9D reaches 7.04 * 45 = 316.8.
    R::NineE   = row("9E",    9,     E,  320,  0.73,      5.8,  1808940);
    R::NineD   = row("9D",    9,     D,  128,  1.02,     7.04,  5674390);
    // clang-format on
}

}  // namespace

// Fills the static row pointers of the core kinds, such as Hull::Light, so it must run before
// anything reads them, for instance a ship model's default fit or the upgrade table. None of these
// functions reads the rows of another.
void AddCoreModules() {
    AddHull();
    AddPowerPlant();
    AddThrusters();
    AddPowerDistributor();
    AddDeepSpaceDrive();
    AddLifeSupport();
    AddFuelTank();
    AddSensors();
}

}  // namespace catalogue
