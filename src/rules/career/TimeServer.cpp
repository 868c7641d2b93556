#include "rules/career/TimeServer.h"

#include <optional>

#include "engine/core/Faults.h"
#include "engine/services/NetworkTime.h"
#include "rules/common/Events.h"

namespace {

/// Milliseconds after a request in which no other is sent.
constexpr double kQuietTime = 10'000;

struct Request {
    double sentAt = 0;
    bool outstanding = true;
    std::optional<Date> answer{};
};

std::optional<Request> lastRequest;

/// The request counts as outstanding while its answer is heard, so a listener that asks again starts no loop.
void Announce(Request& request) {
    request.outstanding = true;
    if (request.answer) guarded("time answer", [&] { bus.emit(Events::GLOBAL_TIME_RECEIVED, Date(*request.answer)); });
    request.outstanding = false;
}

void OnAnswer(std::optional<double> milliseconds) {
    if (milliseconds) lastRequest->answer = DateFromMilliseconds(*milliseconds);
    Announce(*lastRequest);
}

}  // namespace

void TimeServer::GetTime() {
    if (lastRequest && lastRequest->outstanding) return;
    if (lastRequest && Clock::milliseconds() - lastRequest->sentAt < kQuietTime) {
        Announce(*lastRequest);
        return;
    }
    lastRequest = Request{Clock::milliseconds()};
    if (!guarded("time request", [] { engine::requestNetworkTime(OnAnswer); })) lastRequest->outstanding = false;
}
