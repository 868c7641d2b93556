// Asks the configured time servers (SNTP over UDP) for the time without ever blocking a frame.
#pragma once

#include <functional>
#include <optional>

namespace engine {

/// Calls `done` on a later frame with the first answering server's time, in milliseconds since 1970 (UTC), or with
/// nothing when none answered. Requests are independent of each other.
void requestNetworkTime(std::function<void(std::optional<double> milliseconds)> done);

/// The times that an answer may give, in milliseconds since 1970: from the day before these sources were committed
/// to ten years after. A clock outside them is broken, or the answer is not a true one.
struct TrustedTimes {
    double earliest, latest;
};
TrustedTimes trustedTimes();

}  // namespace engine
