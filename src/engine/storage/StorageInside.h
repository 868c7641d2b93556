// What storage's own files share among themselves and no caller outside storage needs: the descriptor of a folder
// opened once, the steps by which a write finds its place, opens it and writes its draft, the names and times of
// drafts, the real place of a path, and the data folder as another thread reads it. Files.h, the gate for the rest of
// the game, does not include this.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Folder.h"
#include "engine/storage/Paths.h"

namespace engine::files {

// A folder opened once (see Folder.h).

/// The descriptor that the folder was opened at, from which storage's own steps look at, open, move and remove its
/// entries by name.
int descriptorOf(const OpenFolder& folder);

// What stands at a path (see Paths.h).

/// A link in place of a file of the data folder that the rule does not follow. A link that leads nowhere reads as a
/// missing file.
bool leavesDataFolder(const std::string& path);
/// Whether the folder that `about` describes may be written by others than the player and root.
bool othersMayWrite(const struct stat& about);
/// Names what stands at a name that the game writes and is no file, as a folder, which is left where it is, with
/// `then` saying what the game does instead. False where a file or nothing stands there.
bool namedInTheWay(const std::string& path, std::string_view then = "");
/// `namedInTheWay`, of an entry of a folder opened once, looked at by its name from the folder's descriptor.
bool namedInTheWay(const OpenFolder& folder, const std::string& name, std::string_view then = "");
/// `whyLeftAlone`, of an entry of a folder opened once that is no link, looked at by its name from the folder's
/// descriptor.
std::optional<std::string> whyLeftAlone(const OpenFolder& folder, const std::string& name);
/// Opens a place that `placeToWrite` named (or its folder), following no link on the way: one that stands there now
/// was swapped in since, and the open fails with ELOOP. A descriptor, or -1 with the reason in errno.
int openPlace(const std::string& place, int flags, mode_t mode = 0);

// The names of places (see PathNames.h).

/// The real place of an existing path, with every link resolved; empty when it cannot be found.
std::string realPlace(const std::string& path);
/// Whether `place` lies below `folder`; both are real places.
bool inside(const std::string& place, const std::string& folder);
/// What a thing that is no file is, in words: "a folder", "a named pipe", "a device", ...
std::string_view kindOf(mode_t mode);

// The steps of a write (see FileWrite.h).

/// Where a write to the path lands (see `placeToWrite`), with its folder made; nothing when it may not be written,
/// which is named on stderr when what stands there is the reason.
std::optional<std::string> writablePlace(const std::string& path);
/// `writablePlace` of the entry `name` of a folder opened once, which `path` names: one that is no link is looked at
/// from the folder, with no walk of its path; a link goes by its path, by the link rule.
std::optional<std::string> writablePlace(const OpenFolder& folder, const std::string& name, const std::string& path);
/// Remembers the mode and the group of a file that was moved aside from `place` (`about` describes it), so that the
/// next draft written of that place, which no file stands at to give them, takes them as it would from the file: only
/// where it was the player's own.
void keepModeFor(const std::string& place, const struct stat& about);
/// Writes a draft of `place` in its folder, opened once, at this run's draft, or at a draft of a fresh mark where
/// something that the writer cannot remove stands at that name. The draft is the writer's own: whatever a kill or a
/// hand left at its name goes first, and it is made afresh, so that a pipe there cannot hold the write up and a link
/// there cannot lead it out of the folder. It has the mode of the player's own file at `place`, with no more for group
/// and others than the umask gives, and its group where the system lets it, so that the file it replaces keeps both,
/// or those that `keepModeFor` kept for the place; a new one, as one that replaces another user's file, has what the
/// umask gives. Every step goes by name from `folder`, so
/// that a folder swapped in at its path meanwhile is never written. False with the reason in errno; `draft` is the
/// name in the folder that was tried last.
bool writeOwnDraft(const OpenFolder& folder, const std::string& place, std::string_view content, std::string& draft);
/// Names the failure that errno holds and removes the draft, named in its folder. False. Where something that the game
/// cannot remove stands at the draft's name, as a folder, that is what is named, since it is what the player must move.
bool cannotWrite(const std::string& path, const OpenFolder& folder, const std::string& draft);

// Drafts (see Drafts.h).

/// How long a write may touch its draft: one left untouched for longer was stopped, whatever another machine's clock
/// says, since a write touches its draft to its end, which comes within seconds.
inline constexpr std::time_t kLongestWrite = 24 * 60 * 60;
/// Whether a file last changed at `changed` has been left untouched for longer than `span` by `now`, for any time that
/// a file system stores: the difference of the two could overflow.
constexpr bool untouchedFor(std::time_t span, std::time_t changed, std::time_t now) {
    return now >= std::numeric_limits<std::time_t>::min() + span && changed < now - span;
}
/// Draws a fresh mark for the rest of the run where `clashed` is still its mark, as when something that the writer
/// cannot remove stands at one of its drafts' names: another user who watched the folder may have put it there once he
/// saw the mark. The mark now.
std::string freshWriterMark(const std::string& clashed);
/// The held draft of that number, in which the writer of a mark keeps a whole file.
std::string heldDraft(const std::string& place, const std::string& mark, int number);

// The data folder (see DataFolder.h).

/// `dataFolder`, copied under the lock that guards a change of folder, for work on other threads.
std::string currentDataFolder();

}  // namespace engine::files
