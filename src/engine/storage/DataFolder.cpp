#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/storage/Descriptor.h"
#include "engine/storage/PathNames.h"
#include "engine/storage/StorageInside.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

/// The user's home, as the system's user database gives it where HOME does not: empty where neither does.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> room(size > 0 ? static_cast<std::size_t>(size) : 1 << 14);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, room.data(), room.size(), &found) == ERANGE && room.size() < 1 << 20) {
        room.resize(room.size() * 2);
    }
    return found && found->pw_dir && found->pw_dir[0] == '/' ? found->pw_dir : "";
}

/// Empty where there is no home to hold it: a folder relative to wherever the game was started would be another
/// one on every start.
fs::path xdgDataHome() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') return dataHome;
    const std::string home = homeFolder();
    return home.empty() ? fs::path() : fs::path(home) / ".local/share";
}

/// Files are read on worker threads too, such as the galaxy's pictures while the title stands, which may still be at
/// work while the process ends: the folder outlives the statics, and a lock guards it against a change of folder.
std::string& chosenFolder() {
    static std::string& folder = *new std::string([] {
        const fs::path dataHome = xdgDataHome();
        return dataHome.empty() ? std::string() : absolutePath(dataHome / "vorthane");
    }());
    return folder;
}

std::mutex& folderLock() {
    static std::mutex& lock = *new std::mutex;
    return lock;
}

/// The file in the data folder that a running game keeps locked. What it holds does not matter.
constexpr std::string_view kLockName = "vorthane.lock";

/// What the claim found. A plain value, which outlives the statics, as the folder's path does.
std::atomic<FolderUse> claimedUse{FolderUse::Own};

/// What stands where a folder should.
std::string_view kindInPlaceOfFolder(mode_t mode) {
    return S_ISREG(mode) ? "a file" : kindOf(mode);
}

/// An advisory lock, which the system lets go however the process ends, so a killed game leaves none behind.
FolderClaim lockFolder(const std::string& folder) {
    const std::string path = folder + "/" + std::string(kLockName);
    Descriptor lock(::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (!lock) return {.use = FolderUse::Unguarded, .reason = std::strerror(errno)};
    struct stat about {};
    if (::fstat(lock.get(), &about) != 0 || !S_ISREG(about.st_mode)) {
        return {.use = FolderUse::Unguarded, .reason = fmt::format("{} is not a file", kLockName)};
    }
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return {.use = FolderUse::Unguarded, .reason = std::strerror(errno)};
        return {.use = FolderUse::InUse, .reason = "another game is running on it"};
    }
    // Held open, and so locked, for the rest of the run.
    lock.release();
    return {.use = FolderUse::Own};
}

/// Why nothing could be kept in the folder: its folder of saves, which holds the settings too, cannot be made, or the
/// game may not write in it, as in a folder that another user made or on a disk mounted read-only. Nothing when it
/// may. Asked of the system rather than tried, so that nothing is left behind.
std::optional<std::string> whyUnwritable(const std::string& folder) {
    const std::string saves = folder + "/" + std::string(kSavesFolder);
    std::error_code error;
    fs::create_directory(saves, error);
    struct stat about {};
    if (::stat(saves.c_str(), &about) != 0) {
        // Where something stood in the way, as a link that leads nowhere, the system says why it cannot be reached.
        const std::string why = error && error != std::errc::file_exists ? error.message() : std::strerror(errno);
        return fmt::format("{} cannot be made ({})", saves, why);
    }
    if (!S_ISDIR(about.st_mode)) {
        return fmt::format("{} is {}, not a folder", saves, kindInPlaceOfFolder(about.st_mode));
    }
    if (::faccessat(AT_FDCWD, saves.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return fmt::format("{} cannot be written ({})", saves, std::strerror(errno));
    }
    return std::nullopt;
}

FolderClaim examineDataFolder() {
    const std::string folder = currentDataFolder();
    if (folder.empty()) return {.reason = "there is no home folder to hold it"};
    std::error_code error;
    fs::create_directories(folder, error);
    struct stat about {};
    if (::stat(folder.c_str(), &about) != 0) return {.reason = error ? error.message() : std::strerror(errno)};
    if (!S_ISDIR(about.st_mode)) {
        return {.reason = fmt::format("it is {}, not a folder", kindInPlaceOfFolder(about.st_mode))};
    }

    FolderClaim lock = lockFolder(folder);
    if (lock.use == FolderUse::InUse) return lock;
    // Where nothing can be kept, that is what the player must hear, whatever the lock found.
    if (std::optional<std::string> why = whyUnwritable(folder)) return {.use = FolderUse::Unwritable, .reason = *why};
    return lock;
}

}  // namespace

const std::string& dataFolder() {
    return chosenFolder();
}

void setDataFolder(std::string_view path) {
    std::string folder = absolutePath(path);
    const std::lock_guard lock(folderLock());
    chosenFolder() = std::move(folder);
}

std::string dataPath(std::string_view relative) {
    return (fs::path(dataFolder()) / relative).string();
}

std::string currentDataFolder() {
    const std::lock_guard lock(folderLock());
    return chosenFolder();
}

FolderClaim claimDataFolder() {
    FolderClaim claim = examineDataFolder();
    claimedUse = claim.use;
    return claim;
}

FolderUse dataFolderUse() {
    return claimedUse;
}

bool inUseByAnotherGame(const std::string& path) {
    // A picture that a test asks for elsewhere is still written.
    return claimedUse == FolderUse::InUse && absolutePath(path).starts_with(currentDataFolder() + "/");
}

}  // namespace engine::files
