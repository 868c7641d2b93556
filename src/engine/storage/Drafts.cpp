#include "engine/storage/Drafts.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>

#include "engine/core/Faults.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StorageInside.h"

namespace engine::files {
namespace {

bool isMark(std::string_view text) {
    constexpr std::size_t kDigits = 16;
    if (text.size() < kDigits || !isHexDigits(text.substr(0, kDigits))) return false;
    const std::string_view process = text.substr(kDigits);
    return process.empty() || (process.starts_with('p') && isDigits(process.substr(1)));
}

/// 64 bits from the system's random source. Where it gives none, the moment and the process, which two runs share
/// only by a rare chance.
std::uint64_t drawnBits() {
    std::uint64_t bits = 0;
    ssize_t got = 0;
    do {
        got = ::getrandom(&bits, sizeof bits, 0);
    } while (got < 0 && errno == EINTR);
    if (got == static_cast<ssize_t>(sizeof bits)) return bits;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(now) * 1099511628211ULL ^ static_cast<std::uint64_t>(::getpid());
}

/// Files may be written on worker threads, and the mark outlives the statics, as the data folder's path does.
std::mutex& markLock() {
    static std::mutex& lock = *new std::mutex;
    return lock;
}

std::string& runMark() {
    static std::string& mark = *new std::string;
    return mark;
}

}  // namespace

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

bool isHexDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
    });
}

std::string writerMark() {
    // Drawn again in a process that a fork made, which is a writer of its own.
    static pid_t drawnIn = 0;
    const std::lock_guard held(markLock());
    if (drawnIn != ::getpid()) {
        runMark() = fmt::format("{:016x}", drawnBits());
        drawnIn = ::getpid();
    }
    return runMark();
}

std::string freshWriterMark(const std::string& clashed) {
    const std::lock_guard held(markLock());
    if (runMark() == clashed) runMark() = fmt::format("{:016x}", drawnBits());
    return runMark();
}

std::string ownDraft(const std::string& place, const std::string& mark) {
    return place + "." + mark + std::string(kDraftEnding);
}

std::string heldDraft(const std::string& place, const std::string& mark, int number) {
    return fmt::format("{}.{}.{}{}", place, mark, number, kDraftEnding);
}

DraftOf draftOf(std::string_view name, std::string_view target) {
    if (!name.ends_with(kDraftEnding)) return DraftOf::None;
    const std::string_view stem = name.substr(0, name.size() - kDraftEnding.size());
    const auto isTarget = [&](std::string_view file) {
        if (!target.starts_with('*')) return file == target;
        const std::string_view ending = target.substr(1);
        return file.size() > ending.size() && file.ends_with(ending);
    };
    if (isTarget(stem)) return DraftOf::OfWrite;
    // The writer's mark, and the number of a held draft. A mark may be all digits, as a number is.
    const auto marked = [&](std::string_view file) {
        const std::size_t dot = file.rfind('.');
        return dot != std::string_view::npos && isMark(file.substr(dot + 1)) && isTarget(file.substr(0, dot));
    };
    const std::size_t dot = stem.rfind('.');
    if (dot != std::string_view::npos && isDigits(stem.substr(dot + 1)) && marked(stem.substr(0, dot))) {
        return DraftOf::Held;
    }
    return marked(stem) ? DraftOf::Own : DraftOf::None;
}

bool removeDrafts(const std::string& folder, const std::vector<std::string>& targets,
                  const std::vector<std::string>& takenIn) {
    // The lock covers only what lies in the data folder. A folder elsewhere, as a synchronised one named in the
    // configuration or linked in, may be shared with other machines, and a draft there may be another game's write in
    // flight.
    if (linkOfAnother(folder)) {
        reportSkipped(folder, "its drafts are left, since " + std::string(kLinkOfAnother));
        return true;
    }
    const std::string place = realPlace(folder), data = realPlace(currentDataFolder());
    const bool guarded = !place.empty() && (place == data || inside(place, data));
    const bool aloneInIt = guarded && dataFolderUse() == FolderUse::Own;
    const std::time_t now = std::time(nullptr);
    const OpenFolder open(placeToWrite(folder));
    if (!open && notThere(errno)) return true;
    const auto whoseOf = [&](std::string_view name) -> std::pair<DraftOf, const std::string*> {
        for (const std::string& target : targets) {
            if (const DraftOf whose = draftOf(name, target); whose != DraftOf::None) return {whose, &target};
        }
        return {DraftOf::None, nullptr};
    };
    const Listing listing = open.read([&](std::string_view name) { return whoseOf(name).first != DraftOf::None; });
    if (!listing) {
        reportSkipped(folder, "its drafts are left, since its entries cannot be read: " + listing.unreadable);
        return false;
    }
    for (const std::string& name : listing.names) {
        const auto [whose, target] = whoseOf(name);
        // A whole file may lie there, which is not yet known to be in the file.
        if (whose != DraftOf::OfWrite && std::ranges::find(takenIn, *target) != takenIn.end()) continue;
        const std::string path = folder + "/" + name;
        struct stat about {};
        if (::fstatat(descriptorOf(open), name.c_str(), &about, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(about.st_mode)) {
            namedInTheWay(path);
            continue;
        }
        const bool goes =
            (whose == DraftOf::OfWrite ? guarded : aloneInIt) || untouchedFor(kLongestWrite, about.st_mtime, now);
        if (goes && open.remove(name)) {
            reportTidied(path, "removed, a draft that a write stopped before its end left behind");
        }
    }
    return true;
}

std::vector<std::string> draftsLeft(const OpenFolder& folder, const Listing& listing, const std::string& name) {
    const std::string ours = nameIn(ownDraft(name, writerMark()));
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> left;
    for (const std::string& entry : listing.names) {
        const DraftOf whose = draftOf(entry, name);
        struct stat about {};
        const bool stopped = whose == DraftOf::Own && entry != ours &&
                             ::fstatat(descriptorOf(folder), entry.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0 &&
                             untouchedFor(kLongestWrite, about.st_mtime, now);
        if (whose == DraftOf::Held || stopped) left.push_back(entry);
    }
    return left;
}

std::vector<std::string> draftsLeft(const std::string& path) {
    const std::string place = placeToWrite(path);
    const OpenFolder folder(folderOf(place));
    const std::string name = nameIn(place);
    const Listing listing = folder.read([&](std::string_view entry) { return draftOf(entry, name) != DraftOf::None; });
    std::vector<std::string> left = draftsLeft(folder, listing, name);
    for (std::string& each : left) each = folder.pathOf(each);
    return left;
}

}  // namespace engine::files
