/*
 * Builds the tables of body types and map icons, and serves lookups by key and the texts shown for
 * a type. PlanetType::Init prepares the icons, copies each row into storage that lasts until the
 * program ends, points the row's named static pointer at it and lists it in enum_. Rules then
 * compare those pointers or the positions in _id, so table order decides what counts as a planet,
 * the belt or a star. Before Init has run, the named pointers are null and enum_ is empty, so it
 * must come before any use of a type.
 */
#include "rules/galaxy/PlanetType.h"

#include "rules/common/Catalogue.h"
#include "rules/common/lang.h"

// Gives BuildRows one row for each named icon pointer, with the list to fill. The picture name is
// separate from the pointer's name: blackHole uses "starBH". Scale and alpha set the icons apart
// on the map, from starRed at 0.6 and 0.8 to starBlueWhite at 1.1 and 1. There is no early return
// here; when reached through PlanetType::Init, the check there keeps it from running again.
void MapMarkerType::Init() {
    // clang-format off
    BuildRows(enum_, {
        // row           picture          scale alpha
        {starRed,       {"starRed",       0.6,  0.8}},
        {starYellow,    {"starYellow",    0.8,  0.9}},
        {starViolet,    {"starViolet",    0.9,  1}},
        {starBlue,      {"starBlue",      1,    1}},
        {starBlueWhite, {"starBlueWhite", 1.1,  1}},
        {blackHole,     {"starBH",        1,    1}},
        {starWhite,     {"starWhite",     0.9,  0.9}},
        {starJet,       {"starJet",       0.9,  1}},
        {starOrange,    {"starOrange",    0.9,  1}},
    });
    // clang-format on
}

// Each table line pairs a named pointer with the values of its row, in the order of the struct's
// fields. Planet and belt lines stop after the temperatures, so they keep the defaults: no icon,
// NoZone and no fuel. Star lines have equal temperature bounds, either -1 and -1 or 0 and 0. No
// value lies strictly between equal bounds, so the rule for orbits never admits a star type. The
// two credit values differ for just five planet types, for example 1700 and 90000 for planetRocky.
void PlanetType::Init() {
    // A second call leaves the table alone. Without this check, each type would be added again
    // under a new _id, and the named pointers would move to the new copies while older pointers
    // still led to the first ones, so comparisons by pointer would fail.
    if (!enum_.empty()) return;
    // Must come before the table below, because its star lines copy the values of the icon
    // pointers as they are built. Run later, it would leave those rows with null icons, even
    // though the icon pointers themselves were set by then.
    MapMarkerType::Init();

    using enum RGBZone;
    using M = MapMarkerType;
    // clang-format off
    const NamedRow<PlanetType> table[] = {
        // row                         key                       data     habitable weight   colour      size      kelvin
        {planetEarth,               {"EarthLikePlanet",         1100000, 1100000,  15000,   0xFF64B660, 247, 321, 273,   353}},
        {planetGasGiantType1,       {"GasGiantClassI",          16000,   16000,    125000,  0xFFCC9175, 445, 495, 70,    160}},
        {planetGasGiantType2,       {"GasGiantClassII",         30000,   30000,    75000,   0xFFE8C8DE, 445, 495, 200,   300}},
        {planetGasGiantType3,       {"GasGiantClassIII",        4000,    4000,     1200,    0xFF5676B6, 445, 495, 350,   800}},
        {planetGasGiantType4,       {"GasGiantClassIV",         4500,    4500,     11200,   0xFFBA6767, 445, 495, 900,   1300}},
        {planetGasGiantType5,       {"GasGiantClassV",          270000,  270000,   1120,    0xFFDBD9C7, 445, 495, 1400,  1900}},
        {planetGasGiantHelium,      {"HeliumRichGasGiant",      320000,  320000,   1000,    0xFFC17F3E, 445, 495, 270,   1800}},
        {planetGasGiantAmmoniaLife, {"GasGiantwithAmmoniaLife", 80000,   190000,   32000,   0xFFA1AD8E, 445, 495, 110,   170}},
        {planetGasGiantWaterLife,   {"GasGiantwithWaterLife",   127000,  290000,   75000,   0xFF8EAAAD, 445, 495, 160,   250}},
        {planetWaterWorld,          {"WaterWorld",              450000,  450000,   118000,  0xFF419AD3, 271, 346, 250,   333}},
        {planetIcy,                 {"IcePlanet",               1500,    1500,     1298000, 0xFFF6F6F6, 247, 370, 0,     220}},
        {planetRocky,               {"RockPlanet",              1700,    90000,    740000,  0xFFADA997, 247, 370, 175,   500}},
        {planetHighMetal,           {"HighMetalPlanet",         58000,   180000,   1180000, 0xFFA8A8A8, 247, 370, 250,   1100}},
        {planetMetalRich,           {"MetalRichPlanet",         90000,   280000,   100000,  0xFF7A7A7A, 247, 396, 250,   1800}},
        {planetAmmonia,             {"AmmoniaPlanet",           620000,  620000,   15000,   0xFFA1AD8E, 271, 346, 250,   353}},
        {planetWaterGiant,          {"WaterGiant",              1150000, 1150000,  1300,    0xFF419AD3, 351, 445, 240,   333}},
        {Asteroids,                 {"Asteroids",               0,       0,        1240000, 0xFF64B660, 247, 321, 0,     5000}},

        // row                         key                         data      habitable weight   colour      size      kelvin     icon              zone          fuel
        {StarM_RedDwarf,            {"M-RedDwarf",                1200,     1200,     1000000, 0xFFCF3A38, 363, 396, -1,    -1, M::starRed,       NoZone,       true}},
        {StarK_YellowOrange,        {"K-YellowOrange",            1200,     1200,     780000,  0xFFD19837, 429, 462, -1,    -1, M::starOrange,    NoZone,       true}},
        {StarG_WhiteYellow,         {"G-WhiteYellow",             1200,     1200,     250000,  0xFFDBD670, 462, 495, -1,    -1, M::starYellow,    NoZone,       true}},
        {StarF_White,               {"F-White",                   1200,     1200,     350000,  0xFFF4F2DC, 495, 528, -1,    -1, M::starWhite,     NoZone,       true}},
        {StarA_BlueWhite,           {"A-BlueWhite",               1200,     1200,     180000,  0xFFB1D1D8, 561, 594, -1,    -1, M::starBlueWhite, NoZone,       true}},
        {StarB_BlueWhite,           {"B-BlueWhite",               120000,   120000,   40000,   0xFF559CBA, 660, 726, -1,    -1, M::starBlue,      OuterArmSide, true}},
        {StarO_BlueWhite,           {"O-BlueWhite",               450000,   450000,   3200,    0xFF8280E5, 759, 808, -1,    -1, M::starViolet,    OuterArmSide, true}},
        {StarWolfRayetW,            {"WolfRayetStar",             1500600,  1500600,  7,       0xFF96E6FB, 627, 660, -1,    -1, M::starViolet,    Center,       false}},
        {StarWolfRayetWC,           {"WC-WolfRayetStar",          400000,   400000,   148,     0xFF96E6FB, 627, 660, -1,    -1, M::starBlue,      Center,       false}},
        {StarWolfRayetWN,           {"WN-WolfRayetStar",          450000,   450000,   111,     0xFF96E6FB, 627, 660, -1,    -1, M::starViolet,    Center,       false}},
        {StarWolfRayetWNC,          {"WNC-WolfRayetStar",         430000,   430000,   118,     0xFF96E6FB, 627, 660, -1,    -1, M::starYellow,    Center,       false}},
        {StarWolfRayetWO,           {"WO-WolfRayetStar",          250000,   250000,   355,     0xFF96E6FB, 627, 660, -1,    -1, M::starViolet,    Center,       false}},
        {StarD_WhiteDwarfDA,        {"DA-WhiteDwarf",             12000,    12000,    37700,   0xFFC7DCE0, 396, 396, -1,    -1, M::starWhite,     OuterArmSide, false}},
        {StarD_WhiteDwarfDAV,       {"DAV-WhiteDwarf",            40000,    40000,    4160,    0xFFC7DCE0, 396, 396, -1,    -1, M::starWhite,     OuterArmSide, false}},
        {StarD_WhiteDwarfDZ,        {"DAZ-WhiteDwarf",            110000,   110000,   1780,    0xFFC7DCE0, 396, 396, -1,    -1, M::starWhite,     OuterArmSide, false}},
        {StarD_WhiteDwarfDB,        {"DB-WhiteDwarf",             18000,    18000,    6500,    0xFFC7DCE0, 396, 396, -1,    -1, M::starWhite,     OuterArmSide, false}},
        {StarD_WhiteDwarfDBV,       {"DBV-WhiteDwarf",            170000,   170000,   1300,    0xFFC7DCE0, 396, 396, -1,    -1, M::starWhite,     OuterArmSide, false}},
        {StarD_WhiteDwarfDC,        {"DC-WhiteDwarf",             11000,    11000,    57000,   0xFFC7DCE0, 396, 396, -1,    -1, M::starWhite,     OuterArmSide, false}},
        {StarD_WhiteDwarfDCV,       {"DCV-WhiteDwarf",            18000,    18000,    5070,    0xFFC7DCE0, 396, 396, -1,    -1, M::starWhite,     OuterArmSide, false}},
        {StarD_WhiteDwarfDO,        {"DO-WhiteDwarf",             200000,   200000,   60,      0xFFC7DCE0, 396, 396, -1,    -1, M::starWhite,     OuterArmSide, false}},
        {StarD_WhiteDwarfDOV,       {"DOV-WhiteDwarf",            280000,   280000,   35,      0xFFC7DCE0, 396, 396, -1,    -1, M::starWhite,     OuterArmSide, false}},
        {StarD_WhiteDwarfDQ,        {"DQ-WhiteDwarf",             190000,   190000,   100,     0xFFC7DCE0, 396, 396, -1,    -1, M::starWhite,     OuterArmSide, false}},
        {StarD_WhiteDwarfDX,        {"DX-WhiteDwarf",             250000,   250000,   40,      0xFFC7DCE0, 396, 396, -1,    -1, M::starWhite,     OuterArmSide, false}},
        {StarHerbigA,               {"HerbigAeStar",              17000,    17000,    900,     0xFF96E6FB, 495, 660, -1,    -1, M::starBlueWhite, OuterArmSide, false}},
        {StarHerbigB,               {"HerbigBeStar",              100600,   100600,   380,     0xFF96EEFB, 495, 660, -1,    -1, M::starBlue,      OuterArmSide, false}},
        {StarL_BrownDwarf,          {"L-BrownDwarf",              1200,     1200,     500000,  0xFF8E4D68, 330, 363, 0,     0,  M::starRed,       NoZone,       false}},
        {StarT_BrownDwarf,          {"T-BrownDwarf",              1200,     1200,     250000,  0xFF572651, 297, 330, 0,     0,  M::starRed,       NoZone,       false}},
        {StarT_TauriG,              {"TauriG",                    1200,     1200,     40000,   0xFFDBD670, 462, 511, 0,     0,  M::starYellow,    NoZone,       false}},
        {StarT_TauriK,              {"TauriK",                    1200,     1200,     25000,   0xFFD19837, 429, 478, 0,     0,  M::starOrange,    NoZone,       false}},
        {StarT_TauriF,              {"TauriF",                    1200,     1200,     10000,   0xFF559CBA, 660, 693, 0,     0,  M::starWhite,     NoZone,       false}},
        {StarT_TauriM,              {"TauriM",                    1200,     1200,     5000,    0xFFCF3A38, 330, 396, 0,     0,  M::starRed,       NoZone,       false}},
        {StarY_BrownDwarf,          {"Y-BrownDwarf",              1200,     1200,     75000,   0xFFD88B82, 264, 297, 0,     0,  M::starRed,       NoZone,       false}},
        {StarN_Burster,             {"BursterPulsar",             20000,    20000,    5000,    0xFF82C6FF, 99,  132, -1,    -1, M::starJet,       AnomalyZones, false}},
        {StarN_RadioPulsar,         {"RadioPulsar",               20000,    20000,    40000,   0xFF82C6FF, 99,  132, -1,    -1, M::starJet,       OuterArmSide, false}},
        {StarN_PulsarMillisecond,   {"MillisecondPulsar",         35000,    35000,    5000,    0xFF82C6FF, 132, 165, -1,    -1, M::starJet,       AnomalyZones, false}},
        {StarN_Magnetar,            {"SoftGammaRepeaterMagnetar", 920000,   920000,   125,     0xFF8297FF, 165, 198, -1,    -1, M::starJet,       AnomalyZones, false}},
        {StarN_XRay,                {"AnomalousX-rayMagnetar",    21000,    21000,    100,     0xFF82D4FF, 165, 198, -1,    -1, M::starJet,       AnomalyZones, false}},
        {StarN_Quark,               {"Quarkstar",                 1800000,  1800000,  15,      0xFF82DDFF, 132, 132, -1,    -1, M::starViolet,    Center,       false}},
        {StarPreon,                 {"Preonstar",                 13000000, 13000000, 0,       0xFFC4B9CB, 99,  99,  -1,    -1, M::starViolet,    Center,       false}},
        {BlackHole,                 {"BlackHole",                 24000,    24000,    1300,    0xFF000000, 99,  165, -1,    -1, M::blackHole,     Center,       false}},
        {StarK_OrangeGiant,         {"K-RedGiant",                1200,     1200,     2350,    0xFFD19837, 594, 627, -1,    -1, M::starOrange,    OuterArmSide, true}},
        {StarM_RedGiant,            {"M-RedGiant",                1200,     1200,     3600,    0xFFCF3A38, 627, 660, -1,    -1, M::starRed,       OuterArmSide, true}},
        {StarG_YellowGiant,         {"G-YellowGiant",             1200,     1200,     700,     0xFFDBD670, 660, 693, -1,    -1, M::starYellow,    OuterArmSide, true}},
        {StarF_YellowGiant,         {"F-YellowGiant",             1200,     1200,     500,     0xFFF4F2DC, 660, 693, -1,    -1, M::starWhite,     OuterArmSide, true}},
        {StarM_RedSupergiant,       {"M-RedSupergiant",           8900,     8900,     120,     0xFFCF3A38, 858, 858, -1,    -1, M::starRed,       OuterArmSide, true}},
        {StarF_WhiteSupergiant,     {"F-YellowSupergiant",        1200,     1200,     375,     0xFFF4F2DC, 693, 825, -1,    -1, M::starWhite,     OuterArmSide, true}},
        {StarA_BlueWhiteSupergiant, {"A-BlueWhiteSupergiant",     1200,     1200,     1125,    0xFFB1D1D8, 693, 825, -1,    -1, M::starBlueWhite, OuterArmSide, true}},
        {StarB_BlueWhiteSupergiant, {"B-BlueWhiteSupergiant",     1200,     1200,     320,     0xFF559CBA, 759, 825, -1,    -1, M::starBlue,      OuterArmSide, true}},
        {StarO_BlueSupergiant,      {"O-BlueSupergiant",          1200,     1200,     220,     0xFF8280E5, 825, 858, -1,    -1, M::starViolet,    OuterArmSide, true}},
        {StarO_Hypergiant,          {"O-Hypergiant",              290000,   290000,   60,      0xFF8280E5, 891, 957, -1,    -1, M::starViolet,    OuterArmSide, true}},
        {StarCarbonCR,              {"CarbonC-RStar",             25000,    25000,    2500,    0xFFDBD670, 627, 660, 0,     0,  M::starRed,       NoZone,       false}},
        {StarCarbonCHd,             {"CarbonC-HdStar",            35000,    35000,    800,     0xFFDBD670, 660, 693, 0,     0,  M::starRed,       NoZone,       false}},
        {StarCarbonCH,              {"CarbonC-HStar",             32000,    32000,    2100,    0xFFDBD670, 660, 693, 0,     0,  M::starRed,       NoZone,       false}},
        {StarCarbonCJ,              {"CarbonC-JStar",             33000,    33000,    1950,    0xFFDBD670, 627, 660, 0,     0,  M::starRed,       NoZone,       false}},
        {StarCarbonCN,              {"CarbonC-NStar",             1500,     1500,     17200,   0xFFDBD670, 693, 726, 0,     0,  M::starRed,       NoZone,       false}},
        {StarCarbonCS,              {"CarbonC-SStar",             10000,    10000,    5000,    0xFFDBD670, 627, 660, 0,     0,  M::starRed,       NoZone,       false}},
        {StarCarbonMS,              {"CarbonM-SStar",             1800,     1800,     27000,   0xFFDBD670, 627, 660, 0,     0,  M::starRed,       NoZone,       false}},
        {StarCarbonS,               {"S-Star",                    1200,     1200,     28500,   0xFFDBD670, 660, 726, 0,     0,  M::starRed,       NoZone,       false}},
    };
    // clang-format on

    static std::deque<PlanetType> storage;
    // Counts the planets from 0 and starts again after the belt, so the index is separate from the
    // position in the whole table.
    int index = 0;
    // The lines are const, but the name in each one refers to a static pointer outside the table,
    // which can still be set. The table itself is gone when Init returns, so nothing may keep a
    // pointer to one of its rows.
    for (const auto& line : table) {
        // Copies the row into the static deque, which doesn't move its elements when it grows at
        // the end. The addresses given out below therefore stay valid while later rows are added;
        // a vector could move its rows and leave those pointers dangling.
        PlanetType& row = storage.emplace_back(line.row);
        // Has to come before the IsBelt check, which compares the row's address with Asteroids.
        // That pointer is set by this very line when the belt's turn comes; checked earlier it
        // would still be null, the belt would pass for a planet and the star count would not
        // restart.
        line.name = &row;
        // The belt takes -1, and the increment below brings the counter back to 0 for the first
        // star.
        if (row.IsBelt()) index = -1;
        // Planets get 0 to 15, the belt -1 and the stars 0 to 57. planetEarth and StarM_RedDwarf
        // thus both have 0, so an index means something only together with the kind of body. A row
        // put in the middle moves the discovery bits of the later rows of its kind.
        row.index = index++;
        // Taken before the row is added, so the size is the position it is about to get and
        // enum_[_id] is the row itself. Asteroids gets 16 and StarM_RedDwarf 17. IsPlanet, IsStar
        // and InRange depend on these numbers: a star inserted between StarN_Burster and
        // StarN_XRay would count as a neutron star without any other change.
        row._id = static_cast<int>(enum_.size());
        // From here on the row is reached through pointers to const, so its values are fixed once
        // it is listed.
        enum_.push_back(&row);
    }
}

// The key is the text in the row's first column, not the name of the pointer: planetEarth is found
// under "EarthLikePlanet". Changing the spelling of a key, even an uneven one such as
// "GasGiantwithWaterLife", would cut off data stored under the old one.
const PlanetType* PlanetType::FindByTypeName(std::string_view key) {
    // Searches the list that Init fills, so no type can be found before that.
    return FindRow(enum_, key);
}

// The display name is looked up anew on each call and returned as a string of its own, so the row
// holds only the key.
std::string PlanetType::Name() const {
    // For planetEarth the text key is "EarthLikePlanetName". If there is no such text, the type's
    // own key is shown, so a type without a translation can still be told apart.
    return textOr(_typeName + "Name", _typeName);
}

// Builds its text key in the same way with another ending, for example "BlackHoleDesc".
std::string PlanetType::Description() const {
    // The fallback isn't the type's key, as it is in Name, so a missing description doesn't put an
    // internal key where a sentence is expected.
    return textOr(_typeName + "Desc", "");
}
