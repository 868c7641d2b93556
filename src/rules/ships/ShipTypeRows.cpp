// The tables of the ship models, one for each aspect. The order of the first is the order of every list of models.
#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "engine/core/Numbers.h"
#include "rules/career/FactionType.h"
#include "rules/ships/ShipType.h"

namespace {

using Model = ShipType;

/// Models are constant to everyone but these tables, which fill them in.
ShipType& Edit(const ShipType* model) {
    // The cast is legal because the rows are created as non-const objects in AddModels(); writing
    // through it to an object defined const would be undefined. The named pointers are null until
    // AddModels() has set them, so nothing may be edited before that.
    return *const_cast<ShipType*>(model);
}

/// The lists that a model is on: for sale, battle, miners, explorers, fleet.
enum Lists : unsigned { None = 0, E = 1, B = 2, M = 4, X = 8, F = 16 };

// Each flag is one bit, so a model can be on several lists at once: E | B | M is 7 and passes the
// tests for sale, battle and miners. A model with None still goes into `all`, which leaves
// FindAny() as the lookup that can return it.
void Enlist(const ShipType* model, unsigned lists) {
    Model::all.push_back(model);
    if (lists & E) Model::enum_.push_back(model);
    if (lists & B) Model::enumBattle.push_back(model);
    if (lists & M) Model::enumMiners.push_back(model);
    if (lists & X) Model::enumExplorers.push_back(model);
    if (lists & F) Model::enumForFleet.push_back(model);
}

// Creates each model, points its named static at it and enlists it. The other tables reach the
// models through those statics, so this has to run before them. Running it twice would append a
// second set to the lists while the statics moved on to the new rows.
void AddModels() {
    // The pointer is taken by reference, because the row sets the static itself, such as
    // Model::ION, and not a copy of it.
    const auto row = [](const ShipType*& name, const char* key, const ShipPurposeType* purpose, int size, int cost,
                        int rare, unsigned lists) {
        // Being static, the container outlives the call and owns the models until the program
        // ends. A deque does not move its elements when it grows at the end, so the addresses
        // already stored in the statics and lists stay valid; a vector would leave them dangling
        // after its first reallocation.
        static std::deque<ShipType> models;
        ShipType& model = models.emplace_back();
        model._typeName = key;
        model.shipPurpose = purpose;
        model.shipSize = size;
        // Falls in equal steps from 1 at size 1 to 0.5556 at size 5; size 3 gives 1 - 2 / 4.0 *
        // 0.4444 = 0.7778. The divisor has to be a floating-point number, since integer division
        // would turn the steps for sizes 2 to 4 into 0.
        model.shipWeaponHeat = 1 - (size - 1) / 4.0 * 0.4444;
        model.baseCost = cost;
        model.rare = rare;
        // The static must be set before Enlist(), which receives its value; the other way round, a
        // null pointer would go into the lists.
        name = &model;
        Enlist(name, lists);
    };
    using P = ShipPurposeType;
    // clang-format off
    //                       key            purpose          size       cost  rare  lists
    row(Model::ION,              "Ion",         P::Multipurpose,    1,     32000,   10, E | B | M);
    // A weight counts anew in each list that the model is on. The miners' weights add up to 76 and
    // the explorers' to 47, so this 10 means about 13% of random miners but 21% of random
    // explorers. A changed weight shifts the odds of the other models on the same lists.
    row(Model::ATOM,             "Atom",        P::Multipurpose,    1,     87000,   10, E | B | M | X | F);
    row(Model::VERTEX,           "Vertex",      P::Combat,          1,    115000,    8, E | B | F);
    // Without B the model is never drawn for pirates, traders or law forces, and GetEqualShip()
    // never returns it. It can still turn up for explorers and, through enum_, for a role that has
    // no list of its own.
    row(Model::HAWK,             "Hawk",        P::Explorer,        1,   1570890,    6, E | X);
    row(Model::KLA6,             "KLA-6",       P::Multipurpose,    1,    367990,    8, E | B | M);
    row(Model::FALCON,           "Falcon",      P::Explorer,        2,   5849900,    6, E | X);
    row(Model::KLA8M,            "KLA8M",       P::Multipurpose,    2,  42950711,    4, E | B | M);
    row(Model::KLA9,             "KLA9",        P::Freighter,       3,  75490750,    4, E | M);
    row(Model::WASP,             "Wasp",        P::Combat,          1,   4320780,    5, E | B | F);
    row(Model::SCORPION,         "Scorpion",    P::Combat,          2,  34260920,    3, E | B | F);
    row(Model::MANTIS,           "Mantis",      P::Combat,          3, 142340570,    2, E | B | F);
    row(Model::CARDINAL,         "Cardinal",    P::Multipurpose,    3, 119240890,    3, E | B | M | X | F);
    row(Model::AVANT,            "Avant",       P::Multipurpose,    2,  39100310,    4, E | B | X | F);
    row(Model::ZEUS,             "Zeus",        P::Combat,          2,  45130980,    3, E | B | F);
    row(Model::GOLIATH,          "Goliath",     P::Multipurpose,    3, 183150000,    1, E | B | F);
    row(Model::SPECTER,          "Specter",     P::Explorer,        2,  38500320,    2, E | B | X);
    row(Model::OVERSEER,         "Overseer",    P::Multipurpose,    2,  23400890,    4, E | B | M | X | F);
    row(Model::PORTER,           "Porter",      P::Freighter,       3,  17890500,    5, E | M);
    row(Model::HYPERION,         "Hyperion",    P::Multipurpose,    5, 392170990,    1, E | B);
    // Without a list the model cannot be bought, owned or drawn by GetRandom(). Its cost and
    // weight are still set, but the weight enters no sum. Code that needs this ship has to use its
    // static or FindAny(), since GetTypeByName() gives null for its key.
    row(Model::ROGUE,            "Rogue",       P::Combat,          1,     16200,    1, None);
    row(Model::THORN,            "Thorn",       P::Combat,          1,     16200,    1, None);
    row(Model::ANGLER_B,         "Angler-B",    P::Combat,          1,     16200,    1, None);
    // Keys need not resemble the name of the static. Lookups and the language key go by the key,
    // here Mother and ShipTypeMother, so renaming a static is harmless while changing a key breaks
    // saves and quest files that hold it.
    row(Model::ANGLER_MOTHER,    "Mother",      P::Combat,          4, 142340570,    1, None);
    row(Model::AUTOMATON,        "Automaton",   P::Multipurpose,    4, 183150000,    1, None);
    row(Model::NEMESIS,          "Nemesis",     P::Explorer,        4, 289223500,    1, E | B | X);
    row(Model::CHASER,           "Chaser",      P::Combat,          1,    118000,    4, E | B | F);
    row(Model::VIKING,           "Viking",      P::Combat,          2,  18430700,    4, E | B | F);
    row(Model::PANGOLINMK2,      "PangolinMK2", P::Multipurpose,    1,    767200,    7, E | B | M | F);
    row(Model::VALKIRIA,         "Valkyrie",    P::Combat,          2,  19600930,    3, E | B | F);
    row(Model::BURAN,            "Buran",       P::Freighter,       2,   2970450,    9, E | M);
    row(Model::SARF_SCOUT,       "sarffScout",  P::Combat,          1,  10902560,    6, None);
    row(Model::PHASIS,           "Phasis",      P::Explorer,        2,  51630970,    2, E | X);
    row(Model::PHOENIX,          "Phoenix",     P::Multipurpose,    1,    552990,    6, E | B | X | F);
    row(Model::KRAKEN,           "Kraken",      P::Combat,          3, 124597330,    3, E | M | F);
    row(Model::GLADIATOR,        "Gladiator",   P::Combat,          2,  30190240,    3, E | B | F);
    row(Model::THERION,          "Therion",     P::Combat,          2,  30490500,    3, E | B | F);
    row(Model::PILGRIM,          "Pilgrim",     P::Multipurpose,    2,  46570800,    3, E | X);
    // By the price rule of GetEqualShip(), this ship is matched with battle models between about
    // 275.7 and 511.9 million: Hyperion, Nemesis, Discordia and itself. Changing a price in this
    // table can therefore change who meets whom, not just what a shipyard asks.
    row(Model::TITAN,            "Titan",       P::Combat,          5, 393800500,    1, E | B);
    row(Model::DISCORDIA,        "Discordia",   P::Combat,          5, 292190560,    1, E | B);
    row(Model::VERTEX_F,         "VertexF",     P::Combat,          1,     90000,    8, None);
    row(Model::GRINDER,          "Grinder",     P::Freighter,       4, 215060890,    1, E | B | M);
    row(Model::DELVER,           "Delver",      P::Freighter,       2,  29450900,    4, E | M);
    // The weight of 0 keeps this model out of random draws: it adds nothing to the sum and takes
    // nothing off the draw. PickByWeight() falls back to the last model of its list, so a model
    // like this should not be the last one for sale; here Keeper follows it.
    row(Model::VALKIRIA_PIRATES, "MValkyrie",   P::Combat,          2,  22500800,    0, E);
    row(Model::KEEPER,           "Keeper",      P::Freighter,       2,  35700450,    4, E | M);
    // GetEqualShip() looks for prices between 406 and 754 million here, and the dearest battle
    // model, Titan, costs 393.8 million. The result is null, so a caller has to be ready for that;
    // the cheap fighters at 16200 have no match either.
    row(Model::SARF_GIANT,       "SarffGiant",  P::Combat,          5, 580000000,    1, None);
    // clang-format on
}

// Fills in the base figures of flight and defence. Hull, rating, shields and mass are all plain
// integers side by side, so two swapped columns would compile without a warning. A model without a
// row would keep the defaults of ShipType, such as a hull of 1.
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
    row(Model::ION,               110,     20,      53,   25,    5,   220,     1.7);
    row(Model::ATOM,              162,     35,      78,   35,    4,   220,     1.6);
    row(Model::VERTEX,            126,     35,     137,   50,    4,   315,     1.5);
    row(Model::HAWK,              270,     42,     131,  260,    4,   251,       2);
    row(Model::KLA6,              216,     35,      92,  180,    5,   286,     1.6);
    row(Model::FALCON,            378,     52,     152,  280,    4,   254,     1.5);
    row(Model::KLA8M,             468,     65,     294,  350,    2,   234,     1.3);
    // A manoeuvrability of 0 is the bottom of the scale and a real value here, not a mark for a
    // missing figure. Code that divides by it or tests it for being set would go wrong on this
    // model.
    row(Model::KLA9,              864,     65,     110,  850,    0,   131,     1.2);
    row(Model::WASP,              288,     55,     293,  230,    5,   215,       2);
    row(Model::SCORPION,          405,     70,     271,  250,    4,   265,     1.5);
    row(Model::MANTIS,            666,     70,     516,  900,    2,   198,     1.4);
    row(Model::CARDINAL,          945,     65,     362,  400,    1,   183,    1.35);
    row(Model::AVANT,             396,     55,     262,  320,    3,   245,     1.3);
    row(Model::ZEUS,              414,     70,     244,  250,    3,   316,     1.3);
    row(Model::GOLIATH,           720,     70,     703, 1100,    1,   202,     1.2);
    row(Model::SPECTER,           360,     60,     260,  260,    3,   260,     1.7);
    row(Model::OVERSEER,          486,     55,     186,  400,    5,   308,     1.3);
    row(Model::PORTER,            612,     54,      99,  350,    2,   182,     1.2);
    row(Model::HYPERION,         6800,     80,    3700, 3200,    0,   130,       2);
    row(Model::ROGUE,             110,     20,      60,   25,    8,   370,     1.3);
    row(Model::THORN,             150,     25,      65,   26,    5,   320,     1.3);
    // The 0 for shields goes with the empty shield key in SetCoreModules(): this model has neither
    // base shields nor a default generator. The two tables have to agree, as nothing compares
    // them.
    row(Model::ANGLER_B,          220,     20,       0,   48,    8,   370,     1.3);
    row(Model::ANGLER_MOTHER,    3266,     50,       0, 2000,    3,   290,     1.3);
    row(Model::AUTOMATON,        1400,     60,    1500, 1400,    8,   350,       3);
    row(Model::NEMESIS,          1400,     50,     700, 1400,    2,   250,    1.45);
    row(Model::CHASER,             72,     30,     104,   50,    8,   398,     1.3);
    row(Model::VIKING,            540,     60,     133,  480,    4,   214,     1.3);
    row(Model::PANGOLINMK2,       216,     35,     125,  210,    3,   200,     1.5);
    row(Model::VALKIRIA,          504,     65,     162,  400,    4,   235,     1.3);
    row(Model::BURAN,             486,     45,      99,  180,    2,   202,     1.2);
    // At 9 this model is at the top of the manoeuvrability scale, and its cooling of 4 is matched
    // only by SarffGiant. A higher first figure would leave the range that ShipType states.
    row(Model::SARF_SCOUT,        420,     45,     450,  290,    9,   402,       4);
    row(Model::PHASIS,            320,     40,     260,  270,    2,   210,     1.5);
    row(Model::PHOENIX,           216,     40,      93,  170,    5,   283,     1.4);
    row(Model::KRAKEN,           1044,     75,      99, 1200,    1,   179,    1.25);
    row(Model::GLADIATOR,         540,     65,     208,  680,    4,   204,     1.3);
    row(Model::THERION,           630,     60,     186,  580,    2,   171,     1.3);
    row(Model::PILGRIM,           400,     55,     233,  290,    2,   308,    1.45);
    row(Model::TITAN,            5400,     75,    3850, 3000,    1,   145,       2);
    row(Model::DISCORDIA,        5200,     65,    4250, 2950,    0,   135,       2);
    // The same figures as Vertex, but held separately: a change to one row does not reach the
    // other. What sets the two apart comes from the later tables, with better core modules, mixed
    // guns and a shield booster.
    row(Model::VERTEX_F,          126,     35,     137,   50,    4,   315,     1.5);
    row(Model::GRINDER,          1500,     80,     300, 2100,    1,   200,    1.45);
    row(Model::DELVER,            750,     45,     110,  400,    1,   210,     1.4);
    // The tougher sister of Valkyrie, with a hull of 650 against 504 and a rating of 70 against
    // 65. It has its own row in each table that needs one and inherits nothing, so a new figure
    // for Valkyrie has to be repeated here if it is meant for both.
    row(Model::VALKIRIA_PIRATES,  650,     70,     162,  390,    4,   245,     1.3);
    row(Model::KEEPER,            792,     63,     122,  400,    2,   238,     1.2);
    row(Model::SARF_GIANT,       6400,     80,    8850, 2500,    9,   370,       4);
    // clang-format on
}

/// Slots of each size class, from 1 up. Saved ships store their modules by position, so these must never change.
void SetSlots() {
    using Counts = std::initializer_list<int>;
    // The braced lists live only as long as the call, but assigning them copies the numbers into
    // the model's vectors. The length of a list is kept as it is written, trailing zeros included,
    // so readers have to go by size() and not expect a fixed number of classes.
    const auto row = [](const ShipType* name, Counts weapons, Counts external, Counts optional, Counts military) {
        ShipType& model = Edit(name);
        model.weapons = weapons;
        model.external = external;
        model.optional = optional;
        model.optionalMilitary = military;
    };
    // clang-format off
    //                       weapons          external   optional                  military
    row(Model::ION,              {2, 0, 0},       {2, 0, 0}, {5, 2, 0, 0, 0, 0},       {});
    // Read by position: two weapon slots of class 1, one of class 2 and none of class 3. The
    // optional list {4, 1, 2, 0, 0, 0} gives seven slots, four of them of class 1.
    row(Model::ATOM,             {2, 1, 0},       {2, 0, 0}, {4, 1, 2, 0, 0, 0},       {});
    row(Model::VERTEX,           {2, 2, 0},       {2, 0, 0}, {4, 1, 2, 0, 0, 0},       {0, 0, 1, 0, 0, 0});
    row(Model::HAWK,             {0, 2, 1},       {4, 0, 0}, {3, 2, 2, 2, 0, 0},       {});
    row(Model::KLA6,             {2, 2, 0},       {2, 0, 0}, {3, 3, 0, 3, 0, 0},       {});
    row(Model::FALCON,           {4, 2, 0},       {4, 0, 0}, {2, 2, 3, 0, 1, 1},       {});
    row(Model::KLA8M,            {0, 2, 3},       {4, 0, 0}, {2, 1, 2, 1, 2, 3},       {});
    // Eight entries instead of six, because this hull has optional slots up to class 8. They add
    // up to twelve: 2 + 1 + 2 + 2 + 1 + 1 + 1 + 2. The length differs from row to row, so a slot's
    // class must come from its index and never from its distance to the end.
    row(Model::KLA9,             {2, 3, 0},       {4, 0, 0}, {2, 1, 2, 2, 1, 1, 1, 2}, {});
    row(Model::WASP,             {0, 0, 2},       {4, 0, 0}, {5, 1, 0, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0});
    // A military list of zeros adds no slots, just like the empty list of other rows; only the
    // length of the stored vector differs. A check for military slots must sum the entries, since
    // empty() would be false here.
    row(Model::SCORPION,         {0, 4, 0, 1},    {6, 0, 0}, {3, 1, 0, 2, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    row(Model::MANTIS,           {0, 2, 1, 3},    {8, 0, 0}, {2, 0, 1, 2, 2, 2, 3, 0}, {0, 0, 0, 0, 2, 0});
    row(Model::CARDINAL,         {2, 2, 3, 1},    {8, 0, 0}, {2, 1, 0, 3, 3, 3, 1, 0}, {0, 0, 0, 0, 1, 0});
    row(Model::AVANT,            {0, 2, 3},       {4, 0, 0}, {1, 1, 2, 1, 2, 2},       {0, 0, 0, 0, 1, 0});
    row(Model::ZEUS,             {2, 0, 2, 1},    {6, 0, 0}, {1, 2, 1, 1, 1, 0},       {});
    row(Model::GOLIATH,          {0, 4, 2, 1},    {8, 0, 0}, {1, 0, 1, 1, 2, 3, 0, 2}, {0, 0, 0, 0, 2, 0});
    row(Model::SPECTER,          {0, 2, 2},       {4, 0, 0}, {1, 1, 3, 0, 3, 1},       {0, 0, 0, 0, 0, 0});
    row(Model::OVERSEER,         {0, 2, 2},       {4, 0, 0}, {1, 2, 2, 2, 0, 1, 1},    {0, 0, 0, 0, 0, 0});
    row(Model::PORTER,           {4, 0, 0},       {4, 0, 0}, {1, 1, 2, 0, 3, 3, 0},    {0, 0, 0, 0, 0, 0});
    row(Model::HYPERION,         {0, 2, 5, 3},    {8, 0, 0}, {1, 0, 1, 1, 2, 1, 0, 8}, {0, 0, 0, 0, 4, 0});
    // Two weapon slots, two optional ones and nothing external. The default fit leaves the
    // optional slots free, so both are still there for whoever refits the ship.
    row(Model::ROGUE,            {0, 2, 0},       {0, 0, 0}, {0, 2, 0, 0, 0, 0},       {});
    row(Model::THORN,            {0, 2, 0},       {0, 0, 0}, {0, 2, 0, 0, 0, 0},       {});
    row(Model::ANGLER_B,         {0, 1, 0},       {0, 0, 0}, {0, 2, 0, 0, 0, 0},       {});
    row(Model::ANGLER_MOTHER,    {0, 0, 0, 1},    {0, 0, 0}, {1, 2, 2, 3, 2, 2, 1, 0}, {0, 0, 0, 0, 0, 0});
    // The only row with military slots in three classes, two each in 4, 5 and 6, which makes six.
    row(Model::AUTOMATON,        {0, 0, 2, 2},    {0, 0, 0}, {1, 0, 1, 1, 2, 3, 0, 2}, {0, 0, 0, 2, 2, 2});
    row(Model::NEMESIS,          {0, 0, 2, 2},    {6, 0, 0}, {1, 0, 1, 1, 2, 3, 0, 0}, {0, 0, 0, 0, 1, 0});
    row(Model::CHASER,           {2, 1, 0},       {1, 0, 0}, {4, 2, 1, 0, 0, 0},       {});
    row(Model::VIKING,           {0, 2, 2},       {4, 0, 0}, {1, 2, 1, 1, 2, 0},       {0, 0, 0, 2, 0, 0});
    row(Model::PANGOLINMK2,      {0, 5, 0},       {2, 0, 0}, {2, 2, 2, 4, 0, 0},       {});
    row(Model::VALKIRIA,         {3, 1, 2},       {4, 0, 0}, {1, 2, 0, 1, 1, 1},       {0, 0, 0, 3, 0, 0});
    row(Model::BURAN,            {2, 2, 0},       {3, 0, 0}, {2, 2, 1, 1, 2, 0},       {});
    row(Model::SARF_SCOUT,       {0, 0, 0, 2},    {4, 0, 0}, {5, 1, 0, 1, 2, 0, 0, 0}, {0, 0, 0, 0, 1, 0});
    row(Model::PHASIS,           {2, 2, 0},       {4, 0, 0}, {1, 1, 2, 0, 2, 0},       {0, 0, 0, 0, 0, 0});
    row(Model::PHOENIX,          {2, 2, 0},       {4, 0, 0}, {2, 1, 3, 0, 0, 0},       {});
    row(Model::KRAKEN,           {2, 3, 4},       {8, 0, 0}, {1, 1, 2, 2, 3, 1, 1, 1}, {});
    row(Model::GLADIATOR,        {3, 3, 1},       {4, 0, 0}, {1, 2, 2, 3, 0, 2},       {0, 0, 0, 3, 0, 0});
    row(Model::THERION,          {2, 4, 1},       {4, 0, 0}, {1, 2, 0, 0, 1, 2},       {0, 0, 0, 3, 0, 0});
    row(Model::PILGRIM,          {0, 2, 2, 0},    {4, 0, 0}, {1, 2, 1, 1, 3, 1, 0, 0}, {0, 0, 0, 0, 0, 0});
    // The fifth weapon entry opens a slot of class 5, which just this model and SarffGiant have.
    // Code that walks the weapon classes must not stop at four.
    row(Model::TITAN,            {0, 1, 2, 4, 1}, {8, 0, 0}, {1, 0, 1, 2, 1, 0, 0, 5}, {0, 0, 0, 0, 6, 0});
    row(Model::DISCORDIA,        {1, 2, 2, 2},    {8, 0, 0}, {1, 0, 1, 1, 1, 3, 1, 4}, {0, 0, 0, 1, 3, 0});
    row(Model::VERTEX_F,         {2, 2, 0},       {2, 0, 0}, {4, 1, 2, 0, 0, 0},       {0, 0, 1, 0, 0, 0});
    row(Model::GRINDER,          {0, 0, 3, 3},    {6, 0, 0}, {1, 1, 0, 0, 5, 2, 2, 2}, {0, 0, 0, 0, 0, 0});
    row(Model::DELVER,           {3, 2, 0},       {4, 0, 0}, {1, 1, 2, 1, 4, 3, 0},    {0, 0, 0, 0, 0, 0});
    row(Model::VALKIRIA_PIRATES, {2, 1, 3},       {2, 0, 0}, {1, 2, 0, 1, 1, 1},       {0, 0, 0, 3, 0, 0});
    row(Model::KEEPER,           {5, 1, 0},       {4, 0, 0}, {1, 1, 0, 1, 2, 2, 2, 0}, {});
    // Five weapon slots in all, four of class 4 and one of class 5, and eight optional slots that
    // are all of class 8. The seven guns of the default fit cannot all find a place here.
    row(Model::SARF_GIANT,       {0, 0, 0, 4, 1}, {0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 8}, {0, 0, 0, 0, 0, 0});
    // clang-format on
}

/// The row of that kind with the key; null for the empty key.
template <class Row>
const Row* Keyed(std::string_view key) {
    // Rows use the empty key on purpose for a ship without shields or without room for a hangar.
    // In the other columns it would give a null default module.
    if (key.empty()) return nullptr;
    // The key alone is not enough: 2E, for instance, is used for plants, thrusters, drives and
    // more. The category of the requested row type picks the right table, and so makes the
    // conversion at the end fit the row that was found.
    const BaseModule* row = BaseModule::Find(Row::Category->_typeName, key);
    // A misspelt key stops the building of the models at once. Passing null on would instead look
    // like a ship that was meant to have no such module, and show up only when someone flies it.
    if (!row) throw std::logic_error("A ship model names an unknown module");
    return row->as<Row>();
}

/// The default core modules, whose classes are also the limits of their slots, and the largest fighter hangar.
void SetCoreModules() {
    using Key = const char*;
    // All the columns are keys of the same type and look alike, so an extra or missing entry in
    // the middle shifts the rest. The compiler notices just the wrong number of arguments, and
    // Keyed() only a key that its category lacks; a swapped pair such as plant and thrusters may
    // pass both.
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
        // This is a limit and not a fitted module. A hangar that the ship carries from the start
        // has to be in SetDefaultFits() as well.
        model.maxFighterHangar = Keyed<FighterHangar>(hangar);
        // This and the next four lines read through the default modules, so plant, thrusters,
        // distributor, drive and tank must have a key in each row. Because the limits follow the
        // defaults, giving a model a larger default also lets its owner fit larger ones.
        model.maxPowerPlant = model.defaultPowerPlant->mClass;
        model.maxThrusters = model.defaultThrusters->mClass;
        model.maxPowerDistributor = model.defaultPowerDistributor->mClass;
        model.maxDSD = model.defaultDSD->mClass;
        model.maxTank = model.defaultTank->mClass;
    };
    // clang-format off
    //                       hull        plant  thr.  dist.  drive  air   tank  sens.  shld.  hangar
    row(Model::ION,              "Light",    "2E",  "2E", "1E",  "2E",  "1E", "1C", "2E",  "2E",  "");
    row(Model::ATOM,             "Light",    "3E",  "3E", "2E",  "3E",  "1E", "3C", "3E",  "3E",  "");
    row(Model::VERTEX,           "Light",    "3E",  "3E", "3E",  "3E",  "2E", "2C", "3E",  "3E",  "");
    row(Model::HAWK,             "Light",    "4E",  "4E", "4E",  "5E",  "3E", "5C", "3E",  "4E",  "");
    row(Model::KLA6,             "Light",    "4E",  "4E", "3E",  "4E",  "3E", "4C", "3E",  "4E",  "");
    row(Model::FALCON,           "Light",    "5E",  "5E", "4E",  "5E",  "4E", "5C", "5E",  "5E",  "");
    row(Model::KLA8M,            "Light",    "7E",  "6E", "7E",  "5E",  "4E", "5C", "6E",  "6E",  "");
    row(Model::KLA9,             "Light",    "6E",  "7E", "6E",  "6E",  "5E", "6C", "4E",  "6E",  "6E");
    row(Model::WASP,             "Light",    "4E",  "5E", "5E",  "4E",  "3E", "3C", "4E",  "5E",  "");
    row(Model::SCORPION,         "Light",    "6E",  "5E", "6E",  "4E",  "4E", "3C", "4E",  "4E",  "");
    row(Model::MANTIS,           "Light",    "8E",  "7E", "8E",  "6E",  "5E", "5C", "8E",  "7E",  "6E");
    row(Model::CARDINAL,         "Light",    "8E",  "7E", "8E",  "6E",  "5E", "5C", "8E",  "6E",  "6E");
    row(Model::AVANT,            "Light",    "7E",  "6E", "7E",  "5E",  "4E", "5C", "6E",  "6E",  "5E");
    row(Model::ZEUS,             "Light",    "6E",  "5E", "6E",  "4E",  "4E", "3C", "4E",  "5E",  "");
    row(Model::GOLIATH,          "Light",    "8E",  "8D", "7D",  "7D",  "5D", "6C", "7D",  "8D",  "6E");
    row(Model::SPECTER,          "Light",    "7E",  "6E", "7E",  "5E",  "4E", "5C", "6E",  "6E",  "");
    row(Model::OVERSEER,         "Light",    "6E",  "6E", "6E",  "5E",  "5E", "4C", "5E",  "6E",  "");
    row(Model::PORTER,           "Light",    "4E",  "5E", "3E",  "5E",  "4E", "5C", "3E",  "4E",  "");
    // The hangar key allows a hangar, yet the default fit of this ship has none: a new one comes
    // with racks and a scanner, and the hangar is left for the owner to add.
    row(Model::HYPERION,         "Light",    "9E",  "8E", "8E",  "8E",  "6E", "6C", "9E",  "8D",  "7E");
    row(Model::ROGUE,            "Light",    "2E",  "2E", "2D",  "2E",  "1E", "1C", "2D",  "2B",  "");
    row(Model::THORN,            "Light",    "2E",  "2E", "2D",  "2E",  "1E", "1C", "2D",  "2B",  "");
    // Shields and hangar are both empty, so both pointers become null. Readers of defaultShields
    // have to test it, as a ship without a generator is a normal case here.
    row(Model::ANGLER_B,         "Light",    "2E",  "2E", "2D",  "2E",  "1E", "1C", "2D",  "",    "");
    row(Model::ANGLER_MOTHER,    "Light",    "8D",  "7B", "8E",  "6E",  "5E", "5C", "8E",  "",    "7E");
    // The drive is small for a ship of this size, and the row first derives maxDSD from it. The
    // statement after the table then raises the limit to 7, so it has to stay behind the rows;
    // placed before them, it would be overwritten.
    row(Model::AUTOMATON,        "Light",    "8A",  "8A", "8A",  "2D",  "5D", "6C", "7D",  "8B",  "");
    row(Model::NEMESIS,          "Light",    "8E",  "8E", "8E",  "8E",  "5D", "6C", "8E",  "6E",  "5E");
    row(Model::CHASER,           "Light",    "3E",  "3E", "2E",  "3E",  "1E", "2C", "2E",  "3E",  "");
    row(Model::VIKING,           "Light",    "6E",  "6E", "6E",  "5E",  "5E", "4C", "4E",  "5E",  "");
    row(Model::PANGOLINMK2,      "Light",    "4E",  "4E", "3E",  "4E",  "3E", "4C", "3E",  "4E",  "");
    row(Model::VALKIRIA,         "Light",    "6E",  "6E", "6E",  "5E",  "5E", "4C", "4E",  "5E",  "");
    row(Model::BURAN,            "Light",    "4E",  "4E", "3E",  "4E",  "1E", "4C", "2E",  "3E",  "");
    row(Model::SARF_SCOUT,       "Light",    "5A",  "5E", "5A",  "5A",  "3E", "3C", "4E",  "5A",  "");
    row(Model::PHASIS,           "Light",    "6E",  "5E", "6E",  "5E",  "4E", "5C", "6E",  "3E",  "");
    row(Model::PHOENIX,          "Light",    "4E",  "4E", "3E",  "4E",  "2E", "4C", "2E",  "3E",  "");
    row(Model::KRAKEN,           "Light",    "8E",  "7E", "6E",  "6E",  "5E", "6C", "4E",  "6E",  "6E");
    row(Model::GLADIATOR,        "Light",    "6E",  "6E", "6E",  "5E",  "5E", "4C", "4E",  "6E",  "");
    row(Model::THERION,          "Light",    "6E",  "6E", "7E",  "5E",  "5E", "4C", "5E",  "6E",  "");
    row(Model::PILGRIM,          "Light",    "5E",  "6E", "5E",  "5E",  "6E", "5C", "4E",  "5E",  "");
    row(Model::TITAN,            "Light",    "9E",  "8E", "8E",  "8E",  "6E", "7C", "9E",  "8D",  "7E");
    row(Model::DISCORDIA,        "Light",    "9E",  "8E", "8E",  "8E",  "6E", "6C", "8E",  "8D",  "8C");
    // The slots are those of Vertex, but several of the modules are not: 3A in place of 3E for
    // plant and distributor, for example. Where the class stays the same, the limits derived from
    // it do too.
    row(Model::VERTEX_F,         "Light",    "3A",  "3D", "3A",  "3D",  "2D", "2C", "3D",  "3B",  "");
    row(Model::GRINDER,          "Light",    "8E",  "8E", "8E",  "8E",  "6D", "6C", "8E",  "8E",  "7E");
    row(Model::DELVER,           "Light",    "5E",  "5E", "4E",  "5E",  "4E", "5C", "4E",  "4E",  "");
    row(Model::VALKIRIA_PIRATES, "Light",    "6E",  "6E", "6E",  "5E",  "5E", "4C", "4E",  "5E",  "");
    row(Model::KEEPER,           "Light",    "5E",  "5D", "4E",  "5D",  "3E", "5C", "3E",  "4E",  "");
    // The only model that does not start with the Light hull. The key is looked up among the hulls
    // like any other, so it has to match a row there exactly.
    row(Model::SARF_GIANT,       "Military", "9A",  "8A", "8A",  "8A",  "6D", "7C", "9D",  "8A",  "7E");
    // clang-format on
    Edit(Model::AUTOMATON).maxDSD = 7;
}

/// Modules are fitted in list order. One that finds no slot is left out, but still counts in the ship's value.
void SetDefaultFits() {
    // Builds the optional modules in two steps, cargo racks first and the others after them, while
    // weapons are taken as one list. The order decides who gets a slot when there are too few, so
    // moving a module between the two columns can change the fit.
    const auto row = [](const ShipType* name, std::initializer_list<int> rackSizes, const Model::Fit& others,
                        const Model::Fit& weapons) {
        ShipType& model = Edit(name);
        // A size of 3 becomes the key 3D, so each default rack is of that grade, and a size
        // without such a row throws in Keyed(). The modules are appended and not assigned: a
        // second run would double each list, which the early return in ShipType::Init() prevents.
        for (const int size : rackSizes) model.optionalDefault.push_back(Keyed<CargoRack>(std::to_string(size) + "D"));
        model.optionalDefault.insert(model.optionalDefault.end(), others.begin(), others.end());
        model.weaponsDefault = weapons;
    };
    const auto two = [](const BaseModule* weapon) { return Model::Fit{weapon, weapon}; };
    // The module pointers are copied here, at the time of the call. The module catalogue must
    // already be built, or the fits would be filled with null pointers that no check in this
    // function catches.
    const BaseModule* scanner = PlanetScanner::D;
    const Model::Fit lasers = two(PulseLaserWeapon::FirstD);
    const Model::Fit mixedGuns = {LaserWeapon::FirstD, LaserWeapon::FirstD, CanonWeapon::SecondD, CanonWeapon::SecondD};
    // Three guns of one kind followed by four of another make seven, for a model with five weapon
    // slots. As the fitting goes in list order, the first kind is served first, and at least two
    // guns stay out of the ship while their price is still part of its value.
    Model::Fit homingGuns(3, ZenLaserWeapon::ThirdE);
    homingGuns.insert(homingGuns.end(), 4, ZenLaserWeapon::FourD);
    const BaseModule* hangar7 = FighterHangar::FighterHangarSeven;
    const BaseModule* hangar8 = FighterHangar::FighterHangarEight;
    const BaseModule* cells3 = ShieldCellBank::ThirdD;
    const BaseModule* cells5 = ShieldCellBank::FiveA;
    // clang-format off
    //                       cargo racks         then                         weapons
    row(Model::ION,              {1},                {scanner},                   lasers);
    row(Model::ATOM,             {2, 1},             {scanner},                   lasers);
    row(Model::VERTEX,           {2},                {scanner},                   lasers);
    row(Model::HAWK,             {3, 2},             {scanner},                   lasers);
    row(Model::KLA6,             {3, 3, 2},          {scanner},                   lasers);
    row(Model::FALCON,           {5, 2, 1},          {scanner},                   lasers);
    row(Model::KLA8M,            {5, 5, 4},          {scanner},                   lasers);
    // Six racks and a scanner take seven of the twelve optional slots, if each of them finds one.
    // Racks are listed from large to small, so that the big ones choose before smaller modules can
    // take their slots.
    row(Model::KLA9,             {7, 7, 6, 4, 3, 2}, {scanner},                   lasers);
    row(Model::WASP,             {3},                {scanner},                   lasers);
    row(Model::SCORPION,         {4, 3},             {scanner},                   lasers);
    row(Model::MANTIS,           {6, 3, 2},          {scanner},                   lasers);
    row(Model::CARDINAL,         {5, 4, 1},          {scanner},                   lasers);
    row(Model::AVANT,            {5, 5, 4},          {scanner},                   lasers);
    row(Model::ZEUS,             {4, 2},             {scanner},                   lasers);
    row(Model::GOLIATH,          {7, 5, 2},          {scanner},                   lasers);
    row(Model::SPECTER,          {5, 5, 5},          {scanner},                   lasers);
    row(Model::OVERSEER,         {5, 3},             {scanner},                   lasers);
    // An empty second list leaves out the planet scanner, so this freighter starts with racks
    // alone. This is a choice for each row; nothing adds a scanner later in this table.
    row(Model::PORTER,           {5, 5, 3},          {},                          lasers);
    row(Model::HYPERION,         {8, 5, 2},          {scanner},                   lasers);
    row(Model::ROGUE,            {},                 {},                          two(PulseLaserWeapon::SecondD));
    row(Model::THORN,            {},                 {},                          two(CanonWeapon::SecondD));
    row(Model::ANGLER_B,         {2},                {},                          {HookWeapon::SecondD});
    // The rack is in the second column on purpose of order: listed there, it comes after the
    // hangar. In the first column it would be fitted before the hangar and could take a slot that
    // the hangar needs.
    row(Model::ANGLER_MOTHER,    {},                 {hangar7, CargoRack::FourD}, {HookWeapon::FourD});
    row(Model::AUTOMATON,        {},                 {cells5, CargoRack::FourD},  two(GaussWeapon::FourD));
    row(Model::NEMESIS,          {4},                {scanner},                   lasers);
    row(Model::CHASER,           {1},                {},                          lasers);
    row(Model::VIKING,           {4},                {},                          lasers);
    row(Model::PANGOLINMK2,      {3, 3, 2},          {scanner},                   lasers);
    row(Model::VALKIRIA,         {4},                {},                          lasers);
    row(Model::BURAN,            {4, 4},             {},                          lasers);
    // Two guns for the two class 4 slots in SetSlots(), the only weapon slots of this model. The
    // helper repeats the same module pointer, which is fine because the rows are shared and hold
    // no state of a single ship.
    row(Model::SARF_SCOUT,       {3},                {},                          two(LaserWeapon::FourD));
    row(Model::PHASIS,           {5},                {scanner},                   lasers);
    row(Model::PHOENIX,          {3, 2},             {scanner},                   lasers);
    row(Model::KRAKEN,           {7, 7, 6, 4, 3, 2}, {scanner},                   lasers);
    row(Model::GLADIATOR,        {4},                {},                          lasers);
    row(Model::THERION,          {4},                {},                          lasers);
    row(Model::PILGRIM,          {4},                {scanner},                   lasers);
    row(Model::TITAN,            {8, 5, 2},          {scanner},                   {TitanLanceWeapon::FiveD});
    // The 8D rack is fitted before the hangar, yet there are four optional slots of class 8, so
    // the rack does not use up the last one. With fewer large slots the hangar would have to move
    // ahead of the racks.
    row(Model::DISCORDIA,        {8, 5, 2},          {scanner, hangar8},          two(PulseLaserWeapon::ThirdD));
    // Four guns for four weapon slots, two of class 1 and two of class 2. The small lasers come
    // first in the list and the cannons last, so the fit has to leave the larger slots to the
    // cannons. The statement after the table adds the shield booster, the only external module in
    // these fits.
    row(Model::VERTEX_F,         {2},                {scanner, cells3},           mixedGuns);
    row(Model::GRINDER,          {8, 5},             {scanner},                   lasers);
    row(Model::DELVER,           {5, 5, 3},          {},                          lasers);
    row(Model::VALKIRIA_PIRATES, {4},                {},                          lasers);
    row(Model::KEEPER,           {7, 5, 4},          {},                          lasers);
    row(Model::SARF_GIANT,       {8},                {},                          homingGuns);
    // clang-format on
    Edit(Model::VERTEX_F).externalDefault = {ShieldsBooster::BoosterA};
}

// Sets sprites, paints and braking flames. It has to run before SetAfterburners(), which picks the
// flame's colour by comparing the sprite chosen here.
void SetLooks() {
    // The palettes must be filled before the rows below, since each row copies its palette into
    // the model. Filled afterwards, or changed later, they would not reach the models.
    Model::commonColors = {0xFF669900, 0xFF336666, 0xFF66CCCC, 0xFF666699, 0xFF33CCFF,
                           0xFFCC3333, 0xFFCC9966, 0xFFF5E81A, 0xFF555555, 0xFF222222};
    Model::darkColors = {0xFF333333, 0xFF222222, 0xFF001F33, 0xFF392222};
    // With one entry, a choice from this palette can only ever give the same colour; the list form
    // lets these models go through the same code as the others.
    Model::anglerColors = {0xFF73963D};

    // The flame is passed as a C string, so a ship without one uses an empty literal; a null
    // pointer must not be given, as std::string cannot be assigned from it.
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
    const char* blue = Model::enginesFrontSpriteBlue;
    const char* fire = Model::enginesFrontSpriteFire;
    // clang-format off
    //                       sprite              paints           flame  scale      x      y       tilt  trails
    row(Model::ION,              "ship_ion",         Model::commonColors, blue,    0.7,   0.4,  -0.4,   kPi / 6,      0);
    // The shifts are fractions of half the sprite: on one 100 pixels wide and 80 high, 0.43 and
    // -0.44 mean 21.5 and -17.6 pixels. Being relative, they survive a resized image but not one
    // with a different outline. The tilt of kPi / 16 is about 11 degrees.
    row(Model::ATOM,             "ship_atom",        Model::commonColors, blue,    0.6,  0.43, -0.44,  kPi / 16,      0);
    row(Model::VERTEX,           "ship_vertex",      Model::commonColors, blue,    0.6,  0.78,  0.19, -kPi / 16,      0);
    row(Model::HAWK,             "ship_hawk",        Model::commonColors, blue,   0.65,  0.31,  -0.6,         0,      0);
    row(Model::KLA6,             "ship_kla6",        Model::commonColors, fire,    0.9,  0.43, -0.29,         0,      0);
    row(Model::FALCON,           "ship_falcon",      Model::commonColors, blue,    0.9,   0.6, -0.45,  kPi / 10,      0);
    row(Model::KLA8M,            "ship_avant",       Model::commonColors, fire,   0.65,   0.4,  -0.6,         0,      0);
    row(Model::KLA9,             "ship_kla9",        Model::commonColors, fire,    0.9,   0.6,  0.15,         0,      0);
    row(Model::WASP,             "ship_wasp",        Model::commonColors, blue,    0.8,  0.44, -0.55,         0,      0);
    row(Model::SCORPION,         "ship_scorpion",    Model::commonColors, blue,    0.7,  0.59,  0.01,  kPi / 14,      0);
    // Sprite names do not follow the model names. This model uses ship_corvete, while ship_mantis
    // belongs to Therion and ship_cardinal to Pilgrim. Take the image from spriteName and never
    // build it from the key.
    row(Model::MANTIS,           "ship_corvete",     Model::darkColors,   blue,      1,   0.5,  0.07,         0,      0);
    row(Model::CARDINAL,         "ship_anaconda",    Model::commonColors, blue,    0.9,  0.22,  -0.7,       0.3,      0);
    row(Model::AVANT,            "ship_kla8m",       Model::commonColors, fire,    0.9,  0.28, -0.66,         0,      0);
    row(Model::ZEUS,             "ship_zeus",        Model::commonColors, blue,    0.9,   0.6, -0.59,         0,      0);
    // The only row with a negative x shift; the others with a flame have a positive one.
    row(Model::GOLIATH,          "ship_cutter",      Model::commonColors, blue,    0.9, -0.25, -0.59,         0,      0);
    row(Model::SPECTER,          "ship_specter",     Model::commonColors, blue,    0.7,  0.47, -0.48,         0,      0);
    row(Model::OVERSEER,         "ship_overseer",    Model::commonColors, blue,    0.8,   0.4, -0.37,         0,      0);
    row(Model::PORTER,           "ship_porter",      Model::commonColors, blue,    0.8,  0.58, -0.28,  kPi / 16,      0);
    row(Model::HYPERION,         "ship_hyperion",    Model::darkColors,   blue,    1.2,   0.4, -0.55,         0,      0);
    // Without a flame, the scale, shifts and tilt are only neutral fillers. The flame's colour
    // also keeps its default, because this model is not for sale and SetAfterburners() skips it.
    row(Model::ROGUE,            "ship_rogue",       Model::commonColors, "",        1,     0,     0,         0,      0);
    row(Model::THORN,            "ship_thorn",       Model::commonColors, "",        1,     0,     0,         0,      0);
    row(Model::ANGLER_B,         "shipSwarmBaby",    Model::anglerColors, "",        1,     0,     0,         0,      0);
    row(Model::ANGLER_MOTHER,    "shipSwarmMother",  Model::anglerColors, "",        1,     0,     0,         0,      0);
    row(Model::AUTOMATON,        "shipGuardian",     Model::commonColors, "",        1,     0,     0,         0,      0);
    // Sets the rear trails at 0.45 of the half width, which is 45 pixels from the middle on a
    // sprite 200 wide, not 100. Grinder is the only other model that does this; the 0 elsewhere
    // selects the full half width and does not mean the centre.
    row(Model::NEMESIS,          "ship_Nemesis",     Model::commonColors, blue,    1.1,  0.54, -0.63,         0,   0.45);
    row(Model::CHASER,           "ship_chaser",      Model::commonColors, blue,    0.8,  0.54, -0.18,  kPi / 16,      0);
    row(Model::VIKING,           "ship_viking",      Model::darkColors,   fire,      1,  0.54, -0.18,  kPi / 16,      0);
    row(Model::PANGOLINMK2,      "ship_pangolinMK2", Model::commonColors, fire,   0.65,  0.54, -0.15,  kPi / 16,      0);
    row(Model::VALKIRIA,         "ship_valkiria",    Model::commonColors, blue,    0.7,  0.27, -0.26,  kPi / 16,      0);
    row(Model::BURAN,            "ship_buran",       Model::commonColors, blue,    0.8,   0.5, -0.55,         0,      0);
    row(Model::SARF_SCOUT,       "ship_sarffScout",  Model::commonColors, "",        1,     0,     0,         0,      0);
    row(Model::PHASIS,           "ship_phasis",      Model::commonColors, blue,    0.8,  0.48, -0.58,         0,      0);
    row(Model::PHOENIX,          "ship_scout",       Model::commonColors, blue,    0.6,  0.46,  -0.2,         0,      0);
    row(Model::KRAKEN,           "ship_kraken",      Model::commonColors, blue,      1,   0.5, -0.13,         0,      0);
    row(Model::GLADIATOR,        "ship_goliath",     Model::darkColors,   blue,    0.9,  0.55,  -0.5,  kPi / 10,      0);
    row(Model::THERION,          "ship_mantis",      Model::darkColors,   blue,      1,   0.5,  0.07,         0,      0);
    row(Model::PILGRIM,          "ship_cardinal",    Model::commonColors, blue,    0.9,   0.4, -0.75,         0,      0);
    row(Model::TITAN,            "ship_titan",       Model::darkColors,   blue,    1.2,  0.59,   0.1,         0,      0);
    row(Model::DISCORDIA,        "ship_discordia",   Model::darkColors,   blue,    1.2,  0.63, -0.33,         0,      0);
    // Looks exactly like Vertex, down to the flame, so a player cannot tell the two apart by the
    // sprite. A new image or a moved flame has to be entered in both rows.
    row(Model::VERTEX_F,         "ship_vertex",      Model::commonColors, blue,    0.6,  0.78,  0.19, -kPi / 16,      0);
    row(Model::GRINDER,          "ship_grinder",     Model::commonColors, blue,    1.1,   0.5, -0.63,  kPi / 16,   0.45);
    row(Model::DELVER,           "ship_delver",      Model::commonColors, blue,    0.8,  0.58, -0.28,  kPi / 16,      0);
    row(Model::VALKIRIA_PIRATES, "ship_valkiria",    Model::commonColors, blue,    0.7,  0.27, -0.26,  kPi / 16,      0);
    row(Model::KEEPER,           "ship_keeper",      Model::commonColors, fire,    0.9,   0.7,  -0.3,         0,      0);
    row(Model::SARF_GIANT,       "ship_sarffGiant",  Model::darkColors,   "",        1,     0,     0,         0,      0);
    // clang-format on
}

// Ties some models to one seller and a standing with it. The rest keep two null pointers, which
// GetAvailableShips() reads as sold by everyone, so leaving a row out opens a model to each
// shipyard. The factions and their levels must exist by now, as their pointers are copied.
void SetFactions() {
    const auto row = [](const ShipType* name, const FactionType* seller, const FactionLevel* standing) {
        Edit(name).fractionReq = seller;
        Edit(name).fractionReqLevel = standing;
    };
    // clang-format off
    //                       sold by                       from standing
    row(Model::SCORPION,         FactionType::StellarAlliance, FactionLevel::Level4);
    row(Model::SPECTER,          FactionType::Independent,     FactionLevel::Level3);
    row(Model::OVERSEER,         FactionType::GreatEmpire,     FactionLevel::Level3);
    row(Model::PORTER,           FactionType::TradeFederation, FactionLevel::Level3);
    row(Model::HYPERION,         FactionType::GreatEmpire,     FactionLevel::Level5);
    row(Model::NEMESIS,          FactionType::Independent,     FactionLevel::Level5);
    row(Model::VIKING,           FactionType::StellarAlliance, FactionLevel::Level3);
    row(Model::VALKIRIA,         FactionType::TradeFederation, FactionLevel::Level3);
    row(Model::PHASIS,           FactionType::Independent,     FactionLevel::Level4);
    row(Model::GLADIATOR,        FactionType::TradeFederation, FactionLevel::Level3);
    row(Model::THERION,          FactionType::StellarAlliance, FactionLevel::Level3);
    row(Model::TITAN,            FactionType::StellarAlliance, FactionLevel::Level5);
    row(Model::DISCORDIA,        FactionType::TradeFederation, FactionLevel::Level5);
    // With no chance in the random draws, this model reaches players through the pirates'
    // shipyards: GetAvailableShips() lists it only when asked for that faction.
    row(Model::VALKIRIA_PIRATES, FactionType::Pirates,         FactionLevel::Level2);
    // clang-format on
}

// Sets the traits that few models have, so that the main tables need no column for them. Each flag
// not named here stays at its default in ShipType.
void SetAbilities() {
    Edit(Model::HYPERION).MultiTargetFire = true;
    // With a range of 20, CalcJump() plans a jump of 60 as 60 / 5 / 20 = 0.6 of a full one. A
    // neutron charge adds nothing on top for this model, because its factor is also 5 and the
    // larger of the two is used.
    Edit(Model::NEMESIS).baseOvercharge = 5;
    // Here a neutron charge does help: it raises the factor from 3 to 5. Without it the model can
    // plan up to three times its range.
    Edit(Model::PHASIS).baseOvercharge = 3;
    Edit(Model::GRINDER).allowSeismicCharges = true;
    Edit(Model::DELVER).allowSeismicCharges = true;
    Edit(Model::SARF_GIANT).useLocalWarp = true;
    Edit(Model::ANGLER_MOTHER).swarmFog = true;
    // The two organic models share their way of moving and do not smoke. Smoke is on by default,
    // so it has to be switched off explicitly, unlike the other flags, which are switched on.
    for (const ShipType* creature : {Model::ANGLER_B, Model::ANGLER_MOTHER}) {
        Edit(creature).swarmMove = true;
        Edit(creature).smokeOnLowHull = false;
    }
    // Rogue, Thorn and VertexF are also missing from the shipyards but are not in this list, so
    // being off sale does not by itself protect a default fit. A new alien model has to be added
    // here.
    for (const ShipType* alien :
         {Model::ANGLER_B, Model::ANGLER_MOTHER, Model::AUTOMATON, Model::SARF_SCOUT, Model::SARF_GIANT}) {
        Edit(alien).onlyDefaultModules = true;
    }
}

/// Fighters and aliens are passed over: they boost for free and leave a white trail.
void SetAfterburners() {
    constexpr uint32_t kBlueTrail = 0xFF7DDDFC;
    constexpr uint32_t kFireTrail = 0xFFFFCA66;
    // Needs the results of two earlier tables: the flame sprite from SetLooks() and the default
    // distributor from SetCoreModules(). Each model for sale has a distributor by then, so the
    // pointer is read without a test.
    for (const ShipType* name : Model::enum_) {
        ShipType& model = Edit(name);
        // This compares the text and not the address, since one side is a std::string. A sprite
        // other than the two known ones would match neither test and keep the default colour.
        if (model.enginesFrontSprite == Model::enginesFrontSpriteBlue) model.enginesFrontColor = kBlueTrail;
        if (model.enginesFrontSprite == Model::enginesFrontSpriteFire) model.enginesFrontColor = kFireTrail;
        // The threshold belongs to the model and is taken from its default distributor: an engine
        // capacity of 10 gives 9. Fitting a larger distributor later raises the energy a ship can
        // hold, but not what a boost asks for.
        model.MinBoostEnergy = 0.9 * model.defaultPowerDistributor->powerCapacityEng;
    }
}

}  // namespace

// AddModels() must be first, because the others write to the models it creates, and
// SetAfterburners() must follow SetCoreModules() and SetLooks(). The steps in between do not read
// each other's results. The appending tables allow just one run, which ShipType::Init() ensures by
// checking `all`.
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
