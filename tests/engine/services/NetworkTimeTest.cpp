/*
 * Requests the time from servers on the loopback and checks both the answer reported and the lines
 * written to stderr. The fixture's request() loads the server list and timeout and starts the
 * request; the test then sends answers by hand, and await() runs queued work until the callback
 * has reported. Every answer expected lies within the bounds of trustedTimes(), and a request
 * without one reports nullopt.
 */
#include "engine/services/NetworkTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/platform/Later.h"
#include "engine/services/Config.h"
#include "engine/storage/ByteArray.h"
#include "support/LoopbackTimeServer.h"
#include "support/TempDataFolder.h"

using namespace engine;

namespace {

using Server = LoopbackTimeServer;
using testing::ContainsRegex;

constexpr double kSecond = 1000, kDay = 86'400 * kSecond;

/// A time in milliseconds since 1970 as a server counts it: whole seconds since 1900, wrapping in 2036.
std::uint32_t serverSeconds(double milliseconds) {
    // The sum is made in 64 bits and then cut to 32, which gives the wrap: second 2,085,978,496
    // since 1970 adds up to 2^32 and becomes 0.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::floor(milliseconds / kSecond)) + 2'208'988'800);
}

/// A server's answer to a time in milliseconds: half a second after its second.
double answered(double milliseconds) {
    // 1,234 ms becomes 1,500.
    return std::floor(milliseconds / kSecond) * kSecond + 500;
}

/// How many lines a text holds.
long countLines(const std::string& text) {
    return std::ranges::count(text, '\n');
}

class NetworkTime : public testing::Test {
protected:
    void request(std::vector<std::string> servers, double timeoutSeconds) {
        loadConfig({.timeServers = std::move(servers), .timeTimeoutSeconds = timeoutSeconds});
        // Cleared for a test that requests twice, or await() would return the earlier answer at
        // once.
        reported = false;
        requestNetworkTime([this](std::optional<double> answer) {
            reported = true;
            time = answer;
        });
        // The callback may not run inside the call, even for an empty server list.
        EXPECT_FALSE(reported);
    }

    std::optional<double> await() {
        // There is no limit here: the loop ends because a request reports at its own timeout at
        // the latest.
        for (runLater(); !reported; runLater()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return time;
    }

    TempDataFolder folder;
    bool reported = false;
    std::optional<double> time;
};

}  // namespace

TEST_F(NetworkTime, DropsAnswersThatAreShortForeignOrNotToItsRequestAndCountsThem) {
    Server server;
    request({server.name}, 30);
    const double now = trustedTimes().earliest + 100 * kDay;
    const Bytes answer = server.answerWith(serverSeconds(now));
    Bytes otherTime = answer;
    // Byte 43 is the lowest of the seconds sent, so this time is one second off and would show in
    // the result if it were accepted.
    otherTime[43] ^= 1;
    Bytes otherRequest = otherTime;
    // Bytes 24 to 31 echo the request's own timestamp, which ties an answer to it.
    otherRequest[24] ^= 1;
    Bytes unsetClock = answer;
    unsetClock[1] = 0;

    testing::internal::CaptureStderr();
    server.send({otherTime.begin(), otherTime.end() - 1}, server.client);
    // Well formed but from another server's socket: it is dropped without being counted, so the
    // summary below says 2 more, not 3.
    Server().send(otherTime, server.client);
    server.send(otherRequest, server.client);
    server.send(unsetClock, server.client);
    server.send(answer, server.client);
    EXPECT_EQ(await(), answered(now));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(said), 2) << said;
    EXPECT_THAT(said, ContainsRegex("skipped time server " + server.name + ": an answer of the wrong size\n"));
    EXPECT_THAT(said, ContainsRegex(server.name + ": 2 more times, the last: a server whose clock is not set\n"));
}

TEST_F(NetworkTime, AServerThatSendsThousandsOfBadAnswersIsNamedOnceWithACount) {
    Server server;
    testing::internal::CaptureStderr();
    request({server.name}, 1);
    server.answerWith(0);
    for (int sent = 0; sent < 20'000; ++sent) server.send(Bytes(10), server.client);
    EXPECT_EQ(await(), std::nullopt);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(said), 2) << said.substr(0, 1000);
    EXPECT_THAT(said, ContainsRegex("skipped time server " + server.name + ": an answer of the wrong size\n"));
    // The timeout itself is counted as the last reason; the number before it is left open.
    EXPECT_THAT(said, ContainsRegex(server.name + ": [0-9]+ more times, the last: no answer in time\n"));
}

TEST_F(NetworkTime, MovesOnToTheNextServerAndCountsPastTheWrapOf2036) {
    Server server;
    // The temporary server is gone after this statement, so its name leads to nobody.
    const std::string closed = Server().name;
    request({closed, server.name}, 30);
    // Ten seconds past the wrap the server's count is just 10. The maximum keeps the time
    // acceptable once the earliest trusted time is itself past the wrap.
    const double afterWrap = std::max((0x1p32 - 2'208'988'800) * kSecond, trustedTimes().earliest) + 10 * kSecond;
    server.send(server.answerWith(serverSeconds(afterWrap)), server.client);
    EXPECT_EQ(await(), answered(afterWrap));
}

TEST_F(NetworkTime, RefusesADateBeforeThisBuildOrYearsAfterItAndSaysSo) {
    const TrustedTimes trusted = trustedTimes();
    const struct {
        double time;
        std::string day;
    } refused[] = {
        {315'619'200 * kSecond, "1980-01-02"},
        {4'085'164'800 * kSecond, "2099-06-15"},
        {trusted.earliest - kSecond, ""},
        {trusted.latest + kSecond, ""},
    };
    for (const auto& [time, day] : refused) {
        Server server;
        testing::internal::CaptureStderr();
        // A refused answer does not end the request, so each round waits out this short timeout
        // and gets a second line.
        request({server.name}, 0.5);
        server.send(server.answerWith(serverSeconds(time)), server.client);
        EXPECT_EQ(await(), std::nullopt) << day;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(countLines(said), 2) << said;
        EXPECT_THAT(said, ContainsRegex(": the date " + day + "[-0-9]*, outside [-0-9]+ to [-0-9]+\n"));
        EXPECT_THAT(said, ContainsRegex(": no answer in time\n"));
    }
    Server server;
    request({server.name}, 30);
    server.send(server.answerWith(serverSeconds(trusted.latest - kSecond)), server.client);
    EXPECT_EQ(await(), answered(trusted.latest - kSecond));
}

TEST_F(NetworkTime, ReportsWhenNobodyAnswersAndNamesEachServerThatDidNot) {
    const Server silent;
    testing::internal::CaptureStderr();
    request({silent.name, "127.0.0.1:no-such-port"}, 0.05);
    EXPECT_EQ(await(), std::nullopt);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(said), 2) << said;
    EXPECT_THAT(said, ContainsRegex("skipped time server " + silent.name + ": no answer in time\n"));
    EXPECT_THAT(said, ContainsRegex("skipped time server 127.0.0.1:no-such-port: .+\n"));
    request({}, 1);
    EXPECT_EQ(await(), std::nullopt);
}
