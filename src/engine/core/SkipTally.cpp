#include "engine/core/SkipTally.h"

#include <fmt/format.h>

#include "engine/core/Faults.h"

void SkipTally::skip(std::string_view reason) {
    if (count_++ == 0) return reportSkipped(source_, reason);
    lastReason_ = reason;
}

void SkipTally::finish() {
    const std::size_t more = count_ > 0 ? count_ - 1 : 0;
    count_ = 0;
    // A single second failure reads best as the line it would have had.
    if (more == 1) reportSkipped(source_, lastReason_);
    if (more > 1) reportSkipped(source_, fmt::format("{} more times, the last: {}", more, lastReason_));
    lastReason_.clear();
}
