// Shields, armour and countermeasures.
#include "rules/modules/catalogue/RowTable.h"

namespace catalogue {
namespace {

// Builds one row per size and grade and stores each row's address in the matching static member of
// Shields. The rows live in the static deque behind row(), so the members don't own them, and
// adding further rows doesn't move the earlier ones. Running this twice would append a second set
// and point the members at it.
void AddShields() {
    using R = Shields;
    // Runs for each row after its columns are filled, so it can derive values from mClass, power
    // and decr_koef. A value set here overrides a column of the same field.
    const auto complete = [](R& m) {
        m.singleton = true;
        // Not a table column because it follows from size and power: 2E gives (2 + 0.9) * 9 = 26.1
        // and 5A gives (5 + 3.64) * 9 = 77.76.
        m.integrity = (m.mClass + m.power) * 9;
        // The penalty column counts down as the grade improves, so it is turned round for display:
        // grade E has 4 and shows 1, grade A has 0 and shows 5. The other entries show their
        // fields unchanged.
        m.shown = {{"shieldStrength", 5 - m.decr_koef},
                   {"reg", m.reg},
                   {"reg_broken", m.reg_broken},
                   {"optimalMass", m.optimalMass},
                   {"maxShipMass", m.maxMass}};
    };
    // The member pointers fix the meaning of the values after key, size and grade, so their order
    // must match the columns below. Swapping two numeric fields here would still compile and
    // quietly fill the wrong ones. Within one size, the values from reg to maxMass are the same
    // for all five grades; mass, power, penalty and cost are what tell the grades apart.
    const auto row = Table<R>(ModuleSubType::Shields, ModuleType::Optional, complete, &R::mass, &R::power,
                              &R::decr_koef, &R::reg, &R::reg_broken, &R::optimalMass, &R::maxMass, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  power  penalty  reg  broken  optimal  maxMass       cost
    R::SecondE = row("2E",    2,     E,  2.5,   0.9,       4,   1,    1.6,      55,     138,      1976);
    R::SecondD = row("2D",    2,     D,    1,   1.2,       3,   1,    1.6,      55,     138,      5955);
    R::SecondC = row("2C",    2,     C,  2.5,   1.5,       2,   1,    1.6,      55,     138,     17649);
    R::SecondB = row("2B",    2,     B,    4,   1.8,       1,   1,    1.6,      55,     138,     53672);
    R::SecondA = row("2A",    2,     A,  2.5,   2.1,       0,   1,    1.6,      55,     138,    160722);
    R::ThirdE  = row("3E",    3,     E,    5,  1.08,       4,   1,    1.9,     165,     413,      6241);
    R::ThirdD  = row("3D",    3,     D,    2,  1.44,       3,   1,    1.9,     165,     413,     18813);
    R::ThirdC  = row("3C",    3,     C,    5,   1.8,       2,   1,    1.9,     165,     413,     56425);
    R::ThirdB  = row("3B",    3,     B,    8,  2.16,       1,   1,    1.9,     165,     413,    169471);
    R::ThirdA  = row("3A",    3,     A,    5,  2.52,       0,   1,    1.9,     165,     413,    507984);
    R::FourE   = row("4E",    4,     E,   10,  1.32,       4,   1,    2.5,     285,     713,     19866);
    R::FourD   = row("4D",    4,     D,    4,  1.76,       3,   1,    2.5,     285,     713,     59788);
    R::FourC   = row("4C",    4,     C,   10,   2.2,       2,   1,    2.5,     285,     713,    178945);
    R::FourB   = row("4B",    4,     B,   16,  2.64,       1,   1,    2.5,     285,     713,    536749);
    R::FourA   = row("4A",    4,     A,   10,  3.08,       0,   1,    2.5,     285,     713,   1610090);
    R::FiveE   = row("5E",    5,     E,   20,  1.56,       4,   1,    3.7,     405,    1013,     63015);
    R::FiveD   = row("5D",    5,     D,    8,  2.08,       3,   1,    3.7,     405,    1013,    189990);
    R::FiveC   = row("5C",    5,     C,   20,   2.6,       2,   1,    3.7,     405,    1013,    567100);
    R::FiveB   = row("5B",    5,     B,   32,  3.12,       1,   1,    3.7,     405,    1013,   1702345);
    R::FiveA   = row("5A",    5,     A,   20,  3.64,       0,   1,    3.7,     405,    1013,   5102989);
    R::SixE    = row("6E",    6,     E,   40,  1.86,       4, 1.3,    5.3,     540,    1350,    199990);
    R::SixD    = row("6D",    6,     D,   16,  2.48,       3, 1.3,    5.3,     540,    1350,    599990);
    R::SixC    = row("6C",    6,     C,   40,   3.1,       2, 1.3,    5.3,     540,    1350,   1797790);
    R::SixB    = row("6B",    6,     B,   32,  3.72,       1, 1.3,    5.3,     540,    1350,   5393120);
    R::SixA    = row("6A",    6,     A,   20,  4.34,       0, 1.3,    5.3,     540,    1350,  16189560);
    R::SevenE  = row("7E",    7,     E,   80,   2.1,       4, 1.8,    7.3,    1060,    2650,    617230);
    R::SevenD  = row("7D",    7,     D,   32,   2.8,       3, 1.8,    7.3,    1060,    2650,   1852109);
    R::SevenC  = row("7C",    7,     C,   80,   3.5,       2, 1.8,    7.3,    1060,    2650,   5618990);
    R::SevenB  = row("7B",    7,     B,  128,   4.2,       1, 1.8,    7.3,    1060,    2650,  17099450);
    R::SevenA  = row("7A",    7,     A,   80,   4.9,       0, 1.8,    7.3,    1060,    2650,  51230190);
    R::EightE  = row("8E",    8,     E,  160,   2.4,       4, 2.3,    9.5,    1800,    4500,   2006340);
    R::EightD  = row("8D",    8,     D,   64,   3.2,       3, 2.3,    9.5,    1800,    4500,   5620000);
    R::EightC  = row("8C",    8,     C,  160,     4,       2, 2.3,    9.5,    1800,    4500,  17900180);
    R::EightB  = row("8B",    8,     B,  256,   4.8,       1, 2.3,    9.5,    1800,    4500,  53105200);
    R::EightA  = row("8A",    8,     A,  160,   5.6,       0, 2.3,    9.5,    1800,    4500, 143700500);
    // clang-format on
}

// Keys such as "3D" and "5A" also occur in the shields table, so a key identifies a row only
// together with its category.
void AddShieldCellBank() {
    using R = ShieldCellBank;
    const auto complete = [](R& m) {
        m.singleton = true;
        // Reads fullAmmo, which the ammo column has already set. For 6A, with 5 charges, the load
        // is totalAmmo 5, ammo 0 and ammoPack 1.
        m.newLoad = ChargesInReserve(m);
        // The duration field is shown under the label "timeSec", the same label the chaff launcher
        // uses for its own timeSec field.
        m.shown = {{"timeSec", m.duration}, {"shieldPerSec", m.shieldPerSec}};
    };
    // Integrity is a column in this table, so complete must not compute it as the shields table
    // does; that would overwrite the listed numbers.
    const auto row = Table<R>(ModuleSubType::ShieldCellBank, ModuleType::Military, complete, &R::mass, &R::power,
                              &R::integrity, &R::fullAmmo, &R::duration, &R::shieldPerSec, &R::_cost);
    // clang-format off
    //               key  size  grade  mass  power  integrity  ammo  duration  shieldPerSec     cost
    R::FirstD = row("1D",    1,     D,  0.5,  0.55,        24,    1,        1,           16,    1300);
    R::FirstA = row("1A",    1,     A,  1.3,  0.95,        48,    3,        1,           24,    8020);
    R::ThirdD = row("3D",    3,     D,    2,  0.82,        38,    2,        2,           23,   10150);
    R::ThirdA = row("3A",    3,     A,    5,  1.43,        77,    3,        2,           41,  148090);
    R::FiveD  = row("5D",    5,     D,    8,   1.2,        58,    2,        5,           28,   78000);
    R::FiveA  = row("5A",    5,     A,   20,   2.1,       115,    3,        5,           48, 1290750);
    R::SixD   = row("6D",    6,     D,   16,  1.42,        68,    4,        8,           26,  212900);
    R::SixA   = row("6A",    6,     A,   40,  2.48,       136,    5,        8,           46, 3250990);
    // clang-format on
}

void AddShieldsBooster() {
    using R = ShieldsBooster;
    const auto complete = [](R& m) {
        // A fixed base plus a share for power: 1E gives 35 + 10 * 0.2 = 37 and 1A gives 35 + 10 *
        // 1.2 = 47.
        m.integrity = 35 + 10 * m.power;
        m.shown = {{"shields_boost", m.boostPercent}};
    };
    const auto row = Table<R>(ModuleSubType::ShieldsBooster, ModuleType::External, complete, &R::mass, &R::power,
                              &R::boostPercent, &R::_cost);
    // clang-format off
    //                 key  size  grade  mass  power  boostPercent    cost
    R::BoosterE = row("1E",    1,     E,  0.5,   0.2,            4,  10000);
    R::BoosterD = row("1D",    1,     D,    1,   0.5,            8,  20000);
    R::BoosterC = row("1C",    1,     C,    2,   0.7,           12,  55000);
    R::BoosterB = row("1B",    1,     B,    3,     1,           16, 130000);
    R::BoosterA = row("1A",    1,     A,  3.5,   1.2,           20, 310000);
    // clang-format on
}

void AddHullReinforcement() {
    using R = HullReinforcement;
    const auto complete = [](R& m) {
        // The table has no power column either, so power keeps whatever default the row type gives
        // it.
        m.switchable = false;
        // The cast is explicit because brace initialisation rejects an implicit conversion from an
        // integer variable to double.
        m.shown = {{"hullPoints", static_cast<double>(m.hull)}};
    };
    // Here hull follows mass directly, so the first number after the grade is mass and the second
    // is hull points: 5D has mass 16 and 390 points.
    const auto row =
        Table<R>(ModuleSubType::HullReinforcement, ModuleType::Military, complete, &R::mass, &R::hull, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  hull    cost
    R::FirstE  = row("1E",    1,     E,    2,   80,   5000);
    R::FirstD  = row("1D",    1,     D,    1,  110,  15000);
    R::SecondE = row("2E",    2,     E,    4,  150,  12000);
    R::SecondD = row("2D",    2,     D,    2,  190,  36000);
    R::ThirdE  = row("3E",    3,     E,    8,  230,  28000);
    R::ThirdD  = row("3D",    3,     D,    4,  260,  84000);
    R::FourE   = row("4E",    4,     E,   16,  300,  65000);
    R::FourD   = row("4D",    4,     D,    8,  330, 195000);
    R::FiveE   = row("5E",    5,     E,   32,  360, 150900);
    R::FiveD   = row("5D",    5,     D,   16,  390, 430290);
    // clang-format on
}

void AddHeatsink() {
    using R = Heatsink;
    const auto complete = [](R& m) {
        // Depends on power, so it has to run after the columns are set: 20 * 0.2 = 4 for the
        // single row.
        m.integrity = 20 * m.power;
        m.ammoCost = 100;
        // Copies fullAmmo into the reserve, giving totalAmmo 4 with nothing loaded. A changed ammo
        // column carries through to both this load and the displayed count.
        m.newLoad = ChargesInReserve(m);
        m.shown = {{"fullAmmo", static_cast<double>(m.fullAmmo)}};
    };
    const auto row =
        Table<R>(ModuleSubType::Heatsink, ModuleType::External, complete, &R::mass, &R::power, &R::fullAmmo, &R::_cost);
    // clang-format off
    //                  key  size  grade  mass  power  ammo  cost
    R::HeatsinkE = row("1E",    1,     E,  1.2,   0.2,    4, 2500);
    // clang-format on
}

void AddChaffLauncher() {
    using R = ChaffLauncher;
    const auto complete = [](R& m) {
        m.singleton = true;
        // The factor is half that of the heatsink and the turret, so the same power of 0.2 gives 2
        // here and 4 there.
        m.integrity = 10 * m.power;
        m.ammoCost = 10;
        m.newLoad = ChargesInReserve(m);
        m.shown = {{"fullAmmo", static_cast<double>(m.fullAmmo)}, {"timeSec", m.timeSec}};
    };
    // Both fullAmmo and timeSec are plain numbers side by side, so the 5 and the 12 in the row are
    // told apart by this order alone.
    const auto row = Table<R>(ModuleSubType::ChaffLauncher, ModuleType::External, complete, &R::mass, &R::power,
                              &R::fullAmmo, &R::timeSec, &R::_cost);
    // clang-format off
    //               key  size  grade  mass  power  ammo  timeSec  cost
    R::ChaffE = row("1E",    1,     E,  1.1,   0.2,    5,      12, 9500);
    // clang-format on
}

void AddDefenceTurret() {
    using R = DefenceTurret;
    const auto complete = [](R& m) {
        m.singleton = true;
        m.integrity = 20 * m.power;
        m.ammoCost = 10;
        // The reserve starts at the row's 24 charges, with ammo at 0, and ammoPack is 1 as for the
        // other launchers.
        m.newLoad = ChargesInReserve(m);
        m.shown = {{"fullAmmo", static_cast<double>(m.fullAmmo)}};
    };
    const auto row = Table<R>(ModuleSubType::DefenceTurret, ModuleType::External, complete, &R::mass, &R::power,
                              &R::fullAmmo, &R::_cost);
    // clang-format off
    //                key  size  grade  mass  power  ammo   cost
    R::TurretE = row("1E",    1,     E,  1.2,   0.2,   24, 15000);
    // clang-format on
}

}  // namespace

// Call this once, after ModuleSubType, ModuleType and ModuleGrade::enum_ are filled: each table
// takes its category and slot pointers when it opens, and each row looks up its grade by position,
// E being 0 and A being 4. Rows are appended to BaseModule::enum_ as they are built, so the order
// of these calls is the order of the categories in that list.
void AddDefenceModules() {
    AddShields();
    AddShieldCellBank();
    AddShieldsBooster();
    AddHullReinforcement();
    AddHeatsink();
    AddChaffLauncher();
    AddDefenceTurret();
}

}  // namespace catalogue
