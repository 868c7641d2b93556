// JSON texts that come from outside the game: language files, mods, the configuration, the services' progress.
// Whatever goes wrong with one, of whatever kind, ends in a reason in the game's own words that names the place but
// never quotes the text, which may be anybody's file.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/storage/OutsideFile.h"

namespace engine {

/// The deepest nesting of arrays and objects that an outside text may have: the game's own files go five deep.
inline constexpr int kDeepestJson = 64;

/// Parses a whole JSON text. False, with the reason, when it is empty, cut short, nested deeper than `kDeepestJson`,
/// holds a number too large to read or a NUL byte, or anything but white space follows its value.
bool parseJson(std::string_view text, nlohmann::json& into, std::string& reason);

/// The one way to take in a JSON file from outside: `takeFile`, with the text parsed whole and handed to `take`,
/// which keeps what it needs. Every failure on the way (the file, its syntax, a number too large, a wrong type, an
/// exception of any library that `take` calls) is named on stderr with the path and the reason, and the caller keeps
/// its defaults for what `take` did not keep before it failed. Ok only when `take` ran to its end.
files::ReadStatus takeJsonFile(const std::string& path, std::size_t largest,
                               const std::function<void(nlohmann::json& value)>& take);
/// `takeJsonFile` of a file that may be an entry of a folder opened once (see `takeFile`); `take` is also told what
/// the system said of the file that was read.
files::ReadStatus takeJsonFile(const files::FileToRead& file, std::size_t largest,
                               const std::function<void(nlohmann::json& value, const struct stat& opened)>& take);

}  // namespace engine
