// Outside input that fails again and again, such as a time server that sends datagram after datagram that cannot be
// used: the first failure is named on stderr as `reportSkipped` names it, the others are only counted, and the count
// is said once, with the last reason, when the tally ends. The lines stay few however long the source goes on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

class SkipTally {
public:
    /// `source` names what fails, as `reportSkipped` takes it: "time server 127.0.0.1:123", "config.json".
    explicit SkipTally(std::string source) : source_(std::move(source)) {}
    ~SkipTally() { finish(); }
    SkipTally(const SkipTally&) = delete;
    SkipTally& operator=(const SkipTally&) = delete;

    /// Names the first failure, and counts every one after it.
    void skip(std::string_view reason);
    /// Says how many failures followed the first, if any, and starts a new tally.
    void finish();
    /// The failures since the tally started.
    std::size_t count() const { return count_; }

private:
    std::string source_;
    std::size_t count_ = 0;
    std::string lastReason_;
};
