// Writing a file of the player's: beside the target at a draft (see Drafts.h), flushed and renamed over it.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Folder.h"

namespace engine::files {

/// Writes beside the target at this run's own draft, flushes and renames over it, so that another game that writes the
/// same file at that moment, as through a shared folder of saves, never touches the draft. Makes the folder if need be.
/// A target that a read would refuse for what it is (see `leftAlone`) is not written over; a link that the rule
/// follows is written through. Its folder is opened once, and the draft is moved in place by name from it (see
/// `writeOwnDraft` for a draft's name that is taken). A failure is named on stderr. While another game holds the data
/// folder, it writes nothing there and returns false.
bool write(const std::string& path, std::string_view content);

/// Where a write to the path lands (see `placeToWrite`), with its folder made; nothing when it may not be written,
/// which is named on stderr when what stands there is the reason.
std::optional<std::string> writablePlace(const std::string& path);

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

}  // namespace engine::files
