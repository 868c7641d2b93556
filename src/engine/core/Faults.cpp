#include "engine/core/Faults.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/core/SkipTally.h"
#include "engine/core/Strings.h"

namespace {

std::mutex recordLock;
std::vector<std::string> recorded;

/// A line that stderr cannot take, on a full disk or with the terminal gone, is lost: it must not turn what it tells
/// of into a failure of its own. Names from outside, which reasons hold too, may hold what a terminal would act on.
void say(std::string_view line) {
    const std::string shown = fmt::format("vorthane: {}\n", escapedControls(line));
    std::fwrite(shown.data(), 1, shown.size(), stderr);
}

void record(std::string line) {
    const std::lock_guard lock(recordLock);
    if (std::find(recorded.begin(), recorded.end(), line) != recorded.end()) return;
    say(line);
    recorded.push_back(std::move(line));
}

}  // namespace

void reportFault(std::string_view what, std::string_view reason) {
    record(fmt::format("fault in {}: {}", what, reason));
}

void reportMissing(std::string_view kind, std::string_view name) {
    record(fmt::format("missing {} \"{}\"", kind, name));
}

void reportSkipped(std::string_view file, std::string_view reason) {
    if (TalliedSkips::take(file, reason)) return;
    say(fmt::format("skipped {}: {}", shownName(file), reason));
}

void reportTidied(std::string_view file, std::string_view what) {
    say(fmt::format("{}: {}", shownName(file), what));
}

void reportPartial(std::string_view file, std::string_view reason) {
    say(fmt::format("{}: {}", shownName(file), reason));
}

void reportNote(std::string_view line) {
    say(line);
}

std::string shownName(std::string_view name) {
    if (escapedControls(name) == name) return std::string(name);
    return '"' + escapedControls(replaceAll(replaceAll(name, "\\", "\\\\"), "\"", "\\\"")) + '"';
}

std::vector<std::string> takeFaults() {
    const std::lock_guard lock(recordLock);
    return std::exchange(recorded, {});
}
