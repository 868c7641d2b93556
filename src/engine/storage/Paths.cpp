#include "engine/storage/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

#include "engine/core/Faults.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileLimits.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

/// Names once a run each folder whose entries `list` leaves out: it is listed again and again. `firstLeftOut` says
/// which are lost, since a player's own file may be among them.
void reportCrowded(const std::string& folder, std::size_t found, const std::string& firstLeftOut) {
    static std::mutex& lock = *new std::mutex;
    static auto& named = *new std::set<std::string>;
    const std::lock_guard held(lock);
    if (!named.insert(absolutePath(folder)).second) return;
    const std::size_t leftOut = found - limits::kMostEntries;
    reportSkipped(folder, fmt::format("it holds {} entries, and a folder offers only its first {} by name: {} left out",
                                      found, limits::kMostEntries,
                                      leftOut == 1 ? fmt::format("the last, {}, is", firstLeftOut)
                                                   : fmt::format("the {} from {} on are", leftOut, firstLeftOut)));
}

}  // namespace

std::string absolutePath(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    std::string folder = (error ? path : absolute).lexically_normal().string();
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string realPlace(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

bool inside(const std::string& place, const std::string& folder) {
    return !folder.empty() && place.starts_with(folder == "/" ? folder : folder + "/");
}

bool notThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

std::string_view kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return S_ISDIR(mode) ? "a folder" : "something other than a file";
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool createFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return isFolder(path);
}

std::vector<std::string> list(const std::string& folder) {
    constexpr std::size_t kMost = limits::kMostEntries;
    std::vector<std::string> names;
    std::size_t found = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        ++found;
        names.push_back(entry->path().filename().string());
        // The first by name are kept as the names come, so that a crowded folder costs the room of a full one; one
        // more is kept to name where those left out begin.
        if (names.size() == 2 * kMost) {
            std::ranges::nth_element(names, names.begin() + kMost + 1);
            names.resize(kMost + 1);
        }
    }
    std::ranges::sort(names);
    if (found > kMost) {
        reportCrowded(folder, found, names[kMost]);
        names.resize(kMost);
    }
    return names;
}

bool leavesDataFolder(const std::string& path) {
    const std::string folder = currentDataFolder();
    const std::string absolute = absolutePath(path);
    struct stat about {};
    if (!absolute.starts_with(folder + "/") || ::lstat(absolute.c_str(), &about) != 0 || !S_ISLNK(about.st_mode)) {
        return false;
    }
    const std::string place = realPlace(absolute);
    return !place.empty() && !inside(place, realPlace(folder)) &&
           !inside(place, realPlace(fs::path(absolute).parent_path().string()));
}

std::optional<std::string> whyNoFile(const std::string& path) {
    if (leavesDataFolder(path)) return std::string(kLinkLeaves);
    struct stat about {};
    if (::stat(path.c_str(), &about) != 0 || S_ISREG(about.st_mode)) return std::nullopt;
    return fmt::format("it is {}, not a file", kindOf(about.st_mode));
}

std::optional<std::string> whyLeftAlone(const std::string& path) {
    if (leavesDataFolder(path)) return std::string(kLinkLeaves);
    struct stat about {};
    if (::stat(path.c_str(), &about) != 0) {
        if (notThere(errno)) return std::nullopt;
        return fmt::format("the game cannot open it ({})", std::strerror(errno));
    }
    if (!S_ISREG(about.st_mode)) return fmt::format("it is {}, not a file", kindOf(about.st_mode));
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM)) {
        return fmt::format("the game may not read it ({})", std::strerror(errno));
    }
    return std::nullopt;
}

std::string placeToWrite(const std::string& path) {
    struct stat about {};
    if (::lstat(path.c_str(), &about) != 0 || !S_ISLNK(about.st_mode)) return path;
    const std::string place = realPlace(path);
    return place.empty() ? path : place;
}

std::optional<FileIdentity> identify(const std::string& path) {
    struct stat about {};
    if (::stat(path.c_str(), &about) != 0) return std::nullopt;
    return FileIdentity{.device = about.st_dev,
                        .inode = about.st_ino,
                        .size = static_cast<std::uint64_t>(about.st_size),
                        .modifiedSeconds = about.st_mtim.tv_sec,
                        .modifiedNanoseconds = about.st_mtim.tv_nsec};
}

}  // namespace engine::files
