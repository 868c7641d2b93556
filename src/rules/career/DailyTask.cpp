/*
 * Builds the goal of a day, turns it into text for the save and back, and words it for the screen.
 * GetTodayEvent reseeds the generator from the date, draws kind, info and materials in that order,
 * then sizes the goal by the player's ranks. PackTask and UnpackTask share the order of Field. The
 * text does not hold lastTimeChecked, so whoever unpacks a task must set it before asking for
 * timeLeft.
 */
#include "rules/career/DailyTask.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "rules/career/DailyTaskProcessor.h"
#include "rules/career/Ranks.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/TaskTypes.h"
#include "rules/common/lang.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/ModuleSubType.h"
#include "rules/save/Save.h"

namespace {

using Kind = DailyTaskType;

/// The stored fields, in order. The reward materials follow them.
enum Field { Seed, Type, Count, Info, Done, RewardTaken, Credits, FirstMaterial };

// Pay is kept in two parts so that one can grow with the count; GetTodayEvent adds them up.
struct Goal {
    uint32_t count = 0;
    uint32_t credits = 0;      ///< Paid as a whole...
    uint32_t creditsEach = 0;  ///< ...and for each unit of the count.
};

/// Doubles with every rank above the first, which earns none.
uint32_t RankBonus(uint32_t credits, uint32_t level) {
    return level > 1 ? credits << level : 0;
}

// Combat level 3 makes a PiratesHunt of 4. It pays 10,000 shifted left by 3, so 80,000, plus
// 80,000 for each of the 4: 400,000 in all. Every kind that can be drawn needs a row, as the
// search result is dereferenced without a check.
Goal GoalFor(const Kind* kind, const ProgressData& progress) {
    const uint32_t trade = TraderRanks::GetRank(progress.tradeProgress)->_level;
    const uint32_t explore = ExplorationRanks::GetRank(progress.discoveryProgress)->_level;
    const uint32_t combat = CombatRanks::GetRank(progress.battleProgress)->_level;
    const uint32_t best = std::max({trade, explore, combat});

    // clang-format off
    const std::pair<const Kind*, Goal> goals[] = {
        // kind                 count               credits                              per unit
        {Kind::PiratesHunt,    {1 + combat,         RankBonus(10'000, combat),            80'000}},
        {Kind::MiningRush,     {1 + trade,          0,                                   300'000}},
        {Kind::IllegalTrader,  {10 + (3U << trade), 300'000,                               3'000}},
        {Kind::SystemExplorer, {4 + 3 * explore,    RankBonus(7'500, explore),            30'000}},
        {Kind::PlanetExplorer, {4 + 3 * explore,    RankBonus(7'500, explore),            30'000}},
        {Kind::GuardsHunter,   {1 + combat / 2,     RankBonus(5'500, combat),            200'000}},
        {Kind::ModuleUpgrader, {best,               0,                                   300'000}},
        {Kind::CourierWork,    {best,               0,                                   300'000}},
        {Kind::RareCannonUser, {1 + combat,         RankBonus(6'000, combat),             80'000}},
        {Kind::TouristWorker,  {1 + explore / 2,    300'000 + RankBonus(5'500, explore),       0}},
        {Kind::NPCHelper,      {1 + best / 2,       200'000 + RankBonus(5'500, best),          0}},
    };
    // clang-format on
    return std::ranges::find(goals, kind, &std::pair<const Kind*, Goal>::first)->second;
}

// Three nearly equal chances from one draw: 0.7 gives high, 0.5 gives middle and 0.2 gives low.
const char* DrawThird(const char* high, const char* middle, const char* low) {
    const double draw = Rndm::float_(0, 1);
    if (draw > 0.666) return high;
    return draw > 0.333 ? middle : low;
}

// These words are later compared with the info of progress events, so they must match what the
// events send. The remaining kinds make no draw here and leave info empty.
std::string DrawInfo(const Kind* kind) {
    if (kind == Kind::MiningRush) return DrawThird("Diamonds", "Monazite", "Painite");
    if (kind == Kind::IllegalTrader) return Rndm::boolean() ? "Slaves" : "Narcotics";
    if (kind == Kind::RareCannonUser) return DrawThird("Plasma", "Explosion", "ThermoKinetic");
    return {};
}

// One part and one element; the lists share no entry, so the two differ. Adding, removing or
// moving entries changes which materials a given seed yields.
std::vector<const CraftMaterial*> DrawMaterials() {
    using M = CraftMaterial;
    const M* parts[] = {M::AutomatonComponent, M::HeatDispersionPlate, M::ShieldEmitters,     M::ConductivePolymers,
                        M::MilitaryAlloys,     M::FocusCrystals,       M::ConductiveCeramics, M::ChemicalManipulators,
                        M::LegacyFirmware,     M::AutomatonData,       M::SecurityFirmware};
    const M* elements[] = {M::Tellurium, M::Germanium, M::Polonium,   M::Cadmium,
                           M::Selenium,  M::Vanadium,  M::Phosphorus, M::Chromium};
    const M* part = Rndm::pick(parts);
    const M* element = Rndm::pick(elements);
    return {part, element};
}

// Any word but the first two leads to the railgun, which covers the drawn ThermoKinetic.
const ModuleSubType* WeaponDealing(const std::string& damage) {
    if (damage == "Plasma") return ModuleSubType::PlasmaGunWeapon;
    return damage == "Explosion" ? ModuleSubType::MissileWeapon : ModuleSubType::RailgunWeapon;
}

}  // namespace

DailyTask DailyTask::GetTodayEvent(Date date) {
    DailyTask task;
    task.seed = DailyTaskProcessor::GetTodaySeed(date);
    task.lastTimeChecked = date;
    Rndm::reseed(task.seed);
    // The draws from here on must keep their order: swapping two would give the same date another
    // task.
    task.type = Rndm::pick(Kind::enum_);
    task.info = DrawInfo(task.type);
    task.rewardMaterials = DrawMaterials();

    // Ranks are read once, here. Count and credits are stored with the task, so a rank gained
    // later in the day does not move the goal.
    const Goal goal = GoalFor(task.type, Game::save->_progress);
    task.count = goal.count;
    task.rewardCR = goal.credits + goal.creditsEach * goal.count;
    return task;
}

std::string DailyTask::PackTask(const DailyTask& task) {
    std::string packed = fmt::format("{}|{}|{}|{}|{}|{}|{}|", task.seed, task.type->_typeName, task.count, task.info,
                                     task.done, task.rewardTaked, task.rewardCR);
    for (const CraftMaterial* material : task.rewardMaterials) packed += material->_typeName + "|";
    return packed;
}

std::optional<DailyTask> DailyTask::UnpackTask(const std::string& text) {
    const std::vector<std::string> fields = split(text, "|");
    // The seven fixed fields and at least one piece after them are required. An empty info still
    // has its place between the bars.
    if (fields.size() <= FirstMaterial) return std::nullopt;
    const auto number = [&](Field field) { return toUint(parseNumber(fields[field])); };

    DailyTask task;
    task.type = Kind::GetTypeByName(fields[Type]);
    if (!task.type) return std::nullopt;
    task.seed = number(Seed);
    task.count = number(Count);
    task.info = fields[Info];
    task.done = number(Done);
    task.rewardTaked = number(RewardTaken);
    task.rewardCR = number(Credits);
    for (size_t i = FirstMaterial; i < fields.size(); ++i) {
        // A name that is not found is dropped without failing the task.
        if (const CraftMaterial* material = CraftMaterial::getByName(fields[i]))
            task.rewardMaterials.push_back(material);
    }
    return task;
}

std::string DailyTask::TaskDescription() const {
    if (!type) return {};
    const std::string key = type->_typeName + "Descript";
    if (type == Kind::MiningRush || type == Kind::IllegalTrader) {
        const GoodsType* goods = GoodsType::getByName(info);
        // If info names no known goods, it is shown as stored.
        return text(key + "1") + (goods ? goods->Name() : info) + text(key + "2");
    }
    if (type == Kind::RareCannonUser) {
        const std::string weapon = text("ModuleSubType" + WeaponDealing(info)->_typeName);
        return fmt::format("{}{}{}{}{}", text(key + "1"), count, text(key + "2"), weapon, text(key + "3"));
    }
    return text(key);
}

// Nothing caps done, so a large haul can read 12/10.
std::string DailyTask::TaskDone() const {
    return fmt::format("{}{}/{}", type ? text(type->_typeName + "DailyCount") : "", done, count);
}

std::string DailyTask::rewardMaterialsStr() const {
    std::vector<std::string> entries;
    for (const CraftMaterial* material : rewardMaterials) {
        entries.push_back(fmt::format("x{} {}", MaterialUnits, material->Name()));
    }
    return listed(entries);
}

std::string DailyTask::timeLeft() const {
    using std::chrono::days;
    // Midnight is the start of the checked day plus one day: at 21:30:00 this gives 02:30:00, and
    // at midnight itself 24:00:00.
    return ClockText(floor<days>(lastTimeChecked) + days(1) - lastTimeChecked);
}
