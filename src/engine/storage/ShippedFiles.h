// The list of the files that the game ships with, made when it is built and checked when it starts, so that a file
// lost or damaged by a failed copy or a full disk is named before anything reads it, rather than crashing the game
// later or leaving it without its texts. The build writes it beside the assets folder; the game reads it there.
#pragma once

#include <optional>
#include <string>

namespace engine::shipped {

/// The list of every file below `folder`: its path from there, its size and its checksum. Throws std::runtime_error
/// naming a file that cannot be read.
std::string listOf(const std::string& folder);

/// Where the list of the assets folder `folder` is kept.
std::string listPath(const std::string& folder);

struct Damage {
    std::string file;    ///< the full path of the first file found wanting, or that of the list
    std::string reason;  ///< in the game's words
    int others = 0;      ///< how many more files are wanting
    /// The system would not let the game read it: building or installing the game again would not mend that.
    bool denied = false;
};

/// Checks each file of the list at `listPath(folder)` on all cores. Nothing when all are as the build made them;
/// files that it does not name are not looked at.
std::optional<Damage> damageTo(const std::string& folder);

}  // namespace engine::shipped
