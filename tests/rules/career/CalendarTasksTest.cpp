/*
 * Checks the daily task and the monthly expeditions, which are both derived from the date. A test
 * announces the time over the bus, the processors load or create their tasks from the save, and
 * reported events then move those tasks forward until a reward can be claimed. The current tasks
 * are static and the records live in the save, so clearing the one and announcing the time again
 * acts as a restart. Rank progress has to be set before the time is announced, as it decides the
 * goals and whether there are expeditions.
 */
#include "rules/career/DailyTaskProcessor.h"
#include "rules/career/ExpeditionProcessor.h"
#include "rules/galaxy/DBs.h"
#include "support/RulesTest.h"

namespace {

using namespace std::chrono;
using Daily = DailyTaskType;

constexpr Date kDay = sys_days(2026y / December / 20) + 10h + 30min + 15s;

class CalendarTasks : public RulesTest {
protected:
    CalendarTasks() { DBs::NEBULAs.emplace_back(NebulaItem{"Veil", "n", 900.7, -20, 0, {}}); }
    // The databases are static, so the nebula added by the constructor is removed again. This
    // takes the last entry, so a test must not leave another one behind it.
    ~CalendarTasks() override {
        daily.Destroy();
        expeditions.Destroy();
        DBs::NEBULAs.pop_back();
        NebulaDB::nebulas_expeditions.clear();
    }

    static void ItIs(Date date) { bus.emit(Events::GLOBAL_TIME_RECEIVED, date); }

    static Date DayOf(const Daily* kind) {
        // Steps forward a day at a time from kDay, keeping its time of day. It ends only if the
        // kind comes up for the current rank, so progress must be set before the call.
        Date date = kDay;
        while (DailyTask::GetTodayEvent(date).type != kind) date += days(1);
        return date;
    }

    static void Report(const Daily* kind, uint32_t count, const std::string& info = {}) {
        bus.emit(Events::DAILY_TASK_EVENT, DailyEvent{kind, count, info});
    }
    static void Report(const ExpeditionType* kind, const std::string& info) {
        bus.emit(Events::EXPEDITION_TASK_EVENT, ExpeditionEvent{kind, 1, info});
    }

    DailyTaskProcessor daily;
    ExpeditionProcessor expeditions;
    // References to the processors' static state, so a reset through them is seen by the
    // processors as well.
    std::optional<DailyTask>& task = DailyTaskProcessor::CurrentTask;
    std::optional<ExpeditionTasksItem>& set = ExpeditionProcessor::CurrentExpeditions;
};

TEST_F(CalendarTasks, DailyGoalsGrowWithRank) {
    const struct {
        const Daily* kind;
        double progress;
        uint32_t count, credits;
    } cases[] = {
        {Daily::PiratesHunt, 0, 2, 160'000},      {Daily::PiratesHunt, 1e9, 10, 5'920'000},
        {Daily::IllegalTrader, 0, 16, 348'000},   {Daily::IllegalTrader, 1e9, 1546, 4'938'000},
        {Daily::GuardsHunter, 1e9, 5, 3'816'000}, {Daily::NPCHelper, 0, 1, 200'000},
    };
    for (const auto& [kind, progress, count, credits] : cases) {
        // Both kinds of progress are set together, so a case need not know which rank its kind of
        // task depends on.
        save()._progress.battleProgress = save()._progress.tradeProgress = progress;
        const DailyTask made = DailyTask::GetTodayEvent(DayOf(kind));
        EXPECT_EQ(std::pair(made.count, made.rewardCR), std::pair(count, credits)) << kind->Name();
    }
    // The seed is day, month and year written in a row, with months counted from zero: 20, 11 for
    // December, 2026.
    EXPECT_EQ(DailyTaskProcessor::GetTodaySeed(kDay), 20'112'026U);
    // The day ends at midnight, and 24:00:00 less 10:30:15 is 13:29:45.
    EXPECT_EQ(DailyTask::GetTodayEvent(kDay).timeLeft(), "13:29:45");
}

TEST_F(CalendarTasks, ADailyTaskSurvivesARestartPaysOnceAndEndsAtMidnight) {
    const Date day = DayOf(Daily::PiratesHunt);
    ItIs(day);
    // Hunting counts reports, not the number in them: this adds 1 towards the goal of 2, and the
    // report of another kind adds nothing.
    Report(Daily::PiratesHunt, 3);
    Report(Daily::GuardsHunter, 1);
    EXPECT_FALSE(DailyTaskProcessor::ClaimReward());

    // Drops the task from memory, so the next announcement has to restore it, with its progress of
    // 1, from the save.
    task.reset();
    ItIs(day + 1h);
    EXPECT_EQ(task->done, 1U);
    Report(Daily::PiratesHunt, 1);
    EXPECT_TRUE(DailyTaskProcessor::ClaimReward());
    ItIs(day + 2h);
    EXPECT_FALSE(DailyTaskProcessor::ClaimReward());
    // One reward of 160,000 on top of the starting balance, although it was claimed again an hour
    // later.
    EXPECT_EQ(save()._cargo->balance, CargoData::kStartBalance + 160'000);
    EXPECT_EQ(task->rewardMaterials.size(), 2U);

    ItIs(day + days(1));
    // Neither value can be negative, so a sum of zero means no progress and no reward taken.
    EXPECT_EQ(task->done + task->rewardTaked, 0U);
}

TEST_F(CalendarTasks, SmugglingCountsUnitsOfTheRightGoodsOnly) {
    ItIs(DayOf(Daily::IllegalTrader));
    Report(Daily::IllegalTrader, 20, "Fish");
    // Smuggling adds the reported units, unlike hunting, but only if the goods are those named by
    // the task.
    Report(Daily::IllegalTrader, 7, task->info);
    EXPECT_EQ(task->done, 7U);
}

TEST_F(CalendarTasks, EveryTaskHasItsWords) {
    for (const Daily* kind : Daily::enum_) {
        const DailyTask made = DailyTask::GetTodayEvent(DayOf(kind));
        EXPECT_FALSE((made.TaskDescription() + made.TaskDone() + made.rewardMaterialsStr()).empty());
    }
    // Steps of 30 days over 24 rounds reach 690 days ahead, so each calendar month is visited.
    for (int month = 0; month < 24; ++month) {
        for (const auto& goal : ExpeditionTask::GetTodayEvents(kDay + days(30 * month))) {
            EXPECT_FALSE(goal.TaskDone().empty());
        }
    }
}

TEST_F(CalendarTasks, DamagedRecordsAreReplaced) {
    save()._progress.discoveryProgress = 15'000'000;
    // The seed is right for kDay but the kind is unknown, so the seed alone must not make the
    // record pass.
    save()._extra.dailyTaskData = "20112026|Knitting|1||1|0|999|";
    // One unknown kind among three entries spoils the whole set. The leading "true" claims that
    // the reward was taken, which the new set must not inherit.
    save()._extra2.expeditionsData = "true#112026|LifeSearcher|1||1#112026|Knitting|1||1#112026|LifeSearcher|1||1#";
    ItIs(kDay);
    EXPECT_EQ(save()._extra.dailyTaskData, DailyTask::PackTask(DailyTask::GetTodayEvent(kDay)));
    EXPECT_FALSE(set->rewardTaked || set->isCompleted());
    set->CurrentExpeditions.at(0).lastTimeChecked = kDay;
    // Expeditions run to the end of the month: from 20 December, 10:30:15, that is 11 full days
    // and 13:29:45.
    EXPECT_EQ(set->CurrentExpeditions[0].timeLeft(), "11d 13:29:45");
}

TEST_F(CalendarTasks, AnExpeditionNeedsRankAndPaysOnceAMonth) {
    const Date january = sys_days(2027y / January / 5);
    // January counts as month 0, so its seed is plain 2027. LifeSearcher stands at 1 of 2 and
    // needs one more fitting report.
    const std::string stored =
        "false#2027|NebulaExploration|0|Veil|0#2027|LifeSearcher|2||1#2027|PlanetHunter|1|WaterWorld|0#";
    const auto complete = [&] {
        // Puts the unclaimed record back before each round, so the refusal in the second round
        // cannot come from this record.
        save()._extra2.expeditionsData = stored;
        ItIs(january);
        Report(ExpeditionType::NebulaExploration, "Veil");
        Report(ExpeditionType::PlanetHunter, "WaterWorld");
        // A water world does not count for LifeSearcher, so the claim right after it still fails.
        Report(ExpeditionType::LifeSearcher, "WaterWorld");
        EXPECT_FALSE(ExpeditionProcessor::ClaimReward());
        Report(ExpeditionType::LifeSearcher, "GasGiantwithWaterLife");
        return ExpeditionProcessor::ClaimReward();
    };
    ItIs(january);
    // Without discovery progress no set is made at all, not even an empty one.
    EXPECT_FALSE(set);

    save()._progress.discoveryProgress = 15'000'000;
    save()._extra2.expeditionSave = "-12027;";  // Ends like January's seed, but is another month's.
    EXPECT_TRUE(complete());
    EXPECT_FALSE(complete());
    EXPECT_EQ(save()._cargo->balance, CargoData::kStartBalance + 10'000'000);
    EXPECT_EQ(save()._modulesStorage.Station, std::vector<std::string>{"Frontier Lab"});
}

}  // namespace
