// The tables of the ship models, one for each aspect. The order of the first is the order of every list of models.
#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "engine/core/Numbers.h"
#include "rules/career/FactionType.h"
#include "rules/ships/ShipType.h"

namespace {

using S = ShipType;

/// Models are constant to everyone but these tables, which fill them in.
ShipType& Edit(const ShipType* model) {
    return *const_cast<ShipType*>(model);
}

/// The lists that a model is on: for sale, battle, miners, explorers, fleet.
enum Lists : unsigned { None = 0, E = 1, B = 2, M = 4, X = 8, F = 16 };

void Enlist(const ShipType* model, unsigned lists) {
    S::all.push_back(model);
    if (lists & E) S::enum_.push_back(model);
    if (lists & B) S::enumBattle.push_back(model);
    if (lists & M) S::enumMiners.push_back(model);
    if (lists & X) S::enumExplorers.push_back(model);
    if (lists & F) S::enumForFleet.push_back(model);
}

void AddModels() {
    const auto row = [](const ShipType*& name, const char* key, const ShipPurposeType* purpose, int size, int cost,
                        int rare, unsigned lists) {
        static std::deque<ShipType> models;
        ShipType& model = models.emplace_back();
        model._typeName = key;
        model.shipPurpose = purpose;
        model.shipSize = size;
        model.shipWeaponHeat = 1 - (size - 1) / 4.0 * 0.4444;
        model.baseCost = cost;
        model.rare = rare;
        name = &model;
        Enlist(name, lists);
    };
    using P = ShipPurposeType;
    // clang-format off
    //                       key            purpose          size       cost  rare  lists
    row(S::ION,              "Ion",         P::Multipurpose,    1,     32000,   10, E | B | M);
    row(S::ATOM,             "Atom",        P::Multipurpose,    1,     87000,   10, E | B | M | X | F);
    row(S::VERTEX,           "Vertex",      P::Combat,          1,    115000,    8, E | B | F);
    row(S::HAWK,             "Hawk",        P::Explorer,        1,   1570890,    6, E | X);
    row(S::KLA6,             "KLA-6",       P::Multipurpose,    1,    367990,    8, E | B | M);
    row(S::FALCON,           "Falcon",      P::Explorer,        2,   5849900,    6, E | X);
    row(S::KLA8M,            "KLA8M",       P::Multipurpose,    2,  42950711,    4, E | B | M);
    row(S::KLA9,             "KLA9",        P::Freighter,       3,  75490750,    4, E | M);
    row(S::WASP,             "Wasp",        P::Combat,          1,   4320780,    5, E | B | F);
    row(S::SCORPION,         "Scorpion",    P::Combat,          2,  34260920,    3, E | B | F);
    row(S::MANTIS,           "Mantis",      P::Combat,          3, 142340570,    2, E | B | F);
    row(S::CARDINAL,         "Cardinal",    P::Multipurpose,    3, 119240890,    3, E | B | M | X | F);
    row(S::AVANT,            "Avant",       P::Multipurpose,    2,  39100310,    4, E | B | X | F);
    row(S::ZEUS,             "Zeus",        P::Combat,          2,  45130980,    3, E | B | F);
    row(S::GOLIATH,          "Goliath",     P::Multipurpose,    3, 183150000,    1, E | B | F);
    row(S::SPECTER,          "Specter",     P::Explorer,        2,  38500320,    2, E | B | X);
    row(S::OVERSEER,         "Overseer",    P::Multipurpose,    2,  23400890,    4, E | B | M | X | F);
    row(S::PORTER,           "Porter",      P::Freighter,       3,  17890500,    5, E | M);
    row(S::HYPERION,         "Hyperion",    P::Multipurpose,    5, 392170990,    1, E | B);
    row(S::ROGUE,            "Rogue",       P::Combat,          1,     16200,    1, None);
    row(S::THORN,            "Thorn",       P::Combat,          1,     16200,    1, None);
    row(S::ANGLER_B,         "Angler-B",    P::Combat,          1,     16200,    1, None);
    row(S::ANGLER_MOTHER,    "Mother",      P::Combat,          4, 142340570,    1, None);
    row(S::AUTOMATON,        "Automaton",   P::Multipurpose,    4, 183150000,    1, None);
    row(S::NEMESIS,          "Nemesis",     P::Explorer,        4, 289223500,    1, E | B | X);
    row(S::CHASER,           "Chaser",      P::Combat,          1,    118000,    4, E | B | F);
    row(S::VIKING,           "Viking",      P::Combat,          2,  18430700,    4, E | B | F);
    row(S::PANGOLINMK2,      "PangolinMK2", P::Multipurpose,    1,    767200,    7, E | B | M | F);
    row(S::VALKIRIA,         "Valkyrie",    P::Combat,          2,  19600930,    3, E | B | F);
    row(S::BURAN,            "Buran",       P::Freighter,       2,   2970450,    9, E | M);
    row(S::SARF_SCOUT,       "sarffScout",  P::Combat,          1,  10902560,    6, None);
    row(S::PHASIS,           "Phasis",      P::Explorer,        2,  51630970,    2, E | X);
    row(S::PHOENIX,          "Phoenix",     P::Multipurpose,    1,    552990,    6, E | B | X | F);
    row(S::KRAKEN,           "Kraken",      P::Combat,          3, 124597330,    3, E | M | F);
    row(S::GLADIATOR,        "Gladiator",   P::Combat,          2,  30190240,    3, E | B | F);
    row(S::THERION,          "Therion",     P::Combat,          2,  30490500,    3, E | B | F);
    row(S::PILGRIM,          "Pilgrim",     P::Multipurpose,    2,  46570800,    3, E | X);
    row(S::TITAN,            "Titan",       P::Combat,          5, 393800500,    1, E | B);
    row(S::DISCORDIA,        "Discordia",   P::Combat,          5, 292190560,    1, E | B);
    row(S::VERTEX_F,         "VertexF",     P::Combat,          1,     90000,    8, None);
    row(S::GRINDER,          "Grinder",     P::Freighter,       4, 215060890,    1, E | B | M);
    row(S::DELVER,           "Delver",      P::Freighter,       2,  29450900,    4, E | M);
    row(S::VALKIRIA_PIRATES, "MValkyrie",   P::Combat,          2,  22500800,    0, E);
    row(S::KEEPER,           "Keeper",      P::Freighter,       2,  35700450,    4, E | M);
    row(S::SARF_GIANT,       "SarffGiant",  P::Combat,          5, 580000000,    1, None);
    // clang-format on
}

void SetFigures() {
    const auto row = [](const ShipType* name, int hull, int rating, int shields, int mass, double mnvr, double speed,
                        double cooling) {
        ShipType& model = Edit(name);
        model.hull = hull;
        model.hullRating = rating;
        model.shields = shields;
        model.mass = mass;
        model.mnvr = mnvr;
        model.speedMax = speed;
        model.TemperatureDecrease = cooling;
    };
    // clang-format off
    //                       hull  rating  shields  mass  mnvr  speed  cooling
    row(S::ION,               110,     20,      53,   25,    5,   220,     1.7);
    row(S::ATOM,              162,     35,      78,   35,    4,   220,     1.6);
    row(S::VERTEX,            126,     35,     137,   50,    4,   315,     1.5);
    row(S::HAWK,              270,     42,     131,  260,    4,   251,       2);
    row(S::KLA6,              216,     35,      92,  180,    5,   286,     1.6);
    row(S::FALCON,            378,     52,     152,  280,    4,   254,     1.5);
    row(S::KLA8M,             468,     65,     294,  350,    2,   234,     1.3);
    row(S::KLA9,              864,     65,     110,  850,    0,   131,     1.2);
    row(S::WASP,              288,     55,     293,  230,    5,   215,       2);
    row(S::SCORPION,          405,     70,     271,  250,    4,   265,     1.5);
    row(S::MANTIS,            666,     70,     516,  900,    2,   198,     1.4);
    row(S::CARDINAL,          945,     65,     362,  400,    1,   183,    1.35);
    row(S::AVANT,             396,     55,     262,  320,    3,   245,     1.3);
    row(S::ZEUS,              414,     70,     244,  250,    3,   316,     1.3);
    row(S::GOLIATH,           720,     70,     703, 1100,    1,   202,     1.2);
    row(S::SPECTER,           360,     60,     260,  260,    3,   260,     1.7);
    row(S::OVERSEER,          486,     55,     186,  400,    5,   308,     1.3);
    row(S::PORTER,            612,     54,      99,  350,    2,   182,     1.2);
    row(S::HYPERION,         6800,     80,    3700, 3200,    0,   130,       2);
    row(S::ROGUE,             110,     20,      60,   25,    8,   370,     1.3);
    row(S::THORN,             150,     25,      65,   26,    5,   320,     1.3);
    row(S::ANGLER_B,          220,     20,       0,   48,    8,   370,     1.3);
    row(S::ANGLER_MOTHER,    3266,     50,       0, 2000,    3,   290,     1.3);
    row(S::AUTOMATON,        1400,     60,    1500, 1400,    8,   350,       3);
    row(S::NEMESIS,          1400,     50,     700, 1400,    2,   250,    1.45);
    row(S::CHASER,             72,     30,     104,   50,    8,   398,     1.3);
    row(S::VIKING,            540,     60,     133,  480,    4,   214,     1.3);
    row(S::PANGOLINMK2,       216,     35,     125,  210,    3,   200,     1.5);
    row(S::VALKIRIA,          504,     65,     162,  400,    4,   235,     1.3);
    row(S::BURAN,             486,     45,      99,  180,    2,   202,     1.2);
    row(S::SARF_SCOUT,        420,     45,     450,  290,    9,   402,       4);
    row(S::PHASIS,            320,     40,     260,  270,    2,   210,     1.5);
    row(S::PHOENIX,           216,     40,      93,  170,    5,   283,     1.4);
    row(S::KRAKEN,           1044,     75,      99, 1200,    1,   179,    1.25);
    row(S::GLADIATOR,         540,     65,     208,  680,    4,   204,     1.3);
    row(S::THERION,           630,     60,     186,  580,    2,   171,     1.3);
    row(S::PILGRIM,           400,     55,     233,  290,    2,   308,    1.45);
    row(S::TITAN,            5400,     75,    3850, 3000,    1,   145,       2);
    row(S::DISCORDIA,        5200,     65,    4250, 2950,    0,   135,       2);
    row(S::VERTEX_F,          126,     35,     137,   50,    4,   315,     1.5);
    row(S::GRINDER,          1500,     80,     300, 2100,    1,   200,    1.45);
    row(S::DELVER,            750,     45,     110,  400,    1,   210,     1.4);
    row(S::VALKIRIA_PIRATES,  650,     70,     162,  390,    4,   245,     1.3);
    row(S::KEEPER,            792,     63,     122,  400,    2,   238,     1.2);
    row(S::SARF_GIANT,       6400,     80,    8850, 2500,    9,   370,       4);
    // clang-format on
}

/// Slots of each size class, from 1 up. Saved ships store their modules by position, so these must never change.
void SetSlots() {
    using Counts = std::initializer_list<int>;
    const auto row = [](const ShipType* name, Counts weapons, Counts external, Counts optional, Counts military) {
        ShipType& model = Edit(name);
        model.weapons = weapons;
        model.external = external;
        model.optional = optional;
        model.optionalMilitary = military;
    };
    // clang-format off
    //                       weapons          external   optional                  military
    row(S::ION,              {2, 0, 0},       {2, 0, 0}, {5, 2, 0, 0, 0, 0},       {});
    row(S::ATOM,             {2, 1, 0},       {2, 0, 0}, {4, 1, 2, 0, 0, 0},       {});
    row(S::VERTEX,           {2, 2, 0},       {2, 0, 0}, {4, 1, 2, 0, 0, 0},       {0, 0, 1, 0, 0, 0});
    row(S::HAWK,             {0, 2, 1},       {4, 0, 0}, {3, 2, 2, 2, 0, 0},       {});
    row(S::KLA6,             {2, 2, 0},       {2, 0, 0}, {3, 3, 0, 3, 0, 0},       {});
    row(S::FALCON,           {4, 2, 0},       {4, 0, 0}, {2, 2, 3, 0, 1, 1},       {});
    row(S::KLA8M,            {0, 2, 3},       {4, 0, 0}, {2, 1, 2, 1, 2, 3},       {});
    row(S::KLA9,             {2, 3, 0},       {4, 0, 0}, {2, 1, 2, 2, 1, 1, 1, 2}, {});
    row(S::WASP,             {0, 0, 2},       {4, 0, 0}, {5, 1, 0, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0});
    row(S::SCORPION,         {0, 4, 0, 1},    {6, 0, 0}, {3, 1, 0, 2, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    row(S::MANTIS,           {0, 2, 1, 3},    {8, 0, 0}, {2, 0, 1, 2, 2, 2, 3, 0}, {0, 0, 0, 0, 2, 0});
    row(S::CARDINAL,         {2, 2, 3, 1},    {8, 0, 0}, {2, 1, 0, 3, 3, 3, 1, 0}, {0, 0, 0, 0, 1, 0});
    row(S::AVANT,            {0, 2, 3},       {4, 0, 0}, {1, 1, 2, 1, 2, 2},       {0, 0, 0, 0, 1, 0});
    row(S::ZEUS,             {2, 0, 2, 1},    {6, 0, 0}, {1, 2, 1, 1, 1, 0},       {});
    row(S::GOLIATH,          {0, 4, 2, 1},    {8, 0, 0}, {1, 0, 1, 1, 2, 3, 0, 2}, {0, 0, 0, 0, 2, 0});
    row(S::SPECTER,          {0, 2, 2},       {4, 0, 0}, {1, 1, 3, 0, 3, 1},       {0, 0, 0, 0, 0, 0});
    row(S::OVERSEER,         {0, 2, 2},       {4, 0, 0}, {1, 2, 2, 2, 0, 1, 1},    {0, 0, 0, 0, 0, 0});
    row(S::PORTER,           {4, 0, 0},       {4, 0, 0}, {1, 1, 2, 0, 3, 3, 0},    {0, 0, 0, 0, 0, 0});
    row(S::HYPERION,         {0, 2, 5, 3},    {8, 0, 0}, {1, 0, 1, 1, 2, 1, 0, 8}, {0, 0, 0, 0, 4, 0});
    row(S::ROGUE,            {0, 2, 0},       {0, 0, 0}, {0, 2, 0, 0, 0, 0},       {});
    row(S::THORN,            {0, 2, 0},       {0, 0, 0}, {0, 2, 0, 0, 0, 0},       {});
    row(S::ANGLER_B,         {0, 1, 0},       {0, 0, 0}, {0, 2, 0, 0, 0, 0},       {});
    row(S::ANGLER_MOTHER,    {0, 0, 0, 1},    {0, 0, 0}, {1, 2, 2, 3, 2, 2, 1, 0}, {0, 0, 0, 0, 0, 0});
    row(S::AUTOMATON,        {0, 0, 2, 2},    {0, 0, 0}, {1, 0, 1, 1, 2, 3, 0, 2}, {0, 0, 0, 2, 2, 2});
    row(S::NEMESIS,          {0, 0, 2, 2},    {6, 0, 0}, {1, 0, 1, 1, 2, 3, 0, 0}, {0, 0, 0, 0, 1, 0});
    row(S::CHASER,           {2, 1, 0},       {1, 0, 0}, {4, 2, 1, 0, 0, 0},       {});
    row(S::VIKING,           {0, 2, 2},       {4, 0, 0}, {1, 2, 1, 1, 2, 0},       {0, 0, 0, 2, 0, 0});
    row(S::PANGOLINMK2,      {0, 5, 0},       {2, 0, 0}, {2, 2, 2, 4, 0, 0},       {});
    row(S::VALKIRIA,         {3, 1, 2},       {4, 0, 0}, {1, 2, 0, 1, 1, 1},       {0, 0, 0, 3, 0, 0});
    row(S::BURAN,            {2, 2, 0},       {3, 0, 0}, {2, 2, 1, 1, 2, 0},       {});
    row(S::SARF_SCOUT,       {0, 0, 0, 2},    {4, 0, 0}, {5, 1, 0, 1, 2, 0, 0, 0}, {0, 0, 0, 0, 1, 0});
    row(S::PHASIS,           {2, 2, 0},       {4, 0, 0}, {1, 1, 2, 0, 2, 0},       {0, 0, 0, 0, 0, 0});
    row(S::PHOENIX,          {2, 2, 0},       {4, 0, 0}, {2, 1, 3, 0, 0, 0},       {});
    row(S::KRAKEN,           {2, 3, 4},       {8, 0, 0}, {1, 1, 2, 2, 3, 1, 1, 1}, {});
    row(S::GLADIATOR,        {3, 3, 1},       {4, 0, 0}, {1, 2, 2, 3, 0, 2},       {0, 0, 0, 3, 0, 0});
    row(S::THERION,          {2, 4, 1},       {4, 0, 0}, {1, 2, 0, 0, 1, 2},       {0, 0, 0, 3, 0, 0});
    row(S::PILGRIM,          {0, 2, 2, 0},    {4, 0, 0}, {1, 2, 1, 1, 3, 1, 0, 0}, {0, 0, 0, 0, 0, 0});
    row(S::TITAN,            {0, 1, 2, 4, 1}, {8, 0, 0}, {1, 0, 1, 2, 1, 0, 0, 5}, {0, 0, 0, 0, 6, 0});
    row(S::DISCORDIA,        {1, 2, 2, 2},    {8, 0, 0}, {1, 0, 1, 1, 1, 3, 1, 4}, {0, 0, 0, 1, 3, 0});
    row(S::VERTEX_F,         {2, 2, 0},       {2, 0, 0}, {4, 1, 2, 0, 0, 0},       {0, 0, 1, 0, 0, 0});
    row(S::GRINDER,          {0, 0, 3, 3},    {6, 0, 0}, {1, 1, 0, 0, 5, 2, 2, 2}, {0, 0, 0, 0, 0, 0});
    row(S::DELVER,           {3, 2, 0},       {4, 0, 0}, {1, 1, 2, 1, 4, 3, 0},    {0, 0, 0, 0, 0, 0});
    row(S::VALKIRIA_PIRATES, {2, 1, 3},       {2, 0, 0}, {1, 2, 0, 1, 1, 1},       {0, 0, 0, 3, 0, 0});
    row(S::KEEPER,           {5, 1, 0},       {4, 0, 0}, {1, 1, 0, 1, 2, 2, 2, 0}, {});
    row(S::SARF_GIANT,       {0, 0, 0, 4, 1}, {0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 8}, {0, 0, 0, 0, 0, 0});
    // clang-format on
}

/// The row of that kind with the key; null for the empty key.
template <class Row>
const Row* Keyed(std::string_view key) {
    if (key.empty()) return nullptr;
    const BaseModule* row = BaseModule::Find(Row::Category->_typeName, key);
    if (!row) throw std::logic_error("A ship model names an unknown module");
    return row->as<Row>();
}

/// The default core modules, whose classes are also the limits of their slots, and the largest fighter hangar.
void SetCoreModules() {
    using Key = const char*;
    const auto row = [](const ShipType* name, Key hull, Key plant, Key thrusters, Key distributor, Key drive, Key air,
                        Key tank, Key sensors, Key shields, Key hangar) {
        ShipType& model = Edit(name);
        model.defaultHull = Keyed<Hull>(hull);
        model.defaultPowerPlant = Keyed<PowerPlant>(plant);
        model.defaultThrusters = Keyed<Thrusters>(thrusters);
        model.defaultPowerDistributor = Keyed<PowerDistributor>(distributor);
        model.defaultDSD = Keyed<DeepSpaceDrive>(drive);
        model.defaultLifeSupport = Keyed<LifeSupport>(air);
        model.defaultTank = Keyed<FuelTank>(tank);
        model.defaultSensors = Keyed<Sensors>(sensors);
        model.defaultShields = Keyed<Shields>(shields);
        model.maxFighterHangar = Keyed<FighterHangar>(hangar);
        model.maxPowerPlant = model.defaultPowerPlant->mClass;
        model.maxThrusters = model.defaultThrusters->mClass;
        model.maxPowerDistributor = model.defaultPowerDistributor->mClass;
        model.maxDSD = model.defaultDSD->mClass;
        model.maxTank = model.defaultTank->mClass;
    };
    // clang-format off
    //                       hull        plant  thr.  dist.  drive  air   tank  sens.  shld.  hangar
    row(S::ION,              "Light",    "2E",  "2E", "1E",  "2E",  "1E", "1C", "2E",  "2E",  "");
    row(S::ATOM,             "Light",    "3E",  "3E", "2E",  "3E",  "1E", "3C", "3E",  "3E",  "");
    row(S::VERTEX,           "Light",    "3E",  "3E", "3E",  "3E",  "2E", "2C", "3E",  "3E",  "");
    row(S::HAWK,             "Light",    "4E",  "4E", "4E",  "5E",  "3E", "5C", "3E",  "4E",  "");
    row(S::KLA6,             "Light",    "4E",  "4E", "3E",  "4E",  "3E", "4C", "3E",  "4E",  "");
    row(S::FALCON,           "Light",    "5E",  "5E", "4E",  "5E",  "4E", "5C", "5E",  "5E",  "");
    row(S::KLA8M,            "Light",    "7E",  "6E", "7E",  "5E",  "4E", "5C", "6E",  "6E",  "");
    row(S::KLA9,             "Light",    "6E",  "7E", "6E",  "6E",  "5E", "6C", "4E",  "6E",  "6E");
    row(S::WASP,             "Light",    "4E",  "5E", "5E",  "4E",  "3E", "3C", "4E",  "5E",  "");
    row(S::SCORPION,         "Light",    "6E",  "5E", "6E",  "4E",  "4E", "3C", "4E",  "4E",  "");
    row(S::MANTIS,           "Light",    "8E",  "7E", "8E",  "6E",  "5E", "5C", "8E",  "7E",  "6E");
    row(S::CARDINAL,         "Light",    "8E",  "7E", "8E",  "6E",  "5E", "5C", "8E",  "6E",  "6E");
    row(S::AVANT,            "Light",    "7E",  "6E", "7E",  "5E",  "4E", "5C", "6E",  "6E",  "5E");
    row(S::ZEUS,             "Light",    "6E",  "5E", "6E",  "4E",  "4E", "3C", "4E",  "5E",  "");
    row(S::GOLIATH,          "Light",    "8E",  "8D", "7D",  "7D",  "5D", "6C", "7D",  "8D",  "6E");
    row(S::SPECTER,          "Light",    "7E",  "6E", "7E",  "5E",  "4E", "5C", "6E",  "6E",  "");
    row(S::OVERSEER,         "Light",    "6E",  "6E", "6E",  "5E",  "5E", "4C", "5E",  "6E",  "");
    row(S::PORTER,           "Light",    "4E",  "5E", "3E",  "5E",  "4E", "5C", "3E",  "4E",  "");
    row(S::HYPERION,         "Light",    "9E",  "8E", "8E",  "8E",  "6E", "6C", "9E",  "8D",  "7E");
    row(S::ROGUE,            "Light",    "2E",  "2E", "2D",  "2E",  "1E", "1C", "2D",  "2B",  "");
    row(S::THORN,            "Light",    "2E",  "2E", "2D",  "2E",  "1E", "1C", "2D",  "2B",  "");
    row(S::ANGLER_B,         "Light",    "2E",  "2E", "2D",  "2E",  "1E", "1C", "2D",  "",    "");
    row(S::ANGLER_MOTHER,    "Light",    "8D",  "7B", "8E",  "6E",  "5E", "5C", "8E",  "",    "7E");
    row(S::AUTOMATON,        "Light",    "8A",  "8A", "8A",  "2D",  "5D", "6C", "7D",  "8B",  "");
    row(S::NEMESIS,          "Light",    "8E",  "8E", "8E",  "8E",  "5D", "6C", "8E",  "6E",  "5E");
    row(S::CHASER,           "Light",    "3E",  "3E", "2E",  "3E",  "1E", "2C", "2E",  "3E",  "");
    row(S::VIKING,           "Light",    "6E",  "6E", "6E",  "5E",  "5E", "4C", "4E",  "5E",  "");
    row(S::PANGOLINMK2,      "Light",    "4E",  "4E", "3E",  "4E",  "3E", "4C", "3E",  "4E",  "");
    row(S::VALKIRIA,         "Light",    "6E",  "6E", "6E",  "5E",  "5E", "4C", "4E",  "5E",  "");
    row(S::BURAN,            "Light",    "4E",  "4E", "3E",  "4E",  "1E", "4C", "2E",  "3E",  "");
    row(S::SARF_SCOUT,       "Light",    "5A",  "5E", "5A",  "5A",  "3E", "3C", "4E",  "5A",  "");
    row(S::PHASIS,           "Light",    "6E",  "5E", "6E",  "5E",  "4E", "5C", "6E",  "3E",  "");
    row(S::PHOENIX,          "Light",    "4E",  "4E", "3E",  "4E",  "2E", "4C", "2E",  "3E",  "");
    row(S::KRAKEN,           "Light",    "8E",  "7E", "6E",  "6E",  "5E", "6C", "4E",  "6E",  "6E");
    row(S::GLADIATOR,        "Light",    "6E",  "6E", "6E",  "5E",  "5E", "4C", "4E",  "6E",  "");
    row(S::THERION,          "Light",    "6E",  "6E", "7E",  "5E",  "5E", "4C", "5E",  "6E",  "");
    row(S::PILGRIM,          "Light",    "5E",  "6E", "5E",  "5E",  "6E", "5C", "4E",  "5E",  "");
    row(S::TITAN,            "Light",    "9E",  "8E", "8E",  "8E",  "6E", "7C", "9E",  "8D",  "7E");
    row(S::DISCORDIA,        "Light",    "9E",  "8E", "8E",  "8E",  "6E", "6C", "8E",  "8D",  "8C");
    row(S::VERTEX_F,         "Light",    "3A",  "3D", "3A",  "3D",  "2D", "2C", "3D",  "3B",  "");
    row(S::GRINDER,          "Light",    "8E",  "8E", "8E",  "8E",  "6D", "6C", "8E",  "8E",  "7E");
    row(S::DELVER,           "Light",    "5E",  "5E", "4E",  "5E",  "4E", "5C", "4E",  "4E",  "");
    row(S::VALKIRIA_PIRATES, "Light",    "6E",  "6E", "6E",  "5E",  "5E", "4C", "4E",  "5E",  "");
    row(S::KEEPER,           "Light",    "5E",  "5D", "4E",  "5D",  "3E", "5C", "3E",  "4E",  "");
    row(S::SARF_GIANT,       "Military", "9A",  "8A", "8A",  "8A",  "6D", "7C", "9D",  "8A",  "7E");
    // clang-format on
    Edit(S::AUTOMATON).maxDSD = 7;
}

/// Modules are fitted in list order. One that finds no slot is left out, but still counts in the ship's value.
void SetDefaultFits() {
    const auto row = [](const ShipType* name, std::initializer_list<int> rackSizes, const S::Fit& others,
                        const S::Fit& weapons) {
        ShipType& model = Edit(name);
        for (const int size : rackSizes) model.optionalDefault.push_back(Keyed<CargoRack>(std::to_string(size) + "D"));
        model.optionalDefault.insert(model.optionalDefault.end(), others.begin(), others.end());
        model.weaponsDefault = weapons;
    };
    const auto two = [](const BaseModule* weapon) { return S::Fit{weapon, weapon}; };
    const BaseModule* scanner = PlanetScanner::D;
    const S::Fit lasers = two(PulseLaserWeapon::FirstD);
    const S::Fit mixedGuns = {LaserWeapon::FirstD, LaserWeapon::FirstD, CanonWeapon::SecondD, CanonWeapon::SecondD};
    S::Fit homingGuns(3, ZenLaserWeapon::ThirdE);
    homingGuns.insert(homingGuns.end(), 4, ZenLaserWeapon::FourD);
    const BaseModule* hangar7 = FighterHangar::FighterHangarSeven;
    const BaseModule* hangar8 = FighterHangar::FighterHangarEight;
    const BaseModule* cells3 = ShieldCellBank::ThirdD;
    const BaseModule* cells5 = ShieldCellBank::FiveA;
    // clang-format off
    //                       cargo racks         then                         weapons
    row(S::ION,              {1},                {scanner},                   lasers);
    row(S::ATOM,             {2, 1},             {scanner},                   lasers);
    row(S::VERTEX,           {2},                {scanner},                   lasers);
    row(S::HAWK,             {3, 2},             {scanner},                   lasers);
    row(S::KLA6,             {3, 3, 2},          {scanner},                   lasers);
    row(S::FALCON,           {5, 2, 1},          {scanner},                   lasers);
    row(S::KLA8M,            {5, 5, 4},          {scanner},                   lasers);
    row(S::KLA9,             {7, 7, 6, 4, 3, 2}, {scanner},                   lasers);
    row(S::WASP,             {3},                {scanner},                   lasers);
    row(S::SCORPION,         {4, 3},             {scanner},                   lasers);
    row(S::MANTIS,           {6, 3, 2},          {scanner},                   lasers);
    row(S::CARDINAL,         {5, 4, 1},          {scanner},                   lasers);
    row(S::AVANT,            {5, 5, 4},          {scanner},                   lasers);
    row(S::ZEUS,             {4, 2},             {scanner},                   lasers);
    row(S::GOLIATH,          {7, 5, 2},          {scanner},                   lasers);
    row(S::SPECTER,          {5, 5, 5},          {scanner},                   lasers);
    row(S::OVERSEER,         {5, 3},             {scanner},                   lasers);
    row(S::PORTER,           {5, 5, 3},          {},                          lasers);
    row(S::HYPERION,         {8, 5, 2},          {scanner},                   lasers);
    row(S::ROGUE,            {},                 {},                          two(PulseLaserWeapon::SecondD));
    row(S::THORN,            {},                 {},                          two(CanonWeapon::SecondD));
    row(S::ANGLER_B,         {2},                {},                          {HookWeapon::SecondD});
    row(S::ANGLER_MOTHER,    {},                 {hangar7, CargoRack::FourD}, {HookWeapon::FourD});
    row(S::AUTOMATON,        {},                 {cells5, CargoRack::FourD},  two(GaussWeapon::FourD));
    row(S::NEMESIS,          {4},                {scanner},                   lasers);
    row(S::CHASER,           {1},                {},                          lasers);
    row(S::VIKING,           {4},                {},                          lasers);
    row(S::PANGOLINMK2,      {3, 3, 2},          {scanner},                   lasers);
    row(S::VALKIRIA,         {4},                {},                          lasers);
    row(S::BURAN,            {4, 4},             {},                          lasers);
    row(S::SARF_SCOUT,       {3},                {},                          two(LaserWeapon::FourD));
    row(S::PHASIS,           {5},                {scanner},                   lasers);
    row(S::PHOENIX,          {3, 2},             {scanner},                   lasers);
    row(S::KRAKEN,           {7, 7, 6, 4, 3, 2}, {scanner},                   lasers);
    row(S::GLADIATOR,        {4},                {},                          lasers);
    row(S::THERION,          {4},                {},                          lasers);
    row(S::PILGRIM,          {4},                {scanner},                   lasers);
    row(S::TITAN,            {8, 5, 2},          {scanner},                   {TitanLanceWeapon::FiveD});
    row(S::DISCORDIA,        {8, 5, 2},          {scanner, hangar8},          two(PulseLaserWeapon::ThirdD));
    row(S::VERTEX_F,         {2},                {scanner, cells3},           mixedGuns);
    row(S::GRINDER,          {8, 5},             {scanner},                   lasers);
    row(S::DELVER,           {5, 5, 3},          {},                          lasers);
    row(S::VALKIRIA_PIRATES, {4},                {},                          lasers);
    row(S::KEEPER,           {7, 5, 4},          {},                          lasers);
    row(S::SARF_GIANT,       {8},                {},                          homingGuns);
    // clang-format on
    Edit(S::VERTEX_F).externalDefault = {ShieldsBooster::BoosterA};
}

void SetLooks() {
    S::commonColors = {0xFF669900, 0xFF336666, 0xFF66CCCC, 0xFF666699, 0xFF33CCFF,
                       0xFFCC3333, 0xFFCC9966, 0xFFF5E81A, 0xFF555555, 0xFF222222};
    S::darkColors = {0xFF333333, 0xFF222222, 0xFF001F33, 0xFF392222};
    S::anglerColors = {0xFF73963D};

    const auto row = [](const ShipType* name, const char* sprite, const std::vector<uint32_t>& colors,
                        const char* flame, double scale, double x, double y, double tilt, double trails) {
        ShipType& model = Edit(name);
        model.spriteName = sprite;
        model.colors = colors;
        model.enginesFrontSprite = flame;
        model.enginesFrontScale = scale;
        model.enginesFrontXShift = x;
        model.enginesFrontYShift = y;
        model.enginesFrontRotation = tilt;
        model.rareEnginesShift = trails;
    };
    const char* blue = S::enginesFrontSpriteBlue;
    const char* fire = S::enginesFrontSpriteFire;
    // clang-format off
    //                       sprite              paints           flame  scale      x      y       tilt  trails
    row(S::ION,              "ship_ion",         S::commonColors, blue,    0.7,   0.4,  -0.4,   kPi / 6,      0);
    row(S::ATOM,             "ship_atom",        S::commonColors, blue,    0.6,  0.43, -0.44,  kPi / 16,      0);
    row(S::VERTEX,           "ship_vertex",      S::commonColors, blue,    0.6,  0.78,  0.19, -kPi / 16,      0);
    row(S::HAWK,             "ship_hawk",        S::commonColors, blue,   0.65,  0.31,  -0.6,         0,      0);
    row(S::KLA6,             "ship_kla6",        S::commonColors, fire,    0.9,  0.43, -0.29,         0,      0);
    row(S::FALCON,           "ship_falcon",      S::commonColors, blue,    0.9,   0.6, -0.45,  kPi / 10,      0);
    row(S::KLA8M,            "ship_avant",       S::commonColors, fire,   0.65,   0.4,  -0.6,         0,      0);
    row(S::KLA9,             "ship_kla9",        S::commonColors, fire,    0.9,   0.6,  0.15,         0,      0);
    row(S::WASP,             "ship_wasp",        S::commonColors, blue,    0.8,  0.44, -0.55,         0,      0);
    row(S::SCORPION,         "ship_scorpion",    S::commonColors, blue,    0.7,  0.59,  0.01,  kPi / 14,      0);
    row(S::MANTIS,           "ship_corvete",     S::darkColors,   blue,      1,   0.5,  0.07,         0,      0);
    row(S::CARDINAL,         "ship_anaconda",    S::commonColors, blue,    0.9,  0.22,  -0.7,       0.3,      0);
    row(S::AVANT,            "ship_kla8m",       S::commonColors, fire,    0.9,  0.28, -0.66,         0,      0);
    row(S::ZEUS,             "ship_zeus",        S::commonColors, blue,    0.9,   0.6, -0.59,         0,      0);
    row(S::GOLIATH,          "ship_cutter",      S::commonColors, blue,    0.9, -0.25, -0.59,         0,      0);
    row(S::SPECTER,          "ship_specter",     S::commonColors, blue,    0.7,  0.47, -0.48,         0,      0);
    row(S::OVERSEER,         "ship_overseer",    S::commonColors, blue,    0.8,   0.4, -0.37,         0,      0);
    row(S::PORTER,           "ship_porter",      S::commonColors, blue,    0.8,  0.58, -0.28,  kPi / 16,      0);
    row(S::HYPERION,         "ship_hyperion",    S::darkColors,   blue,    1.2,   0.4, -0.55,         0,      0);
    row(S::ROGUE,            "ship_rogue",       S::commonColors, "",        1,     0,     0,         0,      0);
    row(S::THORN,            "ship_thorn",       S::commonColors, "",        1,     0,     0,         0,      0);
    row(S::ANGLER_B,         "shipSwarmBaby",    S::anglerColors, "",        1,     0,     0,         0,      0);
    row(S::ANGLER_MOTHER,    "shipSwarmMother",  S::anglerColors, "",        1,     0,     0,         0,      0);
    row(S::AUTOMATON,        "shipGuardian",     S::commonColors, "",        1,     0,     0,         0,      0);
    row(S::NEMESIS,          "ship_Nemesis",     S::commonColors, blue,    1.1,  0.54, -0.63,         0,   0.45);
    row(S::CHASER,           "ship_chaser",      S::commonColors, blue,    0.8,  0.54, -0.18,  kPi / 16,      0);
    row(S::VIKING,           "ship_viking",      S::darkColors,   fire,      1,  0.54, -0.18,  kPi / 16,      0);
    row(S::PANGOLINMK2,      "ship_pangolinMK2", S::commonColors, fire,   0.65,  0.54, -0.15,  kPi / 16,      0);
    row(S::VALKIRIA,         "ship_valkiria",    S::commonColors, blue,    0.7,  0.27, -0.26,  kPi / 16,      0);
    row(S::BURAN,            "ship_buran",       S::commonColors, blue,    0.8,   0.5, -0.55,         0,      0);
    row(S::SARF_SCOUT,       "ship_sarffScout",  S::commonColors, "",        1,     0,     0,         0,      0);
    row(S::PHASIS,           "ship_phasis",      S::commonColors, blue,    0.8,  0.48, -0.58,         0,      0);
    row(S::PHOENIX,          "ship_scout",       S::commonColors, blue,    0.6,  0.46,  -0.2,         0,      0);
    row(S::KRAKEN,           "ship_kraken",      S::commonColors, blue,      1,   0.5, -0.13,         0,      0);
    row(S::GLADIATOR,        "ship_goliath",     S::darkColors,   blue,    0.9,  0.55,  -0.5,  kPi / 10,      0);
    row(S::THERION,          "ship_mantis",      S::darkColors,   blue,      1,   0.5,  0.07,         0,      0);
    row(S::PILGRIM,          "ship_cardinal",    S::commonColors, blue,    0.9,   0.4, -0.75,         0,      0);
    row(S::TITAN,            "ship_titan",       S::darkColors,   blue,    1.2,  0.59,   0.1,         0,      0);
    row(S::DISCORDIA,        "ship_discordia",   S::darkColors,   blue,    1.2,  0.63, -0.33,         0,      0);
    row(S::VERTEX_F,         "ship_vertex",      S::commonColors, blue,    0.6,  0.78,  0.19, -kPi / 16,      0);
    row(S::GRINDER,          "ship_grinder",     S::commonColors, blue,    1.1,   0.5, -0.63,  kPi / 16,   0.45);
    row(S::DELVER,           "ship_delver",      S::commonColors, blue,    0.8,  0.58, -0.28,  kPi / 16,      0);
    row(S::VALKIRIA_PIRATES, "ship_valkiria",    S::commonColors, blue,    0.7,  0.27, -0.26,  kPi / 16,      0);
    row(S::KEEPER,           "ship_keeper",      S::commonColors, fire,    0.9,   0.7,  -0.3,         0,      0);
    row(S::SARF_GIANT,       "ship_sarffGiant",  S::darkColors,   "",        1,     0,     0,         0,      0);
    // clang-format on
}

void SetFactions() {
    const auto row = [](const ShipType* name, const FactionType* seller, const FactionLevel* standing) {
        Edit(name).fractionReq = seller;
        Edit(name).fractionReqLevel = standing;
    };
    // clang-format off
    //                       sold by                       from standing
    row(S::SCORPION,         FactionType::StellarAlliance, FactionLevel::Level4);
    row(S::SPECTER,          FactionType::Independent,     FactionLevel::Level3);
    row(S::OVERSEER,         FactionType::GreatEmpire,     FactionLevel::Level3);
    row(S::PORTER,           FactionType::TradeFederation, FactionLevel::Level3);
    row(S::HYPERION,         FactionType::GreatEmpire,     FactionLevel::Level5);
    row(S::NEMESIS,          FactionType::Independent,     FactionLevel::Level5);
    row(S::VIKING,           FactionType::StellarAlliance, FactionLevel::Level3);
    row(S::VALKIRIA,         FactionType::TradeFederation, FactionLevel::Level3);
    row(S::PHASIS,           FactionType::Independent,     FactionLevel::Level4);
    row(S::GLADIATOR,        FactionType::TradeFederation, FactionLevel::Level3);
    row(S::THERION,          FactionType::StellarAlliance, FactionLevel::Level3);
    row(S::TITAN,            FactionType::StellarAlliance, FactionLevel::Level5);
    row(S::DISCORDIA,        FactionType::TradeFederation, FactionLevel::Level5);
    row(S::VALKIRIA_PIRATES, FactionType::Pirates,         FactionLevel::Level2);
    // clang-format on
}

void SetAbilities() {
    Edit(S::HYPERION).MultiTargetFire = true;
    Edit(S::NEMESIS).baseOvercharge = 5;
    Edit(S::PHASIS).baseOvercharge = 3;
    Edit(S::GRINDER).allowSeismicCharges = true;
    Edit(S::DELVER).allowSeismicCharges = true;
    Edit(S::SARF_GIANT).useLocalWarp = true;
    Edit(S::ANGLER_MOTHER).swarmFog = true;
    for (const ShipType* creature : {S::ANGLER_B, S::ANGLER_MOTHER}) {
        Edit(creature).swarmMove = true;
        Edit(creature).smokeOnLowHull = false;
    }
    for (const ShipType* alien : {S::ANGLER_B, S::ANGLER_MOTHER, S::AUTOMATON, S::SARF_SCOUT, S::SARF_GIANT}) {
        Edit(alien).onlyDefaultModules = true;
    }
}

/// Fighters and aliens are passed over: they boost for free and leave a white trail.
void SetAfterburners() {
    constexpr uint32_t kBlueTrail = 0xFF7DDDFC;
    constexpr uint32_t kFireTrail = 0xFFFFCA66;
    for (const ShipType* name : S::enum_) {
        ShipType& model = Edit(name);
        if (model.enginesFrontSprite == S::enginesFrontSpriteBlue) model.enginesFrontColor = kBlueTrail;
        if (model.enginesFrontSprite == S::enginesFrontSpriteFire) model.enginesFrontColor = kFireTrail;
        model.MinBoostEnergy = 0.9 * model.defaultPowerDistributor->powerCapacityEng;
    }
}

}  // namespace

void ShipType::BuildModels() {
    AddModels();
    SetFigures();
    SetSlots();
    SetCoreModules();
    SetDefaultFits();
    SetLooks();
    SetFactions();
    SetAbilities();
    SetAfterburners();
}
