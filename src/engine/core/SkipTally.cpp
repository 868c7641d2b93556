#include "engine/core/SkipTally.h"

#include <fmt/format.h>

#include "engine/core/Faults.h"

namespace {

/// The innermost tally of the thread: work on other threads is no part of it.
thread_local TalliedSkips* tallying = nullptr;

}  // namespace

void SkipTally::skip(std::string_view file, std::string_view reason) {
    if (count_++ < named_) return reportSkipped(file, reason);
    lastFile_ = file;
    lastReason_ = reason;
}

void SkipTally::finish() {
    const std::size_t more = count_ > named_ ? count_ - named_ : 0;
    count_ = 0;
    // A single further failure reads best as the line it would have had.
    if (more == 1) reportSkipped(lastFile_, lastReason_);
    if (more > 1 && lastFile_ == source_) {
        reportSkipped(source_, fmt::format("{} more times, the last: {}", more, lastReason_));
    } else if (more > 1) {
        reportSkipped(source_,
                      fmt::format("{} more skipped, the last {}: {}", more, shownName(lastFile_), lastReason_));
    }
    lastFile_.clear();
    lastReason_.clear();
}

TalliedSkips::TalliedSkips(std::string source, std::size_t named) : tally_(std::move(source), named), outer_(tallying) {
    tallying = this;
}

TalliedSkips::~TalliedSkips() {
    tallying = nullptr;
    tally_.finish();
    tallying = outer_;
}

bool TalliedSkips::take(std::string_view file, std::string_view reason) {
    TalliedSkips* const tally = tallying;
    if (!tally) return false;
    // What the tally says goes to stderr as any other line.
    tallying = nullptr;
    tally->tally_.skip(file, reason);
    tallying = tally;
    return true;
}
