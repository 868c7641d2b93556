// The player's files. One data folder holds saves, settings, backups, mods and the configuration.
// Nothing here throws: each call says whether it worked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FileLimits.h"

namespace engine::files {

/// The data folder's absolute path, without a closing slash. Until it is set: "vorthane" in the XDG data folder, or
/// empty where there is no home folder to hold that.
const std::string& dataFolder();
void setDataFolder(std::string_view path);
/// The path of something in the data folder.
std::string dataPath(std::string_view relative);

/// The data folder's folder of saves and settings, which `claimDataFolder` makes.
inline constexpr std::string_view kSavesFolder = "saves";

/// What the game may do with its data folder, as `claimDataFolder` found it.
enum class FolderUse {
    Own,         ///< this game holds the folder's lock, and is the one game that writes there
    InUse,       ///< another game holds it: this one writes nothing, so that neither spoils the other's saves
    Unguarded,   ///< it has no lock to take, as when a folder stands in the lock's place: written as ever
    Unwritable,  ///< the game may not keep its saves there, as in another user's folder: what is there is still read,
                 ///< and each write that fails says why
    Unusable,    ///< a file stands in its place, or it cannot be made
};

struct FolderClaim {
    FolderUse use = FolderUse::Unusable;
    std::string reason{};  ///< Why it is not the game's own, in the system's words.
};

/// Makes the data folder and its folder of saves if need be and takes the lock in it, which holds until the process
/// ends; a second game on the same folder finds it held. Until this is called, everything may be written.
FolderClaim claimDataFolder();
/// What the last `claimDataFolder` found: `Own` until then.
FolderUse dataFolderUse();
/// Another game holds the data folder, so `write` and `rename` do nothing there.
bool dataFolderInUse();
/// Another game holds the data folder and the path lies in it, so `write`, `rename` and `keepDamaged` leave it alone.
bool heldByAnotherGame(const std::string& path);

bool exists(const std::string& path);
bool isFolder(const std::string& path);
/// Why `read` would refuse what stands at the path for what it is, found without opening it: a folder, a pipe, a
/// device, a socket, or a link that leads out of the data folder. Nothing for a file, also one that the game may not
/// read, or where nothing is.
std::optional<std::string> whyNoFile(const std::string& path);
/// Makes the folder and its parents. True when it is there afterwards.
bool createFolder(const std::string& path);
/// The names of a folder's entries, ascending; none for a missing folder. At most `limits::kMostEntries`, the first by
/// name: a folder that holds more is named once a run.
std::vector<std::string> list(const std::string& folder);

/// `Denied` and `Refused` say what the file is, or that the system would not open or read it, not what it holds: such a
/// file is left as it is, never called damaged, kept aside or written over. `Failed` is one that was read, or might
/// have been, and held no file of the game's.
enum class ReadStatus { Ok, Missing, Denied, Refused, Failed };

/// The file is there, but the game may not read it (denied, a link out of the data folder, a pipe, a device, a socket
/// or a folder), so it must never be written over either.
constexpr bool leftAlone(ReadStatus status) {
    return status == ReadStatus::Denied || status == ReadStatus::Refused;
}

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string content{};
    std::string reason{};  ///< Why it could not be read, in the system's words.

    explicit operator bool() const { return status == ReadStatus::Ok; }
};

/// Reads an outside file whole, once it is known to be a regular file of at most `largest` bytes (one of the
/// `limits`); a pipe, a device or a socket is never waited for. The folders of the data folder may be links, which are
/// the player's choice, as when the saves are kept in a synchronised folder; a link in place of one of its files is
/// followed only where it leads to somewhere inside the data folder or inside the folder that holds the link. The
/// reason of a refusal never quotes the file.
ReadResult read(const std::string& path, std::size_t largest);

/// Opens a file that `read` would read, for reading, after the same checks. -1 with the reason when it may not be read.
int openChecked(const std::string& path, std::size_t largest, std::string& reason);

/// Removes the drafts that a write leaves behind in a folder when the game is stopped before it renames them: those of
/// the files named in `targets`, the game's own there, so that a file of the player's whose name ends in `.new` stays.
/// A target written as `*` and an ending names every file with that ending. `write` leaves `<target>.new`;
/// `writeShared` and `writeMerged` leave drafts of the writer's own (see `draftsLeft`), of which this game's go at
/// once, except those of `takenIn`, whose next `writeMerged` takes them in. In a folder that lies outside the data
/// folder, which other machines may share, a draft of `write` goes only once left untouched for a day, as another
/// writer's always does: a younger one may be a write in flight. Each file removed is named on stderr.
void removeDrafts(const std::string& folder, const std::vector<std::string>& targets,
                  const std::vector<std::string>& takenIn = {});

/// Writes beside the target, flushes and renames over it, so that a crash or a full disk leaves the old content or the
/// new, never neither. Makes the folder if need be. A target that `read` would refuse for what it is (see
/// `leftAlone`) is not written over; a link that it would follow is written through, and stays. A failure is named on
/// stderr. While another game holds the data folder, it writes nothing there and returns false.
bool write(const std::string& path, std::string_view content);

/// `write`, for a file in a folder that other games write too, on this machine or on others that share it: the draft
/// has a name of this writer's own, so that no two writers ever write, move or remove one draft, and what is put in
/// place is always one whole write.
bool writeShared(const std::string& path, std::string_view content);

/// Where `writeShared` and `writeMerged` write their draft of the path.
std::string draftFor(const std::string& path);

/// The drafts of this writer's that a stopped `writeShared` or `writeMerged` of the path left, ascending. What another
/// wrote may lie at one, so `writeMerged` takes them in before it writes.
std::vector<std::string> draftsLeft(const std::string& path);

/// What stands at a path, to tell a file from the one that was there when it was read: another machine that writes it
/// through a synchronised folder makes a new file, or changes this one's size or time.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

/// Nothing when nothing is there, or the system will not say.
std::optional<FileIdentity> identify(const std::string& path);

/// Takes in the file at `from`, which may be missing, and makes from it and what the game holds the content to write;
/// nothing when it must not be written.
using Merge = std::function<std::optional<std::string>(const std::string& from)>;

/// How often `writeMerged` takes in what another wrote while it wrote, before it writes what it has.
inline constexpr int kMostMerges = 5;

/// `writeShared`, for a file that others write too, as one in a folder shared between machines, so that what they add
/// while the game makes its content is not lost. Other games take turns through a lock beside the file
/// (`<path>.lock`) where the file system offers one, held over the read, the merge and the replace; without one, or
/// while another holds it for longer than anyone should, each round checks. `merge` takes in the file, and first
/// whatever this writer's drafts still hold (see `draftsLeft`), and makes the content. The draft then trades places
/// with the target in one step: when what it replaced is not the file that was taken in, another wrote it in the
/// meantime; what that one wrote is kept at a draft of this writer's until `merge` has taken it in and the file holds
/// it. False when `merge` refused or the file could not be written, which is named on stderr: then nothing was stored.
bool writeMerged(const std::string& path, const Merge& merge);

/// Moves a file to another name in the same folder, replacing what has that name, unless `read` would refuse it for
/// what it is. False when it could not.
bool rename(const std::string& from, const std::string& to);

/// How many copies of one file `keepDamaged` keeps beside it.
inline constexpr int kMostKeptCopies = 9;

/// Moves a file that held nothing the game could read out of the way of the next write: to `<path>.damaged`, or where
/// that is taken to `<path>.damaged2` and on to `kMostKeptCopies`, so that no copy ever replaces an older one. Says on
/// stderr what became of it. False when it could not be kept, or another game holds the data folder: then it must not
/// be written over.
bool keepDamaged(const std::string& path);
/// Whether `keepDamaged` finds a name free for one more copy of the file, so that it can be written over.
bool hasRoomToKeep(const std::string& path);
/// Why `keepDamaged` could not keep a copy of the file, found without trying: every name for a copy is taken, or its
/// folder may not be written. Nothing when it could.
std::optional<std::string> whyCannotKeep(const std::string& path);

}  // namespace engine::files
