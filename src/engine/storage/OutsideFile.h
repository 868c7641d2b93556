// Files from outside the game: saves, backups, settings, mods, language files, the services' files. Whatever goes
// wrong while one is read and taken apart, of whatever kind, ends in a reason in the game's own words, named with the
// file, and the caller keeps what it had.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "engine/storage/Files.h"

namespace engine {

/// What a failure that came while an outside file was read or taken apart says about it: the libraries' and the
/// system's own messages quote the file, or say nothing to a player. The game's own reasons are kept as they are.
std::string reasonOf(const std::exception& failure);

/// Runs `work`, which takes apart something from outside; the reason of whatever it threw, or nothing when it ran to
/// its end.
std::optional<std::string> failureOf(const std::function<void()>& work);

/// Whether a file of `size` bytes that the game is about to write at the path is one that it reads back, within
/// `largest` bytes (one of the `limits`). Where it is not, the game writes nothing, since the next read would call it
/// damaged: that is named on stderr.
bool readsBack(const std::string& path, std::size_t size, std::size_t largest);

/// The one way to take in a file from outside. It is read through the file gate within `largest` bytes and handed
/// to `take`, which keeps what it needs. Every failure on the way, of whatever kind (the file itself, memory, a value
/// that `take` refuses, an exception of any library that it calls), is named on stderr with the path and the reason,
/// which is also left in `whyNot` when one is given, and ends the file's reading: the caller keeps its defaults for
/// what `take` did not keep before it failed. A missing file is no failure and is not named. Ok only when `take` ran
/// to its end.
files::ReadStatus takeFile(const std::string& path, std::size_t largest,
                           const std::function<void(std::string& content)>& take, std::string* whyNot = nullptr);
/// `takeFile` of a file that may be an entry of a folder opened once, named by its path; `take` is also told what the
/// system said of the file that was read (see `files::ReadResult::opened`), to judge it by.
files::ReadStatus takeFile(const files::FileToRead& file, std::size_t largest,
                           const std::function<void(std::string& content, const struct stat& opened)>& take,
                           std::string* whyNot = nullptr);

}  // namespace engine
