// Racks, scoops, repair and scanners.
#include "rules/common/Main.h"
#include "rules/modules/catalogue/RowTable.h"

namespace catalogue {
namespace {

/// The tables give a ship scanner's range in system units, as it is shown; flight compares it in pixels.
void CompleteScanner(ShipScanner& m) {
    // Call this once per module: distance is changed in place, and a second call would scale it
    // again.
    m.singleton = true;
    // Has to come before the multiplication, while distance still holds the table's number. A row
    // with 35 is then shown as 35 and not as 35 * screen::systemScale.
    m.shown = {{"distance", m.distance}};
    m.distance *= screen::systemScale;
}

// Integrity is a column of its own here, so complete must not derive it from power as the scoops
// do. There is no mass column, and mass stays as the class leaves it.
void AddRepairModule() {
    using R = RepairModule;
    const auto complete = [](R& m) {
        m.singleton = true;
        // The materials double as the ammunition: the table fills repairMaterials, and this copies
        // the number to fullAmmo so that the two agree. A change to the column therefore reaches
        // both.
        m.fullAmmo = m.repairMaterials;
        m.ammoCost = 1;
        // The stock is the full supply, but just one unit is loaded at a time. 1D starts with a
        // totalAmmo of 900, an ammo of 1 and an ammoPack of 1.
        m.newLoad = {.totalAmmo = m.repairMaterials, .ammo = 1, .ammoPack = 1};
        m.shown = {{"repairMaterials", static_cast<double>(m.repairMaterials)},
                   {"repairPerOneMaterial", m.repairPerOneMaterial}};
    };
    const auto row = Table<R>(ModuleSubType::RepairModule, ModuleType::Optional, complete, &R::power, &R::integrity,
                              &R::repairMaterials, &R::repairPerOneMaterial, &R::_cost);
    // clang-format off
    //               key  size  grade  power  integrity  materials   each      cost
    R::FirstD = row("1D",    1,     D,  0.72,        24,       900, 0.016,    30000);
    R::FirstA = row("1A",    1,     A,  1.26,        46,      1100, 0.028,   810000);
    R::ThirdD = row("3D",    3,     D,  1.08,        38,      3200, 0.016,    95000);
    R::ThirdA = row("3A",    3,     A,  1.89,        74,      4000, 0.028,  2570990);
    R::FiveD  = row("5D",    5,     D,  1.56,        58,      5500, 0.016,   310890);
    R::FiveA  = row("5A",    5,     A,  2.73,       110,      6700, 0.028,  7950780);
    R::SixD   = row("6D",    6,     D,  2.45,        96,      8100, 0.016,   720450);
    R::SixA   = row("6A",    6,     A,  3.53,       180,      9200, 0.028, 16780934);
    // clang-format on
}

// Capacity is two to the power of the size, from 2 at size 1 to 256 at size 8, and a new row
// should keep to that. The table has no mass, power or integrity column, and complete sets none of
// them either.
void AddCargoRack() {
    using R = CargoRack;
    const auto complete = [](R& m) {
        // Set for each rack, whatever its size; it is the only rule here that does not come from
        // the row.
        m.switchable = false;
        m.shown = {{"capacity", static_cast<double>(m.capacity)}};
    };
    const auto row = Table<R>(ModuleSubType::CargoRack, ModuleType::Optional, complete, &R::capacity, &R::_cost);
    // clang-format off
    //                key  size  grade  capacity     cost
    R::FirstD  = row("1D",    1,     D,        2,    1000);
    R::SecondD = row("2D",    2,     D,        4,    3140);
    R::ThirdD  = row("3D",    3,     D,        8,   10835);
    R::FourD   = row("4D",    4,     D,       16,   34280);
    R::FiveD   = row("5D",    5,     D,       32,  111670);
    R::SixD    = row("6D",    6,     D,       64,  361783);
    R::SevenD  = row("7D",    7,     D,      128, 1120380);
    R::EightD  = row("8D",    8,     D,      256, 3820900);
    // clang-format on
}

// Mass does not rise with the grade. Within a size, B weighs the same as E, C and A weigh half of
// that, and D a quarter: for size 3 that is 0.8, 0.4 and 0.2. Each size up doubles the masses,
// while scoopSpeed grows from E to A within a size.
void AddFuelScoop() {
    using R = FuelScoop;
    const auto complete = [](R& m) {
        m.singleton = true;
        // Follows power alone, so the light D scoops are not the weakest: 1E gets 20 * 0.14 = 2.8,
        // 1D gets 3.6 and 8A gets 22.4.
        m.integrity = 20 * m.power;
        m.shown = {{"scoopSpeed", m.scoopSpeed}};
    };
    const auto row = Table<R>(ModuleSubType::FuelScoop, ModuleType::Optional, complete, &R::mass, &R::power,
                              &R::scoopSpeed, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  power  scoopSpeed       cost
    R::FirstE  = row("1E",    1,     E,  0.2,  0.14,      0.018,       310);
    R::FirstD  = row("1D",    1,     D, 0.05,  0.18,      0.024,      1200);
    R::FirstC  = row("1C",    1,     C,  0.1,  0.23,       0.03,      5000);
    R::FirstB  = row("1B",    1,     B,  0.2,  0.28,      0.036,     20500);
    R::FirstA  = row("1A",    1,     A,  0.1,  0.32,      0.042,     82000);
    R::SecondE = row("2E",    2,     E,  0.4,  0.17,      0.032,      1000);
    R::SecondD = row("2D",    2,     D,  0.1,  0.22,      0.043,      4400);
    R::SecondC = row("2C",    2,     C,  0.2,  0.28,      0.054,     17000);
    R::SecondB = row("2B",    2,     B,  0.4,  0.34,      0.065,     72000);
    R::SecondA = row("2A",    2,     A,  0.2,  0.39,      0.075,    282000);
    R::ThirdE  = row("3E",    3,     E,  0.8,   0.2,      0.075,      3300);
    R::ThirdD  = row("3D",    3,     D,  0.2,  0.27,        0.1,     14000);
    R::ThirdC  = row("3C",    3,     C,  0.4,  0.34,      0.126,     56000);
    R::ThirdB  = row("3B",    3,     B,  0.8,  0.41,      0.151,    223000);
    R::ThirdA  = row("3A",    3,     A,  0.4,  0.48,      0.176,    901000);
    R::FourE   = row("4E",    4,     E,  1.6,  0.25,      0.147,     10000);
    R::FourD   = row("4D",    4,     D,  0.4,  0.33,      0.196,     44000);
    R::FourC   = row("4C",    4,     C,  0.8,  0.41,      0.245,    178000);
    R::FourB   = row("4B",    4,     B,  1.6,  0.49,      0.294,    715000);
    R::FourA   = row("4A",    4,     A,  0.8,  0.57,      0.342,   2815000);
    R::FiveE   = row("5E",    5,     E,  3.2,   0.3,      0.247,     34000);
    R::FiveD   = row("5D",    5,     D,  0.8,   0.4,       0.33,    142000);
    R::FiveC   = row("5C",    5,     C,  1.6,   0.5,      0.412,    567000);
    R::FiveB   = row("5B",    5,     B,  3.2,   0.6,      0.495,   2326000);
    R::FiveA   = row("5A",    5,     A,  1.6,   0.7,      0.577,   9032000);
    R::SixE    = row("6E",    6,     E,  6.4,  0.35,      0.376,    107000);
    R::SixD    = row("6D",    6,     D,  1.6,  0.47,      0.502,    449000);
    R::SixC    = row("6C",    6,     C,  3.2,  0.59,      0.627,   1765000);
    R::SixB    = row("6B",    6,     B,  6.4,  0.71,      0.752,   7190000);
    R::SixA    = row("6A",    6,     A,  3.2,  0.83,      0.878,  28780000);
    R::SevenE  = row("7E",    7,     E, 12.8,  0.41,      0.534,    341900);
    R::SevenD  = row("7D",    7,     D,  3.2,  0.55,      0.712,   1424000);
    R::SevenC  = row("7C",    7,     C,  6.4,  0.59,       0.89,   5698780);
    R::SevenB  = row("7B",    7,     B, 12.8,  0.83,      1.068,  22795440);
    R::SevenA  = row("7A",    7,     A,  6.4,  0.97,      1.245,  91180560);
    R::EightE  = row("8E",    8,     E, 25.6,  0.48,       0.72,   1082000);
    R::EightD  = row("8D",    8,     D,  6.4,  0.64,       0.96,   4500000);
    R::EightC  = row("8C",    8,     C, 12.8,   0.8,        1.2,  18930000);
    R::EightB  = row("8B",    8,     B, 25.6,  0.96,       1.44,  72680000);
    R::EightA  = row("8A",    8,     A, 12.8,  1.12,       1.68, 289677035);
    // clang-format on
}

// The rows share one mass and one grade, so size shows only in power, jumpRange and cost, and
// through them in the integrity.
void AddDeepSpaceDriveBooster() {
    using R = DeepSpaceDriveBooster;
    const auto complete = [](R& m) {
        m.singleton = true;
        // The 10.0 keeps the division in floating point; with a plain 10 and a whole-number
        // mClass, a 3 would count as 0. For an mClass of 3 and a power of 1.27 the result is 80 *
        // (1.27 + 0.3) = 125.6.
        m.integrity = 80 * (m.power + m.mClass / 10.0);
        m.shown = {{"jumpRange", m.jumpRange}};
    };
    const auto row = Table<R>(ModuleSubType::DeepSpaceDriveBooster, ModuleType::Optional, complete, &R::mass, &R::power,
                              &R::jumpRange, &R::_cost);
    // clang-format off
    //               key  size  grade  mass  power  jumpRange     cost
    R::ThirdC = row("3C",    3,     C,  1.3,  1.27,      7.75, 1800560);
    R::FourC  = row("4C",    4,     C,  1.3,  1.65,      9.25, 3240890);
    R::FiveC  = row("5C",    5,     C,  1.3,  2.14,      10.5, 7850730);
    // clang-format on
}

// Does not go through CompleteScanner: the range lives in scanDist, which is shown and kept in the
// table's own units, with no scaling by screen::systemScale.
void AddPlanetScanner() {
    using R = PlanetScanner;
    const auto complete = [](R& m) {
        m.singleton = true;
        // Based on power because the mass column is 0 throughout; the 18 * mass used by the pirate
        // scanner would give 0 here. D gets 18 * 0.2 = 3.6 and C gets 5.4.
        m.integrity = 18 * m.power;
        m.shown = {{"scanDist", m.scanDist}};
    };
    const auto row = Table<R>(ModuleSubType::PlanetScanner, ModuleType::Optional, complete, &R::mass, &R::power,
                              &R::scanDist, &R::_cost);
    // clang-format off
    //          key  size  grade  mass  power  scanDist    cost
    R::D = row("1D",    1,     D,    0,   0.2,      230,   1000);
    R::C = row("1C",    1,     C,    0,   0.3,      270,  12000);
    R::B = row("1B",    1,     B,    0,   0.4,      320,  50000);
    R::A = row("1A",    1,     A,    0,  0.35,      390, 350000);
    // clang-format on
}

// The keys are the bare grade letter, without the size digit that the racks and scoops put in
// front. Anything that looks a module up by key has to use the same spelling.
void AddCargoScanner() {
    using R = CargoScanner;
    const auto complete = [](R& m) {
        // Sets singleton, shown and the scaled distance, so complete only has the integrity left
        // to add.
        CompleteScanner(m);
        // Reads distance after CompleteScanner has multiplied it, so the result contains
        // screen::systemScale as well. Swapping the two lines would change the integrity of every
        // row.
        m.integrity = (8 + m.mClass) * m.distance;
    };
    const auto row = Table<R>(ModuleSubType::CargoScanner, ModuleType::External, complete, &R::mass, &R::power,
                              &R::distance, &R::_cost);
    // clang-format off
    //              key  size  grade  mass  power  distance     cost
    R::FirstE = row("E",    1,     E,  1.3,   0.2,       35,   12300);
    R::FirstD = row("D",    1,     D,  1.3,   0.4,       45,   41000);
    R::FirstC = row("C",    1,     C,  1.3,   0.8,       70,  119200);
    R::FirstB = row("B",    1,     B,  1.3,   1.6,      100,  355990);
    R::FirstA = row("A",    1,     A,  1.3,   3.2,      150, 1080950);
    // clang-format on
}

// Shares the range handling with the cargo scanner and differs in the integrity rule and in the
// shorter ranges of E, D and C; B and A reach 100 and 150 in both tables.
void AddPirateScanner() {
    using R = PirateScanner;
    const auto complete = [](R& m) {
        CompleteScanner(m);
        // Depends on mass, which the scaling does not touch. As all five rows weigh 1.3, they all
        // get 18 * 1.3 = 23.4 whatever their grade.
        m.integrity = 18 * m.mass;
    };
    const auto row = Table<R>(ModuleSubType::PirateScanner, ModuleType::External, complete, &R::mass, &R::power,
                              &R::distance, &R::_cost);
    // clang-format off
    //              key  size  grade  mass  power  distance     cost
    R::FirstE = row("E",    1,     E,  1.3,   0.2,       25,   12300);
    R::FirstD = row("D",    1,     D,  1.3,   0.4,       40,   41000);
    R::FirstC = row("C",    1,     C,  1.3,   0.8,       60,  119200);
    R::FirstB = row("B",    1,     B,  1.3,   1.6,      100,  355990);
    R::FirstA = row("A",    1,     A,  1.3,   3.2,      150, 1080950);
    // clang-format on
}

// Uses the same completion as the pirate scanner, so its one row also ends with an integrity of
// 23.4, and its range of 40 is shown unscaled.
void AddPhaseAnalyser() {
    using R = PhaseAnalyser;
    const auto complete = [](R& m) {
        CompleteScanner(m);
        m.integrity = 18 * m.mass;
    };
    const auto row = Table<R>(ModuleSubType::PhaseAnalyzer, ModuleType::External, complete, &R::mass, &R::power,
                              &R::distance, &R::_cost);
    // clang-format off
    //              key  size  grade  mass  power  distance   cost
    R::FirstE = row("E",    1,     E,  1.3,   0.2,       40, 45200);
    // clang-format on
}

// Has no distance column, so it sets singleton itself instead of calling CompleteScanner, which
// would overwrite shown with a distance that no row gives.
void AddSpectrumAnalyzer() {
    using R = SpectrumAnalyzer;
    const auto complete = [](R& m) {
        m.singleton = true;
        // Half the factor of the planet scanner: 9 * 0.2 = 1.8.
        m.integrity = 9 * m.power;
    };
    const auto row =
        Table<R>(ModuleSubType::SpectrumAnalyzer, ModuleType::External, complete, &R::mass, &R::power, &R::_cost);
    // clang-format off
    //                          key  size  grade  mass  power  cost
    R::SpectrumAnalyzerE = row("1E",    1,     E,  0.5,   0.2, 8200);
    // clang-format on
}

}  // namespace

// The single entry point for the tables above, which are hidden in the unnamed namespace. The
// static row members such as CargoRack::FirstD get their values during this call, so code that
// reads them has to run after it.
void AddUtilityModules() {
    AddRepairModule();
    AddCargoRack();
    AddFuelScoop();
    AddDeepSpaceDriveBooster();
    AddPlanetScanner();
    AddCargoScanner();
    AddPirateScanner();
    AddPhaseAnalyser();
    AddSpectrumAnalyzer();
}

}  // namespace catalogue
