// The player's files. One data folder holds saves, settings, backups, mods and the configuration.
// Nothing here throws: each call says whether it worked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

/// The data folder's absolute path, without a closing slash. Until it is set: "vorthane" in the XDG data folder.
const std::string& dataFolder();
void setDataFolder(std::string_view path);
/// The path of something in the data folder.
std::string dataPath(std::string_view relative);

bool exists(const std::string& path);
bool isFolder(const std::string& path);
/// Makes the folder and its parents. True when it is there afterwards.
bool createFolder(const std::string& path);
/// The names of a folder's entries, ascending; none for a missing folder.
std::vector<std::string> list(const std::string& folder);

enum class ReadStatus { Ok, Missing, Denied, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::string content{};
    std::string reason{};  ///< Why it could not be read, in the system's words.

    explicit operator bool() const { return status == ReadStatus::Ok; }
};

ReadResult read(const std::string& path);

/// Writes beside the target, flushes and renames over it, so that a crash or a full disk leaves the old content or the
/// new, never neither. Makes the folder if need be. A failure is named on stderr.
bool write(const std::string& path, std::string_view content);

}  // namespace engine::files
