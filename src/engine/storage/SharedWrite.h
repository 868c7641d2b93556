// Files that other games write too, on this machine or on others that share the folder, as the services' files in a
// synchronised folder.
//
// The words of the shared write (see Drafts.h for drafts, marks and held drafts):
// - A turn is a write lock on the file beside it, `<file>.lock`, which the games that write the file take for one read,
//   merge and replace, where the file system offers one. Behind a link of the player's it lies beside the file that
//   the link leads to, which every game that writes that file reaches. A game waits for another's turn only for some
//   milliseconds; without one each round checks, as below.
// - To take in a file is to read it and merge what it holds with what the game holds, through the caller's `Merge`.
// - A round writes the merged content at the writer's draft and puts it in the file's place unless the file is no
//   longer the one taken in: what another wrote in the meantime is taken in too, and the next round writes again.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "engine/storage/FileLimits.h"
#include "engine/storage/FileRead.h"
#include "engine/storage/Folder.h"

namespace engine::files {

/// Takes in the file `from`, which may be missing, and makes from it and what the game holds the content to write;
/// nothing when it must not be written. `from` is an entry of the folder that the store opened once, to be read there
/// (`FileToRead::read`), named by its path: for the file itself, the path that the store was given.
using Merge = std::function<std::optional<std::string>(const FileToRead& from)>;

/// How many of other users' drafts left beside its files one store reads at most, and so keeps aside or removes: a
/// real folder holds a few at most, while anyone who may write it may make thousands of empty ones, which the bytes
/// that a store reads would let through. The next store goes on after the last one read.
inline constexpr std::size_t kMostOthersDrafts = 32;

/// What the stores of one file carry from one to the next of the drafts left beside it (see `draftsLeft`).
struct LeftDrafts {
    /// Those read, by name, as they stood then: one that stays where it is, as another user's that the game may not
    /// remove, is read again only once it changed.
    std::map<std::string, FileIdentity> read;
    /// The name read last, after which the next store goes on.
    std::string last;
    /// That some waited for a later store was said.
    bool waitingTold = false;
};

/// What one store of the files of a folder shares between the writes of its files.
struct StoreScope {
    /// The folder, opened and read once, its reading holding the drafts of the files written among the rest. A file
    /// that lies in another folder, as behind a link of the player's, is written from that folder, opened and read
    /// for it.
    const OpenFolder* folder = nullptr;
    const Listing* listing = nullptr;
    /// The path that `folder` was opened for, as the caller names it: a file there is looked at from `folder`, with
    /// no walk of its path.
    std::string folderPath{};
    /// How many bytes the store may still read of the drafts left and of the files beside the file that the caller
    /// takes in itself (as other users' files), which share it: however many wait, a store reads at least one of
    /// the drafts and one of the files beside, so that neither kind waits for good for the other, and the rest wait
    /// for the next store.
    std::size_t bytesLeft = std::numeric_limits<std::size_t>::max();
    bool draftRead = false;
    bool besideRead = false;
    /// The player's own held drafts, of whichever file the store writes, are a kind of their own: a store reads at
    /// least one of them, however much of the share others' drafts of another file spent before.
    bool ownDraftRead = false;
    /// The same for the player's own files beside the file.
    bool ownBesideRead = false;
    /// How many more of other users' drafts the store may read, of whichever file it writes (see
    /// `kMostOthersDrafts`); the player's own are bounded by the bytes alone.
    std::size_t othersDraftsLeft = kMostOthersDrafts;
    /// Kept by the caller from one store of the file to the next; none keeps nothing.
    LeftDrafts* left = nullptr;

    /// Whether the store may read a file of `size` bytes of a kind of which `readOne` says whether it read one yet;
    /// where it may, the file is counted.
    bool mayRead(std::uint64_t size, bool& readOne) {
        const std::size_t counted = std::max<std::size_t>(std::min<std::uint64_t>(size, limits::kConfig), 1);
        if (readOne && counted > bytesLeft) return false;
        bytesLeft -= std::min(bytesLeft, counted);
        readOne = true;
        return true;
    }
};

/// `write`, for a file that others write too, so that what they add while the game makes its content is not lost. In
/// its turn, `merge` takes in the file, and first the held drafts and what stopped stores left (see `draftsLeft`), as
/// many as the store's share lets it read (`scope`; all of them without one), the player's own first: one that it
/// returns nothing for, as one that held no file of the game's and that it kept aside, is not taken in, and one that is
/// no file, or that its read finds may not be read, is left where it is and named. The content is written at the draft,
/// held aside, and then trades places with the target in one step: when what it replaced is not the file that was taken
/// in, another wrote it in the meantime; what that one wrote is held until `merge` has taken it in and the file holds
/// it. A held draft that was taken in goes once the file holds what it held, and only while it is still the file that
/// was taken in. One file at many names (links of one file) is read once. Every step after the folder is opened works
/// from its descriptor; where something that the writer cannot remove stands at its draft's name, it takes a fresh mark
/// (see `writeOwnDraft`). False when `merge` refused or the file could not be written, which is named on stderr: then
/// nothing was stored.
bool writeMerged(const std::string& path, const Merge& merge, StoreScope* scope = nullptr);

}  // namespace engine::files
