#include "engine/services/NetworkTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/Later.h"
#include "engine/services/Config.h"
#include "engine/storage/ByteArray.h"
#include "support/LoopbackTimeServer.h"
#include "support/TempDataFolder.h"

using namespace engine;

namespace {

using Server = LoopbackTimeServer;

class NetworkTime : public testing::Test {
protected:
    void request(std::vector<std::string> servers, double timeoutSeconds) {
        loadConfig({.timeServers = std::move(servers), .timeTimeoutSeconds = timeoutSeconds});
        reported = false;
        requestNetworkTime([this](std::optional<double> answer) {
            reported = true;
            time = answer;
        });
        EXPECT_FALSE(reported);
    }

    std::optional<double> await() {
        for (runLater(); !reported; runLater()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return time;
    }

    TempDataFolder folder;
    bool reported = false;
    std::optional<double> time;
};

}  // namespace

TEST_F(NetworkTime, DropsAnswersThatAreShortForeignOrNotToItsRequest) {
    Server server;
    request({server.name}, 30);
    const Bytes answer = server.answerWith(2'208'988'800 + 1'000);
    Bytes otherTime = answer;
    otherTime[43] ^= 1;
    Bytes otherRequest = otherTime;
    otherRequest[24] ^= 1;

    server.send({otherTime.begin(), otherTime.end() - 1}, server.client);
    Server().send(otherTime, server.client);
    server.send(otherRequest, server.client);
    server.send(answer, server.client);
    EXPECT_EQ(await(), 1'000'500);
}

TEST_F(NetworkTime, MovesOnToTheNextServerAndCountsPastTheWrapOf2036) {
    Server server;
    const std::string closed = Server().name;
    request({closed, server.name}, 30);
    server.send(server.answerWith(10), server.client);
    EXPECT_EQ(await(), (0x1p32 - 2'208'988'800 + 10.5) * 1000);
}

TEST_F(NetworkTime, ReportsWhenNobodyAnswers) {
    const Server silent;
    request({silent.name}, 0.05);
    EXPECT_EQ(await(), std::nullopt);
    request({}, 1);
    EXPECT_EQ(await(), std::nullopt);
}
