#include "engine/services/NetworkTime.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/Later.h"
#include "engine/services/Config.h"
#include "engine/storage/ByteArray.h"
#include "engine/storage/Descriptor.h"
#include "support/TempDataFolder.h"

using namespace engine;

namespace {

/// A time server on loopback that says only what a test makes it say.
class Server {
public:
    Server() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
        name = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    /// Waits for a request and returns a true answer to it: half a second after that many since 1900.
    Bytes answerWith(std::uint32_t seconds) {
        Bytes request(48);
        socklen_t size = sizeof client;
        ::recvfrom(socket.get(), request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &size);

        Bytes header(24);
        header[0] = 0x24;  // version 4, from a server
        header[1] = 2;     // stratum
        ByteArray answer(header);
        answer.writeBytes({request.begin() + 40, request.end()});
        answer.writeBytes(Bytes(8));
        answer.writeUnsignedInt(seconds);
        answer.writeUnsignedInt(0x80000000);
        return answer.bytes();
    }

    void send(const Bytes& packet, const sockaddr_in& to) const {
        ::sendto(socket.get(), packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    std::string name;
    sockaddr_in client{};

private:
    Descriptor socket{::socket(AF_INET, SOCK_DGRAM, 0)};
};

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
