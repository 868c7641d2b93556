#include "engine/storage/SharedWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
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

/// How long a store waits for another game to end its own, which takes some milliseconds: far less than a frame may
/// wait. Past it the rounds check, as they do without a turn.
constexpr auto kLongestTurn = std::chrono::milliseconds(50);

/// The whole lock file, as a turn locks it.
struct flock wholeFile(short type) {
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0, .l_pid = 0};
}

/// Takes the turn to write a file: a write lock on the whole of `<place>.lock`, which belongs to the open file, so the
/// system lets it go however the process ends. Only one who may write the lock file can take such a lock, so another
/// who may only read it can never keep a game from its turn; a read lock, which no game takes, is passed by at once.
/// -1 where there is none to take, as on a file system without locks or in a folder that may not be written, or
/// where another held it for `kLongestTurn`, which is named.
int takeTurn(const std::string& place) {
    const std::string path = place + ".lock";
    Descriptor lock(openPlace(path, O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY, 0666));
    struct stat about {};
    if (!lock || ::fstat(lock.get(), &about) != 0 || !S_ISREG(about.st_mode)) {
        namedInTheWay(path, ", so the file is written without turns");
        return -1;
    }
    const auto until = std::chrono::steady_clock::now() + kLongestTurn;
    for (struct flock turn = wholeFile(F_WRLCK); ::fcntl(lock.get(), F_OFD_SETLK, &turn) != 0;
         turn = wholeFile(F_WRLCK)) {
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EACCES) return -1;
        struct flock holder = wholeFile(F_WRLCK);
        if (::fcntl(lock.get(), F_OFD_GETLK, &holder) == 0 && holder.l_type == F_RDLCK) {
            reportSkipped(
                path, "another holds a read lock on it, which no game takes, so the file is written without a turn");
            return -1;
        }
        if (std::chrono::steady_clock::now() >= until) {
            reportSkipped(path, fmt::format("another game has held it for {} ms, so the file is written without it",
                                            kLongestTurn.count()));
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return lock.release();
}

/// What became of a draft that was to take a file's place.
enum class PutIn {
    Done,
    Failed,         ///< the reason is in errno
    TheirsHeld,     ///< another wrote the file since it was taken in: that lies at the held draft put in its place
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
    // Another game that took in the draft, which is held, and removed it once its file held it, wrote the file too.
    const auto replaceUnlessTaken = [&] {
        const PutIn put = replace();
        return put == PutIn::Failed && errno == ENOENT ? PutIn::TheirsInPlace : put;
    };
    const unsigned how = *takenIn ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, place.c_str(), how) == 0) {
        flushFolderOf(place);
        if (!*takenIn) return PutIn::Done;
        // What was replaced is at the draft's name, unless another game has taken it in since.
        const std::optional<FileIdentity> replaced = identify(draft);
        if (replaced && replaced != *takenIn) return PutIn::TheirsHeld;
        if (replaced) ::unlink(draft.c_str());
        return PutIn::Done;
    }
    if (errno == EEXIST || errno == ENOENT) return PutIn::TheirsInPlace;
    if (errno != EINVAL && errno != ENOSYS) return PutIn::Failed;
    // A file system that can do neither: the file is looked at once more, just before it is replaced.
    return identify(place) == *takenIn ? replaceUnlessTaken() : PutIn::TheirsInPlace;
}

/// How many held drafts one writer keeps of one file at most: a store needs one a round.
constexpr int kMostHeld = 1000;

/// Moves a file to the first free held draft of this writer's, never over what stands there. Its new name, or nothing
/// with the reason in errno.
std::optional<std::string> holdAside(const std::string& from, const std::string& place, const std::string& mark) {
    for (int number = 1; number <= kMostHeld; ++number) {
        std::string held = heldDraft(place, mark, number);
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, held.c_str(), RENAME_NOREPLACE) == 0) return held;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
        // A file system that cannot move without replacing: only this writer makes names of its mark.
        struct stat about {};
        if (::lstat(held.c_str(), &about) == 0) continue;
        if (std::rename(from.c_str(), held.c_str()) == 0) return held;
        return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

/// A held draft that was taken in: it goes once the file holds what was taken in, and only while it is what was.
struct TakenDraft {
    std::string draft;
    std::optional<FileIdentity> identity;
    bool heldHere;  ///< this store made it, so no other writer moves anything to its name
};

/// Takes in every held draft of the place and what stopped stores left (see `draftsLeft`); what is no file, or may
/// not be read, is left where it is and named.
std::vector<TakenDraft> takeInLeft(const std::string& place, const Merge& merge) {
    std::vector<TakenDraft> taken;
    for (const std::string& draft : draftsLeft(place)) {
        if (const std::optional<std::string> why = whyLeftAlone(draft)) {
            reportSkipped(draft, "it is not taken in, since " + *why);
            continue;
        }
        const std::optional<FileIdentity> identity = identify(draft);
        if (merge(draft) && identify(draft) == identity) taken.push_back({draft, identity, false});
    }
    return taken;
}

/// Removes the held drafts that were taken in, now that the file holds what they held. Another's goes first to a held
/// draft of this writer's, in one step, so that what that writer moves to its name meanwhile is never removed: what is
/// not what was taken in stays held there, for the next store.
void letGo(const std::vector<TakenDraft>& taken, const std::string& place, const std::string& mark) {
    for (const TakenDraft& each : taken) {
        const std::optional<std::string> held = each.heldHere ? each.draft : holdAside(each.draft, place, mark);
        if (held && identify(*held) == each.identity) ::unlink(held->c_str());
    }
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

bool writeMerged(const std::string& path, const Merge& merge) {
    const std::optional<std::string> writable = writablePlace(path);
    if (!writable) return false;
    const std::string& place = *writable;
    const Descriptor turn(takeTurn(place));
    const std::string mark = writerMark();
    const std::string draft = ownDraft(place, mark);
    std::vector<TakenDraft> taken = takeInLeft(place, merge);
    std::optional<FileIdentity> takenIn = identify(place);
    std::optional<std::string> content = merge(path);
    // Where this round's content lies: at the draft, and then at a held draft, from which it is put in place, so that
    // what another wrote, which takes its place there, is held from the first.
    std::string written = draft;
    // Once a round has put this writer's content in place, what it held is stored, though a later round that would
    // add what another wrote meanwhile fails: that waits at a held draft for the next store.
    bool stored = false;
    const auto endOnFailure = [&] {
        if (!stored) return cannotWrite(path, written);
        reportPartial(path, fmt::format("what another game wrote meanwhile waits at {} for the next store, since the "
                                        "file could not be written again: {}",
                                        shownName(taken.front().draft), std::strerror(errno)));
        ::unlink(written.c_str());
        return true;
    };
    for (int round = 1; content; ++round) {
        written = draft;
        if (!writeDraft(draft, place, *content)) return endOnFailure();
        const std::optional<std::string> held = holdAside(draft, place, mark);
        if (!held) return endOnFailure();
        written = *held;
        const std::optional<FileIdentity> ours = identify(written);
        // The last round writes what it holds, as `write` does.
        const PutIn put = putIn(written, place, round > kMostMerges ? nullptr : &takenIn);
        if (put == PutIn::Failed) return endOnFailure();
        if (put == PutIn::TheirsInPlace) {
            ::unlink(written.c_str());
            takenIn = identify(place);
            content = merge(path);
            continue;
        }
        // What the file holds now holds all that was taken in.
        stored = true;
        letGo(taken, place, mark);
        taken.clear();
        if (put == PutIn::Done) return true;
        // Another wrote the file meanwhile, and what it wrote is held where this round's content was.
        taken.push_back({written, identify(written), true});
        takenIn = ours;
        // What the game holds is stored; what is held comes in with the next store.
        if (round >= kMostMerges) return true;
        content = merge(written);
        // Unless `merge` moved it aside, what it would not take in goes back.
        if (!content) return identify(written) ? putBack(path, place, written, ours) : true;
    }
    return false;
}

}  // namespace engine::files
