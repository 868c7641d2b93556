/*
 * Follows a request for the date from the first call, through a time server on this machine, to
 * the daily task made from the answer. The test clock decides when another request is due, while
 * the answer itself arrives in real time.
 */
#include "rules/career/TimeServer.h"

#include <thread>

#include "engine/platform/Later.h"
#include "engine/services/Config.h"
#include "engine/services/NetworkTime.h"
#include "rules/career/DailyTaskProcessor.h"
#include "support/LoopbackTimeServer.h"
#include "support/RulesTest.h"

namespace {

using namespace std::chrono;

using Calendar = RulesTest;

TEST_F(Calendar, ComesFromTheNetworkAndIsAskedForAgainAfterAFailure) {
    // A day that a time server may give: answers from before the build are refused.
    const auto earliest = sys_time<milliseconds>(milliseconds(static_cast<int64_t>(engine::trustedTimes().earliest)));
    const Date date = floor<days>(earliest) + days(2);
    DailyTaskProcessor daily;
    int heard = 0;
    // The mission log asks again whenever it is told of a change.
    subscriptions += bus.on(Events::DAILY_TASK_CHANGED, [&] {
        ++heard;
        // Asks from within the announcement. This must not announce again, or the count would
        // climb past 1.
        TimeServer::GetTime();
    });

    TimeServer::GetTime();
    engine::runLater();
    EXPECT_EQ(heard, 0) << "no server is configured yet";

    LoopbackTimeServer server;
    engine::loadConfig({.timeServers = {server.name}, .timeTimeoutSeconds = 30});
    Clock::advance(10'000);
    TimeServer::GetTime();
    // Called twice on purpose: the second call must not lead to a second announcement.
    TimeServer::GetTime();
    // Network time counts seconds from the start of 1900.
    server.send(server.answerWith(static_cast<uint32_t>(seconds(date - sys_days(1900y / January / 1)).count())),
                server.client);
    for (engine::runLater(); heard == 0; engine::runLater()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(DailyTaskProcessor::CurrentTask->seed, DailyTaskProcessor::GetTodaySeed(date));

    // Until 10,000 have passed the known date is announced again at once; at 10,000 a new request
    // starts and nothing is heard yet.
    Clock::advance(9'999);
    TimeServer::GetTime();
    EXPECT_EQ(heard, 2);
    Clock::advance(1);
    TimeServer::GetTime();
    EXPECT_EQ(heard, 2) << "a new request is under way";
    daily.Destroy();
}

}  // namespace
