/*
 * Draws the three tasks of a month's expedition, packs them into text and back, and judges and
 * words their progress. GetTodayEvents reseeds from the month, picks a plan of three kinds and
 * lets DrawTarget fill each in turn, so the result rests on the seed, the tables and the order of
 * draws. PackTasks writes the claimed flag and then the tasks, each ended by a hash, and
 * UnpackTasks refuses the whole set when a task belongs to another month. What a task's info means
 * depends on its kind.
 */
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

/// The stored fields, in order.
enum TaskField { SeedField, TypeField, CountField, InfoField, DoneField, FieldCount };

constexpr double kNearestNebula = 500;      ///< Light years from Sol.
constexpr double kFarthestNebula = 20'000;  ///< Light years from Sol.

constexpr const char* kFamousStars[] = {"Sagittarius A*", "Betelgeuse",       "Antares",  "Mu Cephei",
                                        "VV Cephei",      "VY Canis Majoris", "KY Cygni", "RW Cephei"};

// A row covers the draws from the bound of the row above up to its own, so the bounds must rise
// down the table and the last must be 1.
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

// A kind may stand twice in a plan; its targets are drawn independently and can coincide.
std::array<const ExpeditionType*, 3> DrawPlan() {
    const std::array<const ExpeditionType*, 3> plans[] = {
        {ExpeditionType::FamousStarExploration, ExpeditionType::NebulaExploration, ExpeditionType::PlanetHunter},
        {ExpeditionType::StarHunter,            ExpeditionType::PlanetHunter,      ExpeditionType::NebulaExploration},
        {ExpeditionType::FamousStarExploration, ExpeditionType::LifeSearcher,      ExpeditionType::StarHunter},
        {ExpeditionType::FamousStarExploration, ExpeditionType::PlanetHunter,      ExpeditionType::FamousStarExploration},
        {ExpeditionType::NebulaExploration,     ExpeditionType::LifeSearcher,      ExpeditionType::NebulaExploration},
    };
    return Rndm::pick(plans);
}
// clang-format on

const std::vector<const NebulaItem*>& ExpeditionNebulae() {
    auto& nebulae = NebulaDB::nebulas_expeditions;
    // Filled on first use and kept. The entries point into DBs::NEBULAs, whose items must not move
    // afterwards.
    if (!nebulae.empty()) return nebulae;
    for (const NebulaItem& nebula : DBs::NEBULAs) {
        const double squared = nebula.x * nebula.x + nebula.y * nebula.y;
        // Comparing squares spares the root, and both bounds are exclusive: a nebula at (300, 400)
        // lies at exactly 500 and is left out.
        if (squared > kNearestNebula * kNearestNebula && squared < kFarthestNebula * kFarthestNebula) {
            nebulae.push_back(&nebula);
        }
    }
    return nebulae;
}

void DrawQuarry(ExpeditionTask& task, std::span<const Quarry> quarries) {
    const double draw = Rndm::float_(0, 1);
    // A draw of 0.5 from the planets passes 0.2 and 0.4 and stops at 0.6: one WaterGiant.
    const Quarry& quarry = *std::ranges::find_if(quarries, [&](const Quarry& row) { return draw < row.drawBelow; });
    task.info = quarry.bodyType;
    task.count = quarry.count;
}

void DrawTarget(ExpeditionTask& task) {
    if (task.type == ExpeditionType::LifeSearcher) {
        // The upper bound is exclusive, so this gives 3 to 5. No info is drawn, because this kind
        // is not tied to one target.
        task.count = Rndm::integer(3, 6);
    } else if (task.type == ExpeditionType::NebulaExploration) {
        // No count is set, since isCompleted asks only whether the nebula was visited.
        task.info = Rndm::pick(ExpeditionNebulae())->Name;
    } else if (task.type == ExpeditionType::FamousStarExploration) {
        task.info = Rndm::pick(kFamousStars);
        task.count = 1;
    } else if (task.type == ExpeditionType::StarHunter) {
        DrawQuarry(task, kStarQuarries);
    } else {
        DrawQuarry(task, kPlanetQuarries);
    }
}

ExpeditionTask NewTask(uint32_t seed, const ExpeditionType* kind) {
    ExpeditionTask task;
    task.seed = seed;
    task.type = kind;
    // This is the wall clock, not the date given to GetTodayEvents. It is not packed, so a
    // restored task carries the moment it was unpacked.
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
    for (const ExpeditionType* kind : DrawPlan()) DrawTarget(tasks.emplace_back(NewTask(seed, kind)));
    return tasks;
}

std::string ExpeditionTask::PackTasks(const ExpeditionTasksItem& set) {
    std::string packed = fmt::format("{}#", set.rewardTaked);
    // Taken by value, so that the set's seed can be written into each task without touching the
    // original.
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
    const auto number = [&](TaskField field) { return toUint(parseNumber(fields[field])); };

    ExpeditionTask task = NewTask(number(SeedField), ExpeditionType::GetTypeByName(fields[TypeField]));
    // NewTask accepts a null type, so an unknown name is caught only here.
    if (!task.type) return std::nullopt;
    task.count = number(CountField);
    task.info = fields[InfoField];
    task.done = number(DoneField);
    if (task.type == ExpeditionType::FamousStarExploration) task.count = std::max(task.count, 1U);
    return task;
}

std::optional<ExpeditionTasksItem> ExpeditionTask::UnpackTasks(const std::string& text, uint32_t seed) {
    constexpr size_t kTasksInSet = 3;
    const std::vector<std::string> pieces = split(text, "#");
    ExpeditionTasksItem set;
    for (const std::string& piece : pieces) {
        // Skips the flag and whatever follows the last hash. A piece with enough fields must
        // unpack and carry the wanted seed, or the whole set is refused and OnMonthKnown draws
        // another.
        if (split(piece, "|").size() < FieldCount) continue;
        const auto task = UnpackTask(piece);
        if (!task || task->seed != seed) return std::nullopt;
        set.CurrentExpeditions.push_back(*task);
    }
    if (pieces.size() <= kTasksInSet || set.CurrentExpeditions.size() < kTasksInSet) return std::nullopt;
    // The flag is read only from a text of five pieces or more; with four, the set counts as
    // unclaimed.
    set.rewardTaked = pieces.size() > kTasksInSet + 1 && pieces.front() == "true";
    set.seed = seed;
    return set;
}

bool ExpeditionTask::isCompleted() const {
    const bool isVisit = type == ExpeditionType::NebulaExploration || type == ExpeditionType::FamousStarExploration;
    return isVisit ? done > 0 : done >= count;
}

std::string ExpeditionTask::TaskDone() const {
    const std::string visited = text(done > 0 ? "ExpedTaskYes" : "ExpedTaskNo");
    if (type == ExpeditionType::NebulaExploration) return text("ExpedNebulaTask") + NebulaWithPosition(info) + visited;
    if (type == ExpeditionType::FamousStarExploration) return text("ExpedFamousTask") + info + visited;

    const std::string progress = fmt::format("{}/{}", done, count);
    if (type == ExpeditionType::LifeSearcher) return text("ExpedLifeSearchTask") + progress;
    // Hunted bodies are stored by type name and shown by display name; text that matches no type
    // is shown as it stands.
    const PlanetType* body = PlanetType::FindByTypeName(info);
    return text(type == ExpeditionType::StarHunter ? "ExpedStarTask" : "ExpedPlanetTask") +
           (body ? body->Name() : info) + ": " + progress;
}

std::string ExpeditionTask::timeLeft() const {
    using namespace std::chrono;
    const year_month_day today(floor<days>(lastTimeChecked));
    // Adding a month to a year and month rolls December over into January. From 20 March 18:00 to
    // 1 April it is 11 days and 6 hours, shown as "11d 06:00:00".
    const sys_days nextMonth((today.year() / today.month() + months(1)) / 1);
    const seconds left = nextMonth - lastTimeChecked;
    return fmt::format("{:02}d {}", floor<days>(left).count(), ClockText(left % days(1)));
}

bool ExpeditionTasksItem::isCompleted() const {
    // An empty set would count as complete, but DrawPlan and UnpackTasks both yield at least three
    // tasks.
    return std::ranges::all_of(CurrentExpeditions, &ExpeditionTask::isCompleted);
}
