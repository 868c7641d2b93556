// The data folder: one folder holds the player's saves, settings, backups, mods and configuration, and a running game
// claims it, so that two games never write one player's saves at once.
#pragma once

#include <string>
#include <string_view>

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
    Own,         ///< this game has the folder's lock, and is the one game that writes there
    InUse,       ///< another game uses it: this one writes nothing, so that neither spoils the other's saves
    Unguarded,   ///< it has no lock to take, as when a folder stands in the lock's place: written as ever
    Unwritable,  ///< the game may not keep its saves there, as in another user's folder: what is there is still read,
                 ///< and each write that fails says why
    Unusable,    ///< a file stands in its place, or it cannot be made
};

struct FolderClaim {
    FolderUse use = FolderUse::Unusable;
    std::string reason{};  ///< Why it is not the game's own, in the system's words.
};

/// Makes the data folder and its folder of saves if need be and takes the lock in it, which lasts until the process
/// ends; a second game on the same folder finds it in use. Until this is called, everything may be written.
FolderClaim claimDataFolder();
/// What the last `claimDataFolder` found: `Own` until then.
FolderUse dataFolderUse();
/// Another game uses the data folder and the path lies in it, so writes and `keepDamaged` leave it alone.
bool inUseByAnotherGame(const std::string& path);

}  // namespace engine::files
