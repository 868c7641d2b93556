/*
 * Builds the tables of daily tasks and expeditions and gives their kinds a shown name. Both Init
 * methods must run before the named pointers or the lookups by key are used.
 */
#include "rules/common/TaskTypes.h"

#include "rules/common/lang.h"

// The string in a row is also the end of its text key, so renaming one loses its translation.
void DailyTaskType::Init() {
    // clang-format off
    BuildRows(enum_, {
        {PiratesHunt,           {"PiratesHunt"}},
        {MiningRush,            {"MiningRush"}},
        {IllegalTrader,         {"IllegalTrader"}},
        {SystemExplorer,        {"SystemExplorer"}},
        {PlanetExplorer,        {"PlanetExplorer"}},
        {GuardsHunter,          {"GuardsHunter"}},
        {ModuleUpgrader,        {"ModuleUpgrader"}},
        {CourierWork,           {"CourierWork"}},
        {RareCannonUser,        {"RareCannonUser"}},
        {TouristWorker,         {"TouristWorker"}},
        {NPCHelper,             {"NPCHelper"}},
    });
    // clang-format on
}

std::string DailyTaskType::Name() const {
    // MiningRush asks for DailyTaskTypeMiningRush and falls back to the bare "MiningRush".
    return textOr("DailyTaskType" + _typeName, _typeName);
}

void ExpeditionType::Init() {
    // clang-format off
    BuildRows(enum_, {
        {NebulaExploration,     {"NebulaExploration"}},
        {FamousStarExploration, {"FamousStarExploration"}},
        {StarHunter,            {"StarHunter"}},
        {PlanetHunter,          {"PlanetHunter"}},
        {LifeSearcher,          {"LifeSearcher"}},
    });
    // clang-format on
}

std::string ExpeditionType::Name() const {
    // The prefix differs from the daily one, so equal names could not clash.
    return textOr("ExpeditionType" + _typeName, _typeName);
}
