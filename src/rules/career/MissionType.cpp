/*
 * Builds the tables of reputation levels and mission kinds, and works out what a kind pays at a
 * given level. `MissionType::Init` fills the levels first and then the kinds, and it must run
 * before either table is searched or a row pointer is used. The two tables meet in `LevelReward`,
 * where the level's number becomes the exponent of the kind's multiplier.
 */
#include "rules/career/MissionType.h"

#include <cmath>

#include "rules/common/Catalogue.h"
#include "rules/common/lang.h"

namespace {

constexpr int kHour = 3600;

MissionType MakeKind(const std::string& key, int hours, int baseCost, double multiplier, double reputation,
                     const char* icon) {
    // Twelve hours are stored as 43,200 seconds. The description is fetched once, while the row is
    // built, and the key itself stands in when there is no text for it.
    return {key, hours * kHour, baseCost, multiplier, reputation, icon, textOr(key + "Description", key)};
}

}  // namespace

void ReputationLevel::Init() {
    // clang-format off
    BuildRows(AllTypes, {
        {LowLevel,      {"Low",         0, 0}},
        {MediumLevel,   {"Proven",     10, 1}},
        {HighLevel,     {"Confidence", 30, 2}},
        {VeryHighLevel, {"Ally",       90, 3}},
    });
    // clang-format on
}

// A reputation of 45 passes the thresholds 0, 10 and 30 but not 90, which gives "Confidence". A
// threshold counts as reached when it is met exactly.
const ReputationLevel* ReputationLevel::GetLevel(double reputation) {
    return HighestRow(AllTypes, [&](const ReputationLevel& row) { return row._percent <= reputation; });
}

// Saved cards refer to a kind by its key, so a renamed key would no longer be found when they are
// loaded.
void MissionType::Init() {
    ReputationLevel::Init();
    // clang-format off
    BuildRows(AllTypes, {
        // row                key               hours  reward  per level  reputation
        {PirateHunt,     MakeKind("PirateHunt",       2,   100000,  2.6,      4,  "icon_pirate")},
        {FindGoods,      MakeKind("FindGoods",       12,    90000,  2.2,      3,  "icon_findGoods")},
        {TransferGoods,  MakeKind("TransferGoods",    2,    70000,  2,        2,  "icon_deliver")},
        {Mining,         MakeKind("Mining",          12,   180000,  2.6,      4,  "icon_asteroid")},
        {Courier,        MakeKind("Courier",          2,    10000,  1.5,      3,  "icon_courier")},
        {Tourist,        MakeKind("Tourist",        100,   220000,  2.7,      4,  "icon_tourist")},
        {MoneyHelp,      MakeKind("MoneyHelp",        2,    80000,  2.2,      2,  "icon_rescue")},
        {BugHunt,        MakeKind("BugHunt",          2,   100000,  2.6,      2,  "icon_alien")},
        {RescueMission,  MakeKind("RescueMission",  100,   280000,  2.7,      2,  "icon_rats")},
        {CaravanHunt,    MakeKind("CaravanHunt",      2,   150000,  2.4,      2,  "icon_steal")},
        {ContractMurder, MakeKind("ContractMurder",   2,   120000,  2.6,      2,  "icon_murdercontract")},
        {Intimidate,     MakeKind("Intimidate",       2,   130000,  2.4,      2,  "icon_angryfist")},
    });
    // clang-format on
}

// Level 0 pays the plain base cost, since any multiplier to the power 0 is 1. A pirate hunt at
// level 2 pays 2.6 * 2.6 * 100,000 = 676,000.
double MissionType::LevelReward(const ReputationLevel& level) const {
    return std::pow(_costMultiplier, level._level) * _baseCost;
}
