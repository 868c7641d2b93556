#include "engine/storage/SharedWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/SkipTally.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/Drafts.h"
#include "engine/storage/FileLimits.h"
#include "engine/storage/FileWrite.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StorageInside.h"

namespace engine::files {
namespace {

/// How long a store waits for another game to end its own, which takes some milliseconds: far less than a frame may
/// wait. Past it the rounds check, as they do without a turn.
constexpr auto kLongestTurn = std::chrono::milliseconds(50);

/// How often `writeMerged` takes in what another wrote while it wrote, before it writes what it has.
constexpr int kMostMerges = 5;

/// Names once a run what stands at a lock's name and is no file, as a folder, since every store would name it again.
void namedOnceInTheWay(const OpenFolder& folder, const std::string& name) {
    static std::mutex& lock = *new std::mutex;
    static auto& named = *new std::set<std::string>;
    const std::string path = folder.pathOf(name);
    {
        const std::lock_guard held(lock);
        if (named.contains(path)) return;
    }
    if (!namedInTheWay(folder, name, ", so the file is written without turns")) return;
    const std::lock_guard held(lock);
    named.insert(path);
}

/// The whole lock file, as a turn locks it.
struct flock wholeFile(short type) {
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0, .l_pid = 0};
}

/// Takes the turn to write a file: a write lock on the whole of `<name>.lock` in its folder, which belongs to the open
/// file, so the system lets it go however the process ends. Only one who may write the lock file can take such a lock,
/// so another who may only read it can never keep a game from its turn; a read lock, which no game takes, is passed by
/// at once. -1 where there is none to take, as on a file system without locks or in a folder that may not be written,
/// or where another held it for `kLongestTurn`, which is named.
int takeTurn(const OpenFolder& folder, const std::string& name) {
    const std::string lockName = name + ".lock", path = folder.pathOf(lockName);
    Descriptor lock(::openat(descriptorOf(folder), lockName.c_str(),
                             O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, 0666));
    struct stat about {};
    if (!lock || ::fstat(lock.get(), &about) != 0 || !S_ISREG(about.st_mode)) {
        namedOnceInTheWay(folder, lockName);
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

/// Puts a draft in the place of the file `name`, unless the file is no longer the one that `takenIn` names (an empty
/// one: there was none); with no `takenIn` at all, whatever is there. Where the file system can, the two trade places
/// in one step, so that nothing another writes at that moment is lost.
PutIn putIn(const OpenFolder& folder, const std::string& draft, const std::string& name,
            const std::optional<FileIdentity>* takenIn) {
    const auto replace = [&] { return folder.moveAndFlush(draft, name) ? PutIn::Done : PutIn::Failed; };
    if (!takenIn) return replace();
    // Another game that took in the draft, which is held, and removed it once its file held it, wrote the file too.
    const auto replaceUnlessTaken = [&] {
        const PutIn put = replace();
        return put == PutIn::Failed && errno == ENOENT ? PutIn::TheirsInPlace : put;
    };
    if (folder.moveAndFlush(draft, name, *takenIn ? RENAME_EXCHANGE : RENAME_NOREPLACE)) {
        if (!*takenIn) return PutIn::Done;
        // What was replaced is at the draft's name, unless another game has taken it in since.
        const std::optional<FileIdentity> replaced = folder.identify(draft);
        if (replaced && replaced != *takenIn) return PutIn::TheirsHeld;
        if (replaced) folder.remove(draft);
        return PutIn::Done;
    }
    if (errno == EEXIST || errno == ENOENT) return PutIn::TheirsInPlace;
    if (errno != EINVAL && errno != ENOSYS) return PutIn::Failed;
    // A file system that can do neither: the file is looked at once more, just before it is replaced.
    return folder.identify(name) == *takenIn ? replaceUnlessTaken() : PutIn::TheirsInPlace;
}

/// How many held drafts one writer keeps of one file at most under one mark: a store needs one a round.
constexpr int kMostHeld = 1000;

/// Moves the entry `from` to the first free held draft of the file `name` of this writer's, never over what stands
/// there. Where every name of its mark is taken, as by another user who saw the mark, the run takes a fresh mark.
/// The new name, or nothing with the reason in errno.
std::optional<std::string> holdAside(const OpenFolder& folder, const std::string& from, const std::string& name,
                                     std::string& mark) {
    for (int marks = 0; marks < 2; ++marks) {
        if (marks > 0) mark = freshWriterMark(mark);
        for (int number = 1; number <= kMostHeld; ++number) {
            std::string held = heldDraft(name, mark, number);
            if (folder.move(from, held, RENAME_NOREPLACE)) return held;
            if (errno == EEXIST) continue;
            if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
            // A file system that cannot move without replacing: only this writer makes names of its mark.
            if (folder.identify(held)) continue;
            if (folder.move(from, held)) return held;
            return std::nullopt;
        }
    }
    errno = EEXIST;
    return std::nullopt;
}

/// A held draft that was taken in: it goes once the file holds what was taken in, and only while it is what was.
struct TakenDraft {
    std::string draft;  ///< its name in the folder
    std::optional<FileIdentity> identity;
    bool heldHere;  ///< this store made it, so no other writer moves anything to its name
};

/// Why what stands at a draft's name in the folder is not taken in: it is no file, or a link that the rule does not
/// follow. Nothing for a file, whose read names what else keeps it out.
std::optional<std::string> whyNoDraft(const OpenFolder& folder, const std::string& draft) {
    struct stat about {};
    if (::fstatat(descriptorOf(folder), draft.c_str(), &about, AT_SYMLINK_NOFOLLOW) != 0 || S_ISREG(about.st_mode)) {
        return std::nullopt;
    }
    // A link is followed as a read follows it, by the link rule.
    if (S_ISLNK(about.st_mode)) return whyLeftAlone(folder.pathOf(draft));
    return fmt::format("it is {}, not a file", kindOf(about.st_mode));
}

/// Takes in the held drafts of the file `name` and what stopped stores left (see `draftsLeft`), within what the store
/// may read of them, each read by its name in the folder; what is no file, or may not be read, is left where it is and
/// named (by `merge`, where its read fails). One file at many names is read once, and one read by an earlier store is
/// not read again until it changes.
std::vector<TakenDraft> takeInLeft(const OpenFolder& folder, const Listing& listing, const std::string& name,
                                   const Merge& merge, StoreScope& scope) {
    std::vector<std::string> left = draftsLeft(folder, listing, name);
    LeftDrafts kept;
    LeftDrafts& seen = scope.left ? *scope.left : kept;
    // The player's own come first, and at least one of them is read, so that no crowd of others' holds them back,
    // not even one read for another file of the store; of each, the next store goes on after the last read by this
    // one.
    const auto others = std::stable_partition(left.begin(), left.end(),
                                              [&](const std::string& draft) { return folder.isPlayers(draft); });
    std::rotate(left.begin(), std::upper_bound(left.begin(), others, seen.last), others);
    std::rotate(others, std::upper_bound(others, left.end(), seen.last), left.end());
    std::vector<TakenDraft> taken;
    /// The files read by this store, and whether each was taken in.
    std::vector<std::pair<FileIdentity, bool>> readNow;
    std::size_t waiting = 0;
    // Another user may leave a draft that fails at every such name: the first few failures are named, the rest
    // counted. Each draft that holds nothing makes two (its read, and its keeping aside), so this names two drafts.
    std::optional<TalliedSkips> failures(std::in_place, folder.place(), 4);
    for (auto at = left.begin(); at != left.end(); ++at) {
        const std::string& draft = *at;
        const bool players = at < others;
        const std::optional<FileIdentity> identity = folder.identify(draft);
        if (!identity) continue;
        const auto before = seen.read.find(draft);
        if (before != seen.read.end() && before->second == *identity) continue;
        // Another name of a file read this time: what it holds is taken in already.
        if (const auto same = std::ranges::find(readNow, *identity, &std::pair<FileIdentity, bool>::first);
            same != readNow.end()) {
            if (same->second) taken.push_back({draft, identity, false});
            seen.read[draft] = *identity;
            continue;
        }
        if ((!players && scope.othersDraftsLeft == 0) ||
            !scope.mayRead(identity->size, players ? scope.ownDraftRead : scope.draftRead)) {
            ++waiting;
            continue;
        }
        if (!players) --scope.othersDraftsLeft;
        seen.last = draft;
        seen.read[draft] = *identity;
        // Read by its name in the folder: what may not be read there is named and left where it is.
        const std::string path = folder.pathOf(draft);
        const std::optional<std::string> why = whyNoDraft(folder, draft);
        if (why) reportSkipped(path, "it is not taken in, since " + *why);
        const bool takenIn =
            !why && merge({.path = path, .folder = &folder, .name = draft}) && folder.identify(draft) == identity;
        if (takenIn) taken.push_back({draft, identity, false});
        readNow.emplace_back(*identity, takenIn);
    }
    failures.reset();
    if (waiting > 0 && !std::exchange(seen.waitingTold, true)) {
        reportNote(fmt::format(
            "{}: {} more drafts that stopped stores left beside {} are taken in at later stores, "
            "since a store reads no more than {} of other users' and {} MB of them and of the files "
            "beside it",
            shownName(folder.place()), waiting, name, kMostOthersDrafts, limits::kConfig / limits::kMegabyte));
    }
    return taken;
}

/// Removes the held drafts that were taken in, now that the file holds what they held. Another's goes first to a held
/// draft of this writer's, in one step, so that what that writer moves to its name meanwhile is never removed: what is
/// not what was taken in stays held there, for the next store.
void letGo(const OpenFolder& folder, const std::vector<TakenDraft>& taken, const std::string& name, std::string& mark) {
    for (const TakenDraft& each : taken) {
        const std::optional<std::string> held = each.heldHere ? each.draft : holdAside(folder, each.draft, name, mark);
        if (held && folder.identify(*held) == each.identity) folder.remove(*held);
    }
}

/// What another wrote, which `merge` would not take in, goes back in place of what this writer put there. False.
bool putBack(const OpenFolder& folder, const std::string& path, const std::string& name, const std::string& theirs,
             const std::optional<FileIdentity>& ours) {
    const auto leftAt = [&] {
        reportSkipped(path, fmt::format("what was written there meanwhile is left at {}: {}",
                                        shownName(folder.pathOf(theirs)), std::strerror(errno)));
    };
    if (folder.move(theirs, name, RENAME_EXCHANGE)) {
        // Unless yet another wrote in the meantime: that stays held for the next store.
        if (folder.identify(theirs) == ours) folder.remove(theirs);
    } else if (errno == EINVAL || errno == ENOSYS) {
        if (!folder.move(theirs, name)) leftAt();
    } else if (!folder.move(theirs, name, RENAME_NOREPLACE) && errno != ENOENT) {
        leftAt();
    }
    folder.flush();
    return false;
}

}  // namespace

bool writeMerged(const std::string& path, const Merge& merge, StoreScope* scope) {
    StoreScope alone;
    StoreScope& store = scope ? *scope : alone;
    const bool ofStoreFolder = store.folder && *store.folder && !store.folderPath.empty() &&
                               absolutePath(folderOf(path)) == absolutePath(store.folderPath);
    const std::optional<std::string> writable =
        ofStoreFolder ? writablePlace(*store.folder, nameIn(path), path) : writablePlace(path);
    if (!writable) return false;
    const std::string& place = *writable;
    const std::string name = nameIn(place);
    // The store's folder where the file lies in it; otherwise the file's own, opened and read for it alone.
    std::optional<OpenFolder> opened;
    Listing ownListing;
    const bool inStoreFolder = store.folder && store.listing && *store.folder &&
                               absolutePath(store.folder->place()) == absolutePath(folderOf(place));
    if (!inStoreFolder) {
        opened.emplace(folderOf(place));
        ownListing = opened->read([&](std::string_view entry) { return draftOf(entry, name) != DraftOf::None; });
    }
    const OpenFolder& folder = inStoreFolder ? *store.folder : *opened;
    const Listing& listing = inStoreFolder ? *store.listing : ownListing;
    if (!folder) {
        reportSkipped(path, fmt::format("cannot be written: its folder cannot be opened ({})", std::strerror(errno)));
        return false;
    }
    const Descriptor turn(takeTurn(folder, name));
    std::string mark = writerMark();
    std::vector<TakenDraft> taken = takeInLeft(folder, listing, name, merge, store);
    std::optional<FileIdentity> takenIn = folder.identify(name);
    // Every file that the store takes in is read from the folder opened once, by its name there.
    const auto entry = [&](const std::string& entryName, const std::string& shown) {
        return FileToRead{.path = shown, .folder = &folder, .name = entryName};
    };
    std::optional<std::string> content = merge(entry(name, path));
    // Where this round's content lies: at the draft, and then at a held draft, from which it is put in place, so that
    // what another wrote, which takes its place there, is held from the first.
    std::string written;
    // Once a round has put this writer's content in place, what it held is stored, though a later round that would
    // add what another wrote meanwhile fails: that waits at a held draft for the next store.
    bool stored = false;
    const auto endOnFailure = [&] {
        if (!stored) return cannotWrite(path, folder, written);
        reportPartial(path, fmt::format("what another game wrote meanwhile waits at {} for the next store, since the "
                                        "file could not be written again: {}",
                                        shownName(folder.pathOf(taken.front().draft)), std::strerror(errno)));
        folder.remove(written);
        return true;
    };
    for (int round = 1; content; ++round) {
        if (!writeOwnDraft(folder, place, *content, written)) return endOnFailure();
        mark = writerMark();
        const std::optional<std::string> held = holdAside(folder, written, name, mark);
        if (!held) return endOnFailure();
        written = *held;
        const std::optional<FileIdentity> ours = folder.identify(written);
        // The last round writes what it holds, as `write` does.
        const PutIn put = putIn(folder, written, name, round > kMostMerges ? nullptr : &takenIn);
        if (put == PutIn::Failed) return endOnFailure();
        if (put == PutIn::TheirsInPlace) {
            folder.remove(written);
            takenIn = folder.identify(name);
            content = merge(entry(name, path));
            continue;
        }
        // What the file holds now holds all that was taken in.
        stored = true;
        letGo(folder, taken, name, mark);
        taken.clear();
        if (put == PutIn::Done) return true;
        // Another wrote the file meanwhile, and what it wrote is held where this round's content was.
        taken.push_back({written, folder.identify(written), true});
        takenIn = ours;
        // What the game holds is stored; what is held comes in with the next store.
        if (round >= kMostMerges) return true;
        content = merge(entry(written, folder.pathOf(written)));
        // Unless `merge` moved it aside, what it would not take in goes back.
        if (!content) return folder.identify(written) ? putBack(folder, path, name, written, ours) : true;
    }
    return false;
}

}  // namespace engine::files
