#include "engine/storage/SharedWrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/Drafts.h"
#include "engine/storage/FileWrite.h"
#include "engine/storage/Paths.h"

namespace engine::files {
namespace {

/// How long a store waits for another game to end its own, which takes some milliseconds.
constexpr auto kLongestTurn = std::chrono::seconds(10);

/// Takes the turn to write a file; the system lets it go however the process ends. -1 where there is none to take, as
/// on a file system without locks or in a folder that may not be written, or where another game held it too long,
/// which is named.
int takeTurn(const std::string& place) {
    const std::string path = place + ".lock";
    Descriptor lock(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    struct stat about {};
    if (!lock || ::fstat(lock.get(), &about) != 0 || !S_ISREG(about.st_mode)) return -1;
    const auto until = std::chrono::steady_clock::now() + kLongestTurn;
    while (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return -1;
        if (std::chrono::steady_clock::now() > until) {
            reportSkipped(path, fmt::format("another game has held it for {} s, so the file is written without it",
                                            kLongestTurn.count()));
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return lock.release();
}

/// What became of a draft that was to take a file's place.
enum class PutIn {
    Done,
    Failed,         ///< the reason is in errno
    TheirsAtDraft,  ///< another wrote the file since it was taken in, and what it wrote was moved to the draft's name
    TheirsInPlace,  ///< another wrote the file, or removed it, since it was taken in, and it is left in its place
};

/// Puts a draft in a file's place, unless the file is no longer the one that `takenIn` names (an empty one: there
/// was none); with no `takenIn` at all, whatever is there. Where the file system can, the two trade places in one
/// step, so that nothing another writes at that moment is lost.
PutIn putIn(const std::string& draft, const std::string& place, const std::optional<FileIdentity>* takenIn) {
    const auto replace = [&] {
        if (std::rename(draft.c_str(), place.c_str()) != 0) return PutIn::Failed;
        flushFolderOf(place);
        return PutIn::Done;
    };
    if (!takenIn) return replace();
    const unsigned how = *takenIn ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, place.c_str(), how) == 0) {
        flushFolderOf(place);
        if (*takenIn && identify(draft) != *takenIn) return PutIn::TheirsAtDraft;
        if (*takenIn) ::unlink(draft.c_str());
        return PutIn::Done;
    }
    if (errno == EEXIST || errno == ENOENT) return PutIn::TheirsInPlace;
    if (errno != EINVAL && errno != ENOSYS) return PutIn::Failed;
    // A file system that can do neither: the file is looked at once more, just before it is replaced.
    return identify(place) == *takenIn ? replace() : PutIn::TheirsInPlace;
}

/// A free name for one more held draft.
std::string freeHeldDraft(const std::string& place, const std::string& mark, const std::vector<std::string>& held) {
    int number = 1;
    while (std::ranges::find(held, heldDraft(place, mark, number)) != held.end()) ++number;
    return heldDraft(place, mark, number);
}

/// What another wrote, which `merge` would not take in, goes back in place of what this writer put there. False.
bool putBack(const std::string& path, const std::string& place, const std::string& theirs,
             const std::optional<FileIdentity>& ours) {
    const auto leftAt = [&] {
        reportSkipped(path, fmt::format("what was written there meanwhile is left at {}: {}", shownName(theirs),
                                        std::strerror(errno)));
    };
    if (::renameat2(AT_FDCWD, theirs.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) == 0) {
        // Unless yet another wrote in the meantime: that stays held for the next store.
        if (identify(theirs) == ours) ::unlink(theirs.c_str());
    } else if (errno == EINVAL || errno == ENOSYS) {
        if (std::rename(theirs.c_str(), place.c_str()) != 0) leftAt();
    } else if (::renameat2(AT_FDCWD, theirs.c_str(), AT_FDCWD, place.c_str(), RENAME_NOREPLACE) != 0 &&
               errno != ENOENT) {
        leftAt();
    }
    flushFolderOf(place);
    return false;
}

}  // namespace

bool writeShared(const std::string& path, std::string_view content) {
    const std::optional<std::string> place = writablePlace(path);
    if (!place) return false;
    const std::string draft = ownDraft(*place, writerMark());
    if (!writeDraft(draft, *place, content) || std::rename(draft.c_str(), place->c_str()) != 0) {
        return cannotWrite(path, draft);
    }
    flushFolderOf(*place);
    return true;
}

bool writeMerged(const std::string& path, const Merge& merge) {
    const std::optional<std::string> writable = writablePlace(path);
    if (!writable) return false;
    const std::string& place = *writable;
    const Descriptor turn(takeTurn(place));
    const std::string mark = writerMark();
    const std::string draft = ownDraft(place, mark);
    // A store that was stopped may have left what another wrote at a draft of this writer's: it is taken in, and goes
    // only once the file holds it. The draft's own name is written afresh, so what lies there is held aside first.
    std::vector<std::string> held = draftsLeft(place);
    if (const auto found = std::ranges::find(held, draft); found != held.end()) {
        *found = freeHeldDraft(place, mark, held);
        if (std::rename(draft.c_str(), found->c_str()) != 0) return cannotWrite(path, *found);
    }
    for (const std::string& each : held) merge(each);

    std::optional<FileIdentity> takenIn = identify(place);
    std::optional<std::string> content = merge(path);
    // Once a round has put this writer's content in place, what it held is stored, though a later round that would
    // add what another wrote meanwhile fails: that waits at a held draft for the next store.
    bool stored = false;
    const auto endOnFailure = [&] {
        if (!stored) return cannotWrite(path, draft);
        reportPartial(path, fmt::format("what another game wrote meanwhile waits at {} for the next store, since the "
                                        "file could not be written again: {}",
                                        shownName(held.front()), std::strerror(errno)));
        ::unlink(draft.c_str());
        return true;
    };
    for (int round = 1; content; ++round) {
        if (!writeDraft(draft, place, *content)) return endOnFailure();
        const std::optional<FileIdentity> ours = identify(draft);
        // The last round writes what it holds, as `write` does.
        const PutIn put = putIn(draft, place, round > kMostMerges ? nullptr : &takenIn);
        if (put == PutIn::Failed) return endOnFailure();
        if (put == PutIn::TheirsInPlace) {
            ::unlink(draft.c_str());
            takenIn = identify(place);
            content = merge(path);
            continue;
        }
        // What the file holds now holds all that the held drafts held.
        for (const std::string& each : held) ::unlink(each.c_str());
        held.clear();
        if (put == PutIn::Done) return true;
        // Another wrote the file meanwhile, and what it wrote is at the draft: it is held under a name of its own
        // until the file holds it too, so that it stays on disk whenever the game is stopped.
        const std::string theirs = heldDraft(place, mark, 1);
        // Where it cannot be moved, it waits at the draft, where the next store finds it too.
        if (std::rename(draft.c_str(), theirs.c_str()) != 0) return true;
        held.push_back(theirs);
        takenIn = ours;
        stored = true;
        // What the game holds is stored; what is held comes in with the next store.
        if (round >= kMostMerges) return true;
        content = merge(theirs);
        if (!content) return putBack(path, place, theirs, ours);
    }
    return false;
}

}  // namespace engine::files
