#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/storage/ByteArray.h"
#include "engine/storage/Descriptor.h"

/// A time server on loopback that says only what a test makes it say.
class LoopbackTimeServer {
public:
    LoopbackTimeServer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
        name = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    /// Waits for a request and returns a true answer to it: half a second after that many since 1900.
    engine::Bytes answerWith(std::uint32_t seconds) {
        engine::Bytes request(48);
        socklen_t size = sizeof client;
        ::recvfrom(socket.get(), request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &size);

        engine::Bytes header(24);
        header[0] = 0x24;  // version 4, from a server
        header[1] = 2;     // stratum
        engine::ByteArray answer(header);
        answer.writeBytes({request.begin() + 40, request.end()});
        answer.writeBytes(engine::Bytes(8));
        answer.writeUnsignedInt(seconds);
        answer.writeUnsignedInt(0x80000000);
        return answer.bytes();
    }

    void send(const engine::Bytes& packet, const sockaddr_in& to) const {
        ::sendto(socket.get(), packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    std::string name;
    sockaddr_in client{};

private:
    engine::Descriptor socket{::socket(AF_INET, SOCK_DGRAM, 0)};
};
