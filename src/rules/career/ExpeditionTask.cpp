#include "rules/career/ExpeditionTask.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "rules/career/ExpeditionProcessor.h"
#include "rules/common/Rndm.h"
#include "rules/common/TaskTypes.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/PlanetType.h"

namespace {

using Kind = ExpeditionType;

/// The stored fields, in order.
enum Field { Seed, Type, Count, Info, Done, FieldCount };

constexpr double kNearestNebula = 500;      ///< Light years from Sol.
constexpr double kFarthestNebula = 20'000;  ///< Light years from Sol.

constexpr const char* kFamousStars[] = {"Sagittarius A*", "Betelgeuse",       "Antares",  "Mu Cephei",
                                        "VV Cephei",      "VY Canis Majoris", "KY Cygni", "RW Cephei"};

struct Quarry {
    double drawBelow;
    const char* bodyType;
    uint32_t count;
};

// clang-format off
constexpr Quarry kStarQuarries[] = {
    {0.07, "MillisecondPulsar",         3},
    {0.14, "A-BlueWhiteSupergiant",     1},
    {0.21, "B-BlueWhiteSupergiant",     1},
    {0.28, "O-BlueSupergiant",          1},
    {0.35, "F-YellowSupergiant",        1},
    {0.42, "K-RedGiant",                1},
    {0.49, "RadioPulsar",               3},
    {0.56, "HerbigAeStar",              1},
    {0.63, "HerbigBeStar",              1},
    {0.70, "WO-WolfRayetStar",          1},
    {0.77, "SoftGammaRepeaterMagnetar", 1},
    {0.84, "BursterPulsar",             1},
    {0.92, "TauriM",                    1},
    {1,    "GasGiantClassIII",          2},
};
constexpr Quarry kPlanetQuarries[] = {
    {0.2, "AmmoniaPlanet",     3},
    {0.4, "EarthLikePlanet",   3},
    {0.6, "WaterGiant",        1},
    {0.8, "WaterWorld",       10},
    {1,   "GasGiantClassIII",  2},
};

std::array<const Kind*, 3> DrawPlan() {
    const std::array<const Kind*, 3> plans[] = {
        {Kind::FamousStarExploration, Kind::NebulaExploration, Kind::PlanetHunter},
        {Kind::StarHunter,            Kind::PlanetHunter,      Kind::NebulaExploration},
        {Kind::FamousStarExploration, Kind::LifeSearcher,      Kind::StarHunter},
        {Kind::FamousStarExploration, Kind::PlanetHunter,      Kind::FamousStarExploration},
        {Kind::NebulaExploration,     Kind::LifeSearcher,      Kind::NebulaExploration},
    };
    return Rndm::pick(plans);
}
// clang-format on

const std::vector<const NebulaItem*>& ExpeditionNebulae() {
    auto& nebulae = NebulaDB::nebulas_expeditions;
    if (!nebulae.empty()) return nebulae;
    for (const NebulaItem& nebula : DBs::NEBULAs) {
        const double squared = nebula.x * nebula.x + nebula.y * nebula.y;
        if (squared > kNearestNebula * kNearestNebula && squared < kFarthestNebula * kFarthestNebula) {
            nebulae.push_back(&nebula);
        }
    }
    return nebulae;
}

void DrawQuarry(ExpeditionTask& task, std::span<const Quarry> quarries) {
    const double draw = Rndm::float_(0, 1);
    const Quarry& quarry = *std::ranges::find_if(quarries, [&](const Quarry& row) { return draw < row.drawBelow; });
    task.info = quarry.bodyType;
    task.count = quarry.count;
}

void DrawTarget(ExpeditionTask& task) {
    if (task.type == Kind::LifeSearcher) {
        task.count = Rndm::integer(3, 6);
    } else if (task.type == Kind::NebulaExploration) {
        task.info = Rndm::pick(ExpeditionNebulae())->Name;
    } else if (task.type == Kind::FamousStarExploration) {
        task.info = Rndm::pick(kFamousStars);
        task.count = 1;
    } else if (task.type == Kind::StarHunter) {
        DrawQuarry(task, kStarQuarries);
    } else {
        DrawQuarry(task, kPlanetQuarries);
    }
}

ExpeditionTask NewTask(uint32_t seed, const Kind* kind) {
    ExpeditionTask task;
    task.seed = seed;
    task.type = kind;
    task.lastTimeChecked = DateFromMilliseconds(Clock::wallMilliseconds());
    return task;
}

std::string NebulaWithPosition(const std::string& name) {
    const NebulaItem* nebula = NebulaDB::GetNebulaByName(name);
    return nebula ? fmt::format("{} ({} x {})", name, toInt(nebula->x), toInt(nebula->y)) : name;
}

}  // namespace

std::vector<ExpeditionTask> ExpeditionTask::GetTodayEvents(Date date) {
    const uint32_t seed = ExpeditionProcessor::GetTodaySeed(date);
    Rndm::reseed(seed);
    std::vector<ExpeditionTask> tasks;
    for (const Kind* kind : DrawPlan()) DrawTarget(tasks.emplace_back(NewTask(seed, kind)));
    return tasks;
}

std::string ExpeditionTask::PackTasks(const ExpeditionTasksItem& set) {
    std::string packed = fmt::format("{}#", set.rewardTaked);
    for (ExpeditionTask task : set.CurrentExpeditions) {
        task.seed = set.seed;
        packed += PackTask(task) + "#";
    }
    return packed;
}

std::string ExpeditionTask::PackTask(const ExpeditionTask& task) {
    return fmt::format("{}|{}|{}|{}|{}", task.seed, task.type->_typeName, task.count, task.info, task.done);
}

std::optional<ExpeditionTask> ExpeditionTask::UnpackTask(const std::string& text) {
    const std::vector<std::string> fields = split(text, "|");
    if (fields.size() < FieldCount) return std::nullopt;
    const auto number = [&](Field field) { return toUint(parseNumber(fields[field])); };

    ExpeditionTask task = NewTask(number(Seed), Kind::GetTypeByName(fields[Type]));
    if (!task.type) return std::nullopt;
    task.count = number(Count);
    task.info = fields[Info];
    task.done = number(Done);
    if (task.type == Kind::FamousStarExploration) task.count = std::max(task.count, 1U);
    return task;
}

std::optional<ExpeditionTasksItem> ExpeditionTask::UnpackTasks(const std::string& text, uint32_t seed) {
    constexpr size_t kTasksInSet = 3;
    const std::vector<std::string> pieces = split(text, "#");
    ExpeditionTasksItem set;
    for (const std::string& piece : pieces) {
        if (split(piece, "|").size() < FieldCount) continue;
        const auto task = UnpackTask(piece);
        if (!task || task->seed != seed) return std::nullopt;
        set.CurrentExpeditions.push_back(*task);
    }
    if (pieces.size() <= kTasksInSet || set.CurrentExpeditions.size() < kTasksInSet) return std::nullopt;
    set.rewardTaked = pieces.size() > kTasksInSet + 1 && pieces.front() == "true";
    set.seed = seed;
    return set;
}

bool ExpeditionTask::isCompleted() const {
    const bool isVisit = type == Kind::NebulaExploration || type == Kind::FamousStarExploration;
    return isVisit ? done > 0 : done >= count;
}

std::string ExpeditionTask::TaskDone() const {
    const std::string visited = text(done > 0 ? "ExpedTaskYes" : "ExpedTaskNo");
    if (type == Kind::NebulaExploration) return text("ExpedNebulaTask") + NebulaWithPosition(info) + visited;
    if (type == Kind::FamousStarExploration) return text("ExpedFamousTask") + info + visited;

    const std::string progress = fmt::format("{}/{}", done, count);
    if (type == Kind::LifeSearcher) return text("ExpedLifeSearchTask") + progress;
    const PlanetType* body = PlanetType::FindByTypeName(info);
    return text(type == Kind::StarHunter ? "ExpedStarTask" : "ExpedPlanetTask") + (body ? body->Name() : info) + ": " +
           progress;
}

std::string ExpeditionTask::timeLeft() const {
    using namespace std::chrono;
    const year_month_day today(floor<days>(lastTimeChecked));
    const sys_days nextMonth((today.year() / today.month() + months(1)) / 1);
    const seconds left = nextMonth - lastTimeChecked;
    return fmt::format("{:02}d {}", floor<days>(left).count(), ClockText(left % days(1)));
}

bool ExpeditionTasksItem::isCompleted() const {
    return std::ranges::all_of(CurrentExpeditions, &ExpeditionTask::isCompleted);
}
