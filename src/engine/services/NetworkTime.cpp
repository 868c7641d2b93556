// SNTP as RFC 4330 describes it. Resolving a name can block for seconds, so each request runs on a thread of its own,
// which shares nothing with the game but its result.
#include "engine/services/NetworkTime.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <random>
#include <thread>

#include "engine/platform/Later.h"
#include "engine/services/Config.h"
#include "engine/storage/ByteArray.h"
#include "engine/storage/Descriptor.h"

namespace engine {
namespace {

using Time = std::optional<double>;
using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kPacketSize = 48;
constexpr std::size_t kOriginateAt = 24, kTransmitAt = 40, kStampSize = 8;
constexpr std::uint8_t kVersion4Client = 4 << 3 | 3;
constexpr int kServerMode = 4, kClockNotSet = 3, kHighestStratum = 15;

using Packet = std::array<std::uint8_t, kPacketSize>;

/// The transmit stamp is random. A true answer echoes it, and it gives nothing away about this machine's clock.
Packet makeRequest() {
    Packet request{kVersion4Client};
    std::random_device entropy;
    std::generate_n(request.begin() + kTransmitAt, kStampSize, [&] { return static_cast<std::uint8_t>(entropy()); });
    return request;
}

Time timeIn(const Packet& answer, const Packet& request) {
    const int leap = answer[0] >> 6, mode = answer[0] & 7, stratum = answer[1];
    if (mode != kServerMode || leap == kClockNotSet || stratum == 0 || stratum > kHighestStratum) return std::nullopt;
    if (!std::equal(request.begin() + kTransmitAt, request.end(), answer.begin() + kOriginateAt)) return std::nullopt;

    ByteArray stamp(Bytes(answer.begin() + kTransmitAt, answer.end()));
    const std::uint32_t seconds = stamp.readUnsignedInt();
    const std::uint32_t fraction = stamp.readUnsignedInt();
    if (seconds == 0 && fraction == 0) return std::nullopt;

    // The count starts in 1900 and wraps in 2036; subtracting modulo 2^32 is right until 2106.
    constexpr std::uint32_t kSecondsBefore1970 = 2'208'988'800;
    return (seconds - kSecondsBefore1970 + fraction * 0x1p-32) * 1000;
}

/// The socket is connected, so the system drops whatever comes from another address.
Time askAddress(const addrinfo& address, SteadyClock::time_point deadline) {
    const Descriptor socket(::socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!socket || ::connect(socket.get(), address.ai_addr, address.ai_addrlen) != 0) return std::nullopt;
    const Packet request = makeRequest();
    if (::send(socket.get(), request.data(), request.size(), 0) < 0) return std::nullopt;

    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
        pollfd waiting{socket.get(), POLLIN, 0};
        if (left <= 0 || ::poll(&waiting, 1, static_cast<int>(left)) <= 0) return std::nullopt;
        Packet answer{};
        const ssize_t size = ::recv(socket.get(), answer.data(), answer.size(), MSG_DONTWAIT);
        if (size < 0) return std::nullopt;
        if (const Time time = size == kPacketSize ? timeIn(answer, request) : std::nullopt) return time;
    }
}

/// `server` is "host" or "host:port"; a text with several colons is a bare IPv6 address.
Time askServer(const std::string& server, std::chrono::milliseconds timeout) {
    const bool hasPort = std::ranges::count(server, ':') == 1;
    const std::string host = hasPort ? server.substr(0, server.find(':')) : server;
    const std::string port = hasPort ? server.substr(host.size() + 1) : "123";

    addrinfo wanted{};
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* first = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &wanted, &first) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(first, ::freeaddrinfo);

    const auto deadline = SteadyClock::now() + timeout;
    for (const addrinfo* address = first; address && SteadyClock::now() < deadline; address = address->ai_next) {
        if (const Time time = askAddress(*address, deadline)) return time;
    }
    return std::nullopt;
}

void reportWhenReady(std::shared_future<Time> result, std::function<void(Time)> done) {
    later([result = std::move(result), done = std::move(done)] {
        if (result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            done(result.get());
        } else {
            reportWhenReady(result, done);
        }
    });
}

}  // namespace

void requestNetworkTime(std::function<void(std::optional<double> milliseconds)> done) {
    if (config().timeServers.empty()) return later([done = std::move(done)] { done(std::nullopt); });

    const std::chrono::milliseconds timeout(static_cast<long>(config().timeTimeoutSeconds * 1000));
    std::packaged_task<Time()> askInTurn([servers = config().timeServers, timeout]() -> Time {
        for (const std::string& server : servers) {
            if (const Time time = askServer(server, timeout)) return time;
        }
        return std::nullopt;
    });
    reportWhenReady(askInTurn.get_future(), std::move(done));
    std::thread(std::move(askInTurn)).detach();
}

}  // namespace engine
