// Everything that goes into a weapon slot. A key's letter is not always the row's grade.
#include "engine/core/Numbers.h"
#include "rules/modules/catalogue/RowTable.h"

namespace catalogue {
namespace {

// Decides what a new weapon starts with; NewLoad turns each value into the three counts of an
// AmmoLoad. Energy weapons do not depend on fullAmmo, SingleRound needs a fullAmmo column, and
// Magazine needs both fullAmmo and ammoPack.
enum class Feed { None, Energy, SingleRound, Magazine };

/// The figures that only some weapons show.
enum Shown : unsigned { kArc = 1, kReach = 2, kAmmo = 4, kMagazine = 8 };

/// What all sizes of a weapon share.
struct WeaponTraits {
    // The tables fill this struct with designated initialisers, which must name the fields in the
    // order they are declared here. Moving a field breaks those initialisers, and a field left out
    // keeps the default given here.
    double range = 0;
    double bulletSpeed = 0;
    double integrityPerDamage = 0;  ///< 0 where the table gives the integrity.
    Feed feed = Feed::None;
    double ammoCost = 0;
    // A set of Shown bits; kArc | kReach is 3. It is unsigned because joining two enumerators with
    // | gives a plain number, which does not convert back to the enum by itself.
    unsigned shows = 0;
    // Multiplies only the rate of fire in ShownFigures; the module's own speed and damage stay as
    // the table gives them.
    int pellets = 1;
    bool singleton = false;
};

// Reads fullAmmo and ammoPack, so the row's columns must be in place before the call. The loaded
// rounds are not taken off totalAmmo.
AmmoLoad NewLoad(const WeaponModule& m, Feed feed) {
    switch (feed) {
        // Fixed counts, so an energy weapon has a load without any ammunition column in its table.
        case Feed::Energy: return {.totalAmmo = 1, .ammo = 1, .ammoPack = 1};
        // One round is loaded at a time out of the full stock: the 1D missile rack starts with 24,
        // 1 and 1.
        case Feed::SingleRound: return {.totalAmmo = m.fullAmmo, .ammo = 1, .ammoPack = 1};
        // A full magazine is loaded: the 1D cannon starts with 600, 60 and 60.
        case Feed::Magazine: return {.totalAmmo = m.fullAmmo, .ammo = m.ammoPack, .ammoPack = m.ammoPack};
        // Named instead of using a default label, so that a compiler can warn when a new Feed
        // value has no case.
        case Feed::None: break;
    }
    // Reached by weapons without ammunition, such as the hook, which get a value-initialised load.
    return {};
}

// The figures are listed in the order they are added here. Damage, speedfire, temperatureIncr and
// powerDraw appear for every weapon; the rest depend on the bits in traits.shows. A bit should be
// set only where the table or the traits supply the figure, as nothing here checks that it was
// filled.
ModuleParams ShownFigures(const WeaponModule& m, const WeaponTraits& traits) {
    // The damage is that of one pellet, and the pellets count in the rate instead. The 1D fragment
    // cannon shows a damage of 2 and a rate of 2 * 12 = 24; with the default of one pellet the
    // rate is the table's speed.
    ModuleParams shown = {{"damage", m.damage}, {"speedfire", m.speed * traits.pellets}};
    // Shows the table's degrees, not the radians in fireAngle.
    if (traits.shows & kArc) shown.push_back({"fireangle", m.arcDegrees});
    shown.push_back({"temperatureIncr", m.temperatureIncr});
    shown.push_back({"powerDraw", m.powerDraw});
    if (traits.shows & kAmmo) shown.push_back({"fullAmmo", static_cast<double>(m.fullAmmo)});
    if (traits.shows & kMagazine) shown.push_back({"ammoPack", static_cast<double>(m.ammoPack)});
    // One bit brings both range and bullet speed, so they appear together or not at all.
    if (traits.shows & kReach) {
        // Scaled for display only: a range of 14 is shown as 1400, while weaponrange itself stays
        // 14.
        shown.push_back({"weaponrange", m.weaponrange * 100});
        shown.push_back({"bulletSpeed", m.bulletSpeed});
    }
    return shown;
}

// Runs after a row has filled its columns and adds what the traits and the derived values supply.
// ShownFigures must come last, because it reads the weaponrange and bulletSpeed assigned here.
// Fields taken from the traits overwrite whatever the module held, so a table should not also give
// ammoCost or weaponrange as a column.
void CompleteWeapon(WeaponModule& m, const WeaponTraits& traits) {
    m.weaponrange = traits.range;
    m.bulletSpeed = traits.bulletSpeed;
    m.ammoCost = traits.ammoCost;
    m.singleton = traits.singleton;
    // The tables give the arc in degrees and this keeps it in radians: 60 becomes about 1.047 and
    // 360 becomes two pi. Weapons without an arc column convert whatever arcDegrees the class
    // starts with.
    m.fireAngle = m.arcDegrees * kPi / 180;
    // The check protects an integrity given by the table. Without it the mining weapon's 35 would
    // become 0.5 * 0 = 0. For the others the factor applies to the damage, as in 2 * 20 = 40 for
    // the 1D pulse laser.
    if (traits.integrityPerDamage > 0) m.integrity = m.damage * traits.integrityPerDamage;
    m.newLoad = NewLoad(m, traits.feed);
    m.shown = ShownFigures(m, traits);
}

/// A table with the columns that every weapon has, and its `own` ones before the cost.
template <class R, class... Column>
auto WeaponTable(const ModuleSubType* category, const WeaponTraits& traits, Column... own) {
    // The traits are captured by value, so the table that is returned keeps its own copy and does
    // not lean on the caller's variable. CompleteWeapon takes a WeaponModule&, so R has to derive
    // from that class.
    const auto complete = [traits](R& m) { CompleteWeapon(m, traits); };
    // This order fixes the rows: mass, power, damage, speed, heat, draw, then the weapon's own
    // columns and the cost last. Heat and draw in the headings are temperatureIncr and powerDraw.
    // A column added here shifts the values in every weapon table.
    return Table<R>(category, ModuleType::Weapon, complete, &R::mass, &R::power, &R::damage, &R::speed,
                    &R::temperatureIncr, &R::powerDraw, own..., &R::_cost);
}

// Each size has two rows, and the key's letter tells the arc: D covers 60 degrees and E the full
// 360. The wide arc is paid for with a lower damage or a lower speed: 1E keeps the damage of 2 but
// drops from 3 to 2 in speed, and 2E halves the damage.
void AddPulseLaserWeapon() {
    using R = PulseLaserWeapon;
    const WeaponTraits traits{
        .range = 14, .bulletSpeed = 1000, .integrityPerDamage = 20, .feed = Feed::Energy, .shows = kArc | kReach};
    const auto row = WeaponTable<R>(ModuleSubType::PulseLaserWeapon, traits, &R::arcDegrees);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  arc    cost
    R::FirstD  = row("1D",    1,     D,    2,   0.4,      2,     3,  0.4, 0.36,  60,   7500);
    R::FirstE  = row("1E",    1,     E,    2,   0.4,      2,     2,  0.4, 0.36, 360,  23000);
    R::SecondD = row("2D",    2,     D,    4,   0.6,      4,     3,  0.5, 0.48,  60,  55000);
    R::SecondE = row("2E",    2,     E,    4,   0.6,      2,     3,  0.5, 0.48, 360, 115000);
    R::ThirdD  = row("3D",    3,     D,    8,  0.86,      9,     2,  0.7, 0.73,  60, 273000);
    R::ThirdE  = row("3E",    3,     D,    8,  0.86,      3,     3,  0.7, 0.73, 360, 380000);
    R::FourD   = row("4D",    4,     D,   16,  1.28,     12,     2,  0.9, 0.93,  60, 575000);
    R::FourE   = row("4E",    4,     E,   16,  1.28,      5,     3,  0.9, 0.93, 360, 575000);
    // clang-format on
}

// Integrity is only four times the damage, so 1D gets 28 and 1E gets 16, less than the pulse
// lasers despite the higher damage. Size 4 has just the 60 degree row.
void AddLaserWeapon() {
    using R = LaserWeapon;
    const WeaponTraits traits{
        .range = 12, .bulletSpeed = 3000, .integrityPerDamage = 4, .feed = Feed::Energy, .shows = kArc | kReach};
    const auto row = WeaponTable<R>(ModuleSubType::LaserWeapon, traits, &R::arcDegrees);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  arc    cost
    R::FirstD  = row("1D",    1,     D,    2,   0.6,      7,     2,    1,    1,  60,  10000);
    R::FirstE  = row("1E",    1,     E,    2,   0.6,      4,     2,    1,    1, 360,  10000);
    R::SecondD = row("2D",    2,     D,    4,     1,     10,     2,  1.5,  1.5,  60,  70000);
    R::SecondE = row("2E",    2,     E,    4,     1,      6,     2,  1.5,  1.5, 360,  70000);
    R::ThirdD  = row("3D",    3,     D,    8,   1.6,     16,     2,    2,  2.5,  60, 320000);
    R::ThirdE  = row("3E",    3,     E,    8,   1.6,     11,     2,    2,  2.5, 360, 320000);
    R::FourD   = row("4D",    4,     D,   16,   2.5,     22,     2,    3,    3,  60, 830450);
    // clang-format on
}

// Repeats the traits, masses, power, arcs and costs of the pulse laser and differs in damage,
// speed, heat and draw. Both rows of a size do the same damage, and the 360 degree one is slower,
// 3 against 5. As integrity follows damage, 4D ends with 24 * 20 = 480 where the pulse laser has
// 240.
void AddZenLaserWeapon() {
    using R = ZenLaserWeapon;
    const WeaponTraits traits{
        .range = 14, .bulletSpeed = 1000, .integrityPerDamage = 20, .feed = Feed::Energy, .shows = kArc | kReach};
    const auto row = WeaponTable<R>(ModuleSubType::ZenLaserWeapon, traits, &R::arcDegrees);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  arc    cost
    R::FirstD  = row("1D",    1,     D,    2,   0.4,      4,     5,  0.2, 0.16,  60,   7500);
    R::FirstE  = row("1E",    1,     E,    2,   0.4,      4,     3,  0.2, 0.16, 360,  23000);
    R::SecondD = row("2D",    2,     D,    4,   0.6,      8,     5,  0.3, 0.28,  60,  55000);
    R::SecondE = row("2E",    2,     E,    4,   0.6,      8,     3,  0.3, 0.28, 360, 115000);
    R::ThirdD  = row("3D",    3,     D,    8,  0.86,     16,     5,  0.4, 0.33,  60, 273000);
    R::ThirdE  = row("3E",    3,     D,    8,  0.86,     16,     3,  0.4, 0.33, 360, 380000);
    R::FourD   = row("4D",    4,     D,   16,  1.28,     24,     5,  0.5, 0.43,  60, 575000);
    R::FourE   = row("4E",    4,     E,   16,  1.28,     24,     3,  0.5, 0.43, 360, 575000);
    // clang-format on
}

// Passes no columns of its own, so each row goes straight from draw to cost. With no arc column,
// kArc is left out of shows. Integrity runs from 30 * 4 = 120 for 2D to 360 for 4D.
void AddGaussWeapon() {
    using R = GaussWeapon;
    const WeaponTraits traits{
        .range = 16, .bulletSpeed = 3000, .integrityPerDamage = 4, .feed = Feed::Energy, .shows = kReach};
    const auto row = WeaponTable<R>(ModuleSubType::GaussWeapon, traits);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw    cost
    R::SecondD = row("2D",    2,     D,    4,     1,     30,     1,    2,    2,  70000);
    R::ThirdD  = row("3D",    3,     D,    8,   1.6,     60,   0.8,    3,    4, 320000);
    R::FourD   = row("4D",    4,     D,   16,   2.5,     90,  0.75,    4,    7, 830450);
    // clang-format on
}

// Adds fullAmmo as its one extra column, which SingleRound needs: a new railgun of any size starts
// with 200 in stock and 1 loaded. 5D gets an integrity of 200 * 4 = 800.
void AddRailgunWeapon() {
    using R = RailgunWeapon;
    const WeaponTraits traits{.range = 40,
                              .bulletSpeed = 1500,
                              .integrityPerDamage = 4,
                              .feed = Feed::SingleRound,
                              .ammoCost = 10,
                              .shows = kReach};
    const auto row = WeaponTable<R>(ModuleSubType::RailgunWeapon, traits, &R::fullAmmo);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  ammo     cost
    R::SecondD = row("2D",    2,     D,    4,   1.2,     30,   0.8,  2.5,  1.7,  200,   48900);
    R::ThirdD  = row("3D",    3,     D,    8,     2,     46,   0.7,  3.5,  2.3,  200,  310500);
    R::FourD   = row("4D",    4,     D,   16,   2.5,     75,   0.6,  4.5,  2.9,  200,  750130);
    R::FiveD   = row("5D",    5,     D,   32,     3,    200,   0.5,    5,  3.5,  200, 1200130);
    // clang-format on
}

// The only table that sets all four Shown bits, so it has to supply ammo, pack and arc. The stock
// need not be a multiple of the magazine: 650 rounds in packs of 48 leave 26 over after 13 packs.
// Larger sizes carry more rounds but load fewer at once, from 60 down to 25.
void AddCanonWeapon() {
    using R = CanonWeapon;
    const WeaponTraits traits{.range = 15,
                              .bulletSpeed = 1300,
                              .integrityPerDamage = 20,
                              .feed = Feed::Magazine,
                              .ammoCost = 0.3,
                              .shows = kArc | kReach | kAmmo | kMagazine};
    const auto row = WeaponTable<R>(ModuleSubType::CannonWeapon, traits, &R::fullAmmo, &R::ammoPack, &R::arcDegrees);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  ammo  pack  arc    cost
    R::FirstD  = row("1D",    1,     D,    2,  0.32,      2,     5,  0.2, 0.22,  600,   60,  50,   6500);
    R::FirstE  = row("1E",    1,     E,    2,  0.32,      2,     3,  0.2, 0.22,  600,   60, 360,  19000);
    R::SecondD = row("2D",    2,     D,    4,  0.45,      4,     4,  0.3, 0.34,  650,   48,  50,  45000);
    R::SecondE = row("2E",    2,     E,    4,  0.45,      3,     3,  0.3, 0.34,  650,   48, 360,  87000);
    R::ThirdD  = row("3D",    3,     D,    8,  0.64,      7,     3,  0.4, 0.53,  720,   36,  50, 235000);
    R::ThirdE  = row("3E",    3,     E,    8,  0.64,      5,     3,  0.4, 0.53,  720,   36, 360, 320000);
    R::FourD   = row("4D",    4,     D,   16,  0.85,     13,     2,  0.5, 0.63,  800,   25,  50, 452000);
    R::FourE   = row("4E",    4,     E,   16,  0.85,     10,     2,  0.5, 0.63,  800,   25, 360, 693000);
    // clang-format on
}

// Damage is per pellet, and so is the integrity derived from it: 1D gets 2 * 20 = 40, not twelve
// times that. The magazine stays at 36 in all sizes while the stock grows.
void AddFragmentCanonWeapon() {
    using R = FragmentCanonWeapon;
    const WeaponTraits traits{.range = 8,
                              .bulletSpeed = 400,
                              .integrityPerDamage = 20,
                              .feed = Feed::Magazine,
                              .ammoCost = 0.5,
                              .shows = kReach | kAmmo | kMagazine,
                              .pellets = 12};
    const auto row = WeaponTable<R>(ModuleSubType::FragmentCannonWeapon, traits, &R::fullAmmo, &R::ammoPack);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  ammo  pack    cost
    R::FirstD  = row("1D",    1,     D,    2,  0.45,      2,     2,  0.2, 0.21,  196,   36,   8000);
    R::SecondD = row("2D",    2,     D,    4,  0.78,      4,   1.7,  0.3, 0.49,  256,   36,  45000);
    R::ThirdD  = row("3D",    3,     D,    8,  1.31,      8,   1.5,  0.4, 0.81,  324,   36, 235000);
    // clang-format on
}

// High damage combined with a factor of 20 gives large integrities: 90 * 20 = 1800 for 2D and 4400
// for 4D. Raising a damage figure here raises the toughness with it. Speed is 0.5 in every row, so
// sizes differ by damage, heat and draw.
void AddPlasmaGunWeapon() {
    using R = PlasmaGunWeapon;
    const WeaponTraits traits{
        .range = 30, .bulletSpeed = 400, .integrityPerDamage = 20, .feed = Feed::Energy, .shows = kArc | kReach};
    const auto row = WeaponTable<R>(ModuleSubType::PlasmaGunWeapon, traits, &R::arcDegrees);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  arc    cost
    R::SecondD = row("2D",    2,     D,    4,   1.2,     90,   0.5,  2.5,    2,  60, 120000);
    R::SecondE = row("2E",    2,     E,    4,   1.2,     70,   0.5,  2.5,    2, 360, 130000);
    R::ThirdD  = row("3D",    3,     D,    8,   1.6,    140,   0.5,  3.8,    4,  60, 340000);
    R::ThirdE  = row("3E",    3,     E,    8,   1.6,    105,   0.5,  3.8,    4, 360, 360000);
    R::FourD   = row("4D",    4,     D,   16,   2.3,    220,   0.5,    5,  7.5,  60, 820000);
    R::FourE   = row("4E",    4,     E,   16,   2.3,    155,   0.5,    5,  7.5, 360, 890000);
    // clang-format on
}

// The low factor of 5 offsets the high damage: 1D gets 21 * 5 = 105. Without an arc column kArc
// stays out of shows.
void AddMissileWeapon() {
    using R = MissileWeapon;
    const WeaponTraits traits{.range = 25,
                              .bulletSpeed = 400,
                              .integrityPerDamage = 5,
                              .feed = Feed::SingleRound,
                              .ammoCost = 10,
                              .shows = kReach | kAmmo};
    const auto row = WeaponTable<R>(ModuleSubType::MissileWeapon, traits, &R::fullAmmo);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  ammo     cost
    R::FirstD  = row("1D",    1,     D,    2,   0.3,     21,   0.5,  0.2,  0.4,   24,   32000);
    R::SecondD = row("2D",    2,     D,    6,  0.63,     32,   0.5,  0.3,  0.8,   48,  230000);
    R::ThirdD  = row("3D",    3,     D,   14,  0.92,     50,   0.5,  0.4,  1.2,   64,  935000);
    R::FourD   = row("4D",    4,     D,   32,   1.3,     76,   0.5,  0.5,  1.5,   96, 1570000);
    // clang-format on
}

// Ammo comes before arc in both the pointer list and the rows. The arc of 90 degrees is used for
// fireAngle, about 1.571, and is not among the shown figures.
void AddTorpedoWeapon() {
    using R = TorpedoWeapon;
    const WeaponTraits traits{.range = 45,
                              .bulletSpeed = 200,
                              .integrityPerDamage = 5,
                              .feed = Feed::SingleRound,
                              .ammoCost = 50,
                              .shows = kReach | kAmmo};
    const auto row = WeaponTable<R>(ModuleSubType::TorpedoWeapon, traits, &R::fullAmmo, &R::arcDegrees);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  ammo  arc     cost
    R::FirstD  = row("1D",    1,     D,    2,   0.3,     66,   0.2,  0.2,  0.4,   16,  90,   45000);
    R::SecondD = row("2D",    2,     D,    4,  0.63,    105,   0.2,  0.3,  0.8,   24,  90,  350000);
    R::ThirdD  = row("3D",    3,     D,    8,  0.92,    156,   0.2,  0.4,  1.2,   32,  90, 1200199);
    R::FourD   = row("4D",    4,     D,   16,   1.3,    215,   0.2,  0.5,  1.5,   48,  90, 2390000);
    // clang-format on
}

// Range and bullet speed are the lowest of all the weapons here, and the range is shown as 5 * 100
// = 500. It loads magazines of 3, so 2D starts with 24, 3 and 3, but the pack size is not shown
// because kMagazine is not set.
void AddMineWeapon() {
    using R = MineWeapon;
    const WeaponTraits traits{.range = 5,
                              .bulletSpeed = 10,
                              .integrityPerDamage = 5,
                              .feed = Feed::Magazine,
                              .ammoCost = 75,
                              .shows = kReach | kAmmo,
                              .singleton = true};
    const auto row = WeaponTable<R>(ModuleSubType::MineWeapon, traits, &R::fullAmmo, &R::ammoPack, &R::arcDegrees);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  ammo  pack  arc     cost
    R::SecondD = row("2D",    2,     E,   18,  0.63,    140,   0.2,  0.3,  0.8,   24,    3, 360,  350000);
    R::ThirdD  = row("3D",    3,     E,   36,  0.92,    256,   0.2,  0.4,  1.2,   48,    3, 360, 1200199);
    // clang-format on
}

// Leaves integrityPerDamage at 0 and gives the integrity as a column instead, since a damage of
// 0.5 or 1 would make a poor base for it. The two go together: setting a factor would overwrite
// the column. With shows at 0 only the four basic figures appear.
void AddMiningWeapon() {
    using R = MiningWeapon;
    const WeaponTraits traits{.range = 12, .bulletSpeed = 3000, .feed = Feed::Energy};
    const auto row = WeaponTable<R>(ModuleSubType::MiningWeapon, traits, &R::arcDegrees, &R::integrity);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  arc  integrity   cost
    R::FirstD  = row("1D",    1,     D,    2,   0.5,    0.5,     2,    1,    1,  30,        35,  5000);
    R::SecondD = row("2D",    2,     D,    2,     1,      1,     2,  1.2,    1,  30,        50, 20000);
    // clang-format on
}

// Feed::None makes NewLoad return an empty load, so no ammunition column or cost is needed.
// Integrity still follows damage, from 15 * 4 = 60 to 48 * 4 = 192.
void AddHookWeapon() {
    using R = HookWeapon;
    const WeaponTraits traits{.range = 12, .bulletSpeed = 600, .integrityPerDamage = 4, .feed = Feed::None};
    const auto row = WeaponTable<R>(ModuleSubType::HookWeapon, traits);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw    cost
    R::FirstD  = row("1D",    1,     D,    2,   1.1,     15,     2,    0,    2,  10000);
    R::SecondD = row("2D",    2,     D,    4,   1.5,     21,     2,    0,    3,  70000);
    R::ThirdD  = row("3D",    3,     D,    8,     2,     39,     2,    0,    5, 320000);
    R::FourD   = row("4D",    4,     D,   16,     3,     48,     2,    0,    8, 830450);
    // clang-format on
}

// The arc is a single degree, about 0.0175 in radians, against 60 or 360 for the other energy
// weapons that have both rows. Integrity is ten times the damage: 240 for 2D and 1050 for 5D.
void AddTitanLanceWeapon() {
    using R = TitanLanceWeapon;
    const WeaponTraits traits{
        .range = 40, .bulletSpeed = 3000, .integrityPerDamage = 10, .feed = Feed::Energy, .shows = kArc | kReach};
    const auto row = WeaponTable<R>(ModuleSubType::TitanLanceWeapon, traits, &R::arcDegrees);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  arc     cost
    R::SecondD = row("2D",    2,     D,    4,   1.3,     24,     1,  1.6,  1.7,   1,   45000);
    R::ThirdD  = row("3D",    3,     D,    8,   1.7,     35,     1,  2.3,    2,   1,  290000);
    R::FourD   = row("4D",    4,     D,   16,   2.3,     50,     1,    3,  2.5,   1,  730000);
    R::FiveD   = row("5D",    5,     D,   32,   2.6,    105,     1,    4,    5,   1, 1600000);
    // clang-format on
}

// Like the mines it sets singleton through the traits, the last field in the initialiser because
// it is declared last. The one row gets an integrity of 30 * 4 = 120 and starts with 200 in stock
// and 1 loaded.
void AddSeismicCharges() {
    using R = SeismicCharges;
    const WeaponTraits traits{.range = 20,
                              .bulletSpeed = 1000,
                              .integrityPerDamage = 4,
                              .feed = Feed::SingleRound,
                              .ammoCost = 10,
                              .shows = kReach,
                              .singleton = true};
    const auto row = WeaponTable<R>(ModuleSubType::SeismicCharges, traits, &R::fullAmmo);
    // clang-format off
    //                key  size  grade  mass  power  damage  speed  heat  draw  ammo    cost
    R::SecondD = row("2D",    2,     D,    4,   0.8,     30,   0.5,  0.5,  1.2,  200, 180300);
    // clang-format on
}

}  // namespace

// Makes the tables above reachable from outside the unnamed namespace. A weapon whose function is
// not called here keeps its static rows unassigned, so a new table is complete only with a line in
// this list.
void AddWeapons() {
    AddPulseLaserWeapon();
    AddLaserWeapon();
    AddZenLaserWeapon();
    AddGaussWeapon();
    AddRailgunWeapon();
    AddCanonWeapon();
    AddFragmentCanonWeapon();
    AddPlasmaGunWeapon();
    AddMissileWeapon();
    AddTorpedoWeapon();
    AddMineWeapon();
    AddMiningWeapon();
    AddHookWeapon();
    AddTitanLanceWeapon();
    AddSeismicCharges();
}

}  // namespace catalogue
