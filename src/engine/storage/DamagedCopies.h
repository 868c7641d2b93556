// Damaged copies: a file that held nothing the game could read is kept aside before it is ever written over.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/FileRead.h"

namespace engine::files {

/// How many copies of one file `keepDamaged` keeps beside it.
inline constexpr int kMostKeptCopies = 9;

/// Moves a file that held nothing the game could read out of the way of the next write: to `<path>.damaged`, or where
/// that is taken to `<path>.damaged2` and on to `kMostKeptCopies`, so that no copy ever replaces an older one. Behind a
/// link that the rule follows, it is the file that the link leads to that is moved, beside itself, and the link stays
/// for the next write to go through. Says on stderr what became of it. False when it could not be kept, or another
/// game uses the data folder: then it must not be written over.
bool keepDamaged(const std::string& path);
/// `keepDamaged` of an entry of the folder that a store opened once (`from.folder`), by its name from the folder's
/// descriptor, so that nothing in a folder swapped in at the folder's path meanwhile is moved; `from.path` names it as
/// before. One with no folder, and an entry that is a link, as one of the player's whose file lies in another folder,
/// goes by its path.
bool keepDamaged(const FileToRead& from);
/// Whether `keepDamaged` finds a name free for one more copy of the file, so that it can be written over.
bool hasRoomToKeep(const std::string& path);
/// The reason given for another user's file in a folder whose sticky bit lets only a file's owner move it.
inline constexpr std::string_view kOnlyItsOwnerMoves =
    "it is another user's, in a folder where only its owner may move it";
/// Why the player could not move the file at the path, nor put another in its place, found without trying: its folder
/// may not be written, or the file is another user's in a folder where only a file's owner may move it. Nothing when
/// he could.
std::optional<std::string> whyCannotMove(const std::string& path);
/// `whyCannotMove`, of an entry of a folder opened once, as `keepDamaged` finds it.
std::optional<std::string> whyCannotMove(const FileToRead& from);
/// Why `keepDamaged` could not keep a copy of the file, found without trying: every name for a copy is taken, or it
/// may not be moved (see `whyCannotMove`). Nothing when it could.
std::optional<std::string> whyCannotKeep(const std::string& path);
/// `whyCannotKeep`, of an entry of a folder opened once, as `keepDamaged` finds it.
std::optional<std::string> whyCannotKeep(const FileToRead& from);

}  // namespace engine::files
