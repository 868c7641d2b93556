// Outside input that fails again and again, such as a time server that sends datagram after datagram that cannot be
// used, or a folder of thousands of files that cannot be read: the first failures are named on stderr as
// `reportSkipped` names them, the others are only counted, and the count is said once, with the last reason, when the
// tally ends. The lines stay few however long the source goes on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

class SkipTally {
public:
    /// `source` names what fails, as `reportSkipped` takes it: "time server 127.0.0.1:123", "config.json". The first
    /// `named` failures are named in full.
    explicit SkipTally(std::string source, std::size_t named = 1) : source_(std::move(source)), named_(named) {}
    ~SkipTally() { finish(); }
    SkipTally(const SkipTally&) = delete;
    SkipTally& operator=(const SkipTally&) = delete;

    /// Names the first failures, and counts every one after them.
    void skip(std::string_view reason) { skip(source_, reason); }
    /// The same for one of the source's files, which the lines name.
    void skip(std::string_view file, std::string_view reason);
    /// Says how many failures followed those named, if any, and starts a new tally.
    void finish();
    /// The failures since the tally started.
    std::size_t count() const { return count_; }

private:
    std::string source_;
    std::size_t named_;
    std::size_t count_ = 0;
    std::string lastFile_;
    std::string lastReason_;
};

/// While it lives, every `reportSkipped` of this thread goes to a tally of `source`, which names its first `named`
/// failures: for a folder whose files are read one by one, by code that names each failure as it meets it.
class TalliedSkips {
public:
    explicit TalliedSkips(std::string source, std::size_t named = 10);
    ~TalliedSkips();
    TalliedSkips(const TalliedSkips&) = delete;
    TalliedSkips& operator=(const TalliedSkips&) = delete;

    /// Hands the failure to this thread's tally, if there is one; false when there is none.
    static bool take(std::string_view file, std::string_view reason);

private:
    SkipTally tally_;
    TalliedSkips* outer_;
};
