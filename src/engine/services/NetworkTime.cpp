// SNTP as RFC 4330 describes it. Resolving a name can block for seconds, so each request runs on a thread of its own,
// which shares nothing with the game but its result.
#include "engine/services/NetworkTime.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/core/SkipTally.h"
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

/// What an answer says: the time, or why it is refused.
struct Answer {
    Time time;
    std::string refused;
};

/// The day of a time in milliseconds since 1970, as 2026-12-31.
std::string dayOf(double milliseconds) {
    return fmt::format("{:%F}",
                       std::chrono::sys_seconds(std::chrono::seconds(static_cast<long long>(milliseconds / 1000))));
}

Answer read(const Packet& answer, const Packet& request) {
    const int leap = answer[0] >> 6, mode = answer[0] & 7, stratum = answer[1];
    if (mode != kServerMode) return {.refused = "an answer not from a server"};
    if (leap == kClockNotSet || stratum == 0 || stratum > kHighestStratum)
        return {.refused = "a server whose clock is not set"};
    if (!std::equal(request.begin() + kTransmitAt, request.end(), answer.begin() + kOriginateAt)) {
        return {.refused = "an answer to another request"};
    }

    ByteArray stamp(Bytes(answer.begin() + kTransmitAt, answer.end()));
    const std::uint32_t seconds = stamp.readUnsignedInt();
    const std::uint32_t fraction = stamp.readUnsignedInt();
    if (seconds == 0 && fraction == 0) return {.refused = "an answer without a time"};

    // The count starts in 1900 and wraps in 2036; subtracting modulo 2^32 is right until 2106.
    constexpr std::uint32_t kSecondsBefore1970 = 2'208'988'800;
    const double time = (seconds - kSecondsBefore1970 + fraction * 0x1p-32) * 1000;
    const TrustedTimes trusted = trustedTimes();
    if (time < trusted.earliest || time > trusted.latest) {
        return {.refused = fmt::format("the date {}, outside {} to {}", dayOf(time), dayOf(trusted.earliest),
                                       dayOf(trusted.latest))};
    }
    return {.time = time};
}

/// The socket is connected, so the system drops whatever comes from another address. Every answer refused and every
/// failure goes into the server's tally: a server that sends thousands of them is named once, with a count.
Time askAddress(const addrinfo& address, SteadyClock::time_point deadline, SkipTally& skipped) {
    const auto refuse = [&](std::string_view why) {
        skipped.skip(why);
        return std::nullopt;
    };
    const Descriptor socket(::socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const Packet request = makeRequest();
    if (!socket || ::connect(socket.get(), address.ai_addr, address.ai_addrlen) != 0 ||
        ::send(socket.get(), request.data(), request.size(), 0) < 0) {
        return refuse(std::strerror(errno));
    }

    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
        pollfd waiting{socket.get(), POLLIN, 0};
        if (left <= 0 || ::poll(&waiting, 1, static_cast<int>(left)) <= 0) return refuse("no answer in time");
        Packet answer{};
        const ssize_t size = ::recv(socket.get(), answer.data(), answer.size(), MSG_DONTWAIT | MSG_TRUNC);
        if (size < 0) return refuse(std::strerror(errno));
        const Answer said =
            size == kPacketSize ? read(answer, request) : Answer{.refused = "an answer of the wrong size"};
        if (said.time) return said.time;
        refuse(said.refused);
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
    SkipTally skipped(fmt::format("time server {}", server));
    if (const int failed = ::getaddrinfo(host.c_str(), port.c_str(), &wanted, &first)) {
        skipped.skip(::gai_strerror(failed));
        return std::nullopt;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(first, ::freeaddrinfo);

    const auto deadline = SteadyClock::now() + timeout;
    for (const addrinfo* address = first; address && SteadyClock::now() < deadline; address = address->ai_next) {
        if (const Time time = askAddress(*address, deadline, skipped)) return time;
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

TrustedTimes trustedTimes() {
    // A committing machine's clock may be a little ahead of the world's.
    constexpr double kDay = 86'400'000;
    constexpr double kYears = 10 * 365.25 * kDay;
    return {.earliest = VORTHANE_BUILT_AT * 1000.0 - kDay, .latest = VORTHANE_BUILT_AT * 1000.0 + kYears};
}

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
