#include "engine/storage/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

#include "engine/core/Faults.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Descriptor.h"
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
    reportSkipped(folder,
                  fmt::format("it holds {} entries, and a folder offers only its first {} by name: {} left out", found,
                              limits::kMostEntries,
                              leftOut == 1 ? fmt::format("the last, {}, is", shownName(firstLeftOut))
                                           : fmt::format("the {} from {} on are", leftOut, shownName(firstLeftOut))));
}

/// Where the links at a path lead, followed one at a time by the rule for folders that others may write.
struct Followed {
    std::string place;
    bool refused = false;  ///< a link of another user's stands at `place`
};

/// As many links as the system follows on one path.
constexpr int kMostLinks = 40;

/// The link's text, read from its folder; nothing where the link read is not the one that `looked` saw, as when
/// another user swapped it meanwhile.
std::optional<std::string> linkText(int folder, const std::string& name, const struct stat& looked) {
    std::string text(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(folder, name.c_str(), text.data(), text.size());
    struct stat again {};
    if (length <= 0 || static_cast<std::size_t>(length) >= text.size() ||
        ::fstatat(folder, name.c_str(), &again, AT_SYMLINK_NOFOLLOW) != 0 || again.st_ino != looked.st_ino ||
        again.st_dev != looked.st_dev || again.st_uid != looked.st_uid) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

Followed follow(const std::string& path) {
    std::string place = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        const fs::path whole(place);
        const std::string folderPath = whole.has_parent_path() ? whole.parent_path().string() : ".";
        const std::string name = whole.filename().string();
        const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat link {};
        if (!folder || ::fstatat(folder.get(), name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(link.st_mode)) {
            return {.place = place};
        }
        struct stat about {};
        const bool shared = ::fstat(folder.get(), &about) != 0 || othersMayWrite(about);
        if (shared && link.st_uid != ::geteuid()) return {.place = place, .refused = true};
        const std::optional<std::string> text = linkText(folder.get(), name, link);
        if (!text) return {.place = place, .refused = shared};
        // The system reads a link's text from the folder that holds it, and so does the next round.
        std::string target = text->starts_with('/') ? *text : folderPath + "/" + *text;
        struct stat led {};
        if (::lstat(target.c_str(), &led) != 0) return {.place = place};
        place = std::move(target);
    }
    return {.place = place};
}

}  // namespace

bool othersMayWrite(const struct stat& about) {
    return (about.st_mode & (S_IWGRP | S_IWOTH)) != 0 || about.st_uid != ::geteuid();
}

bool linkOfAnother(const std::string& path) {
    return follow(path).refused;
}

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
    if (linkOfAnother(path)) return std::string(kLinkOfAnother);
    struct stat about {};
    if (::stat(path.c_str(), &about) != 0 || S_ISREG(about.st_mode)) return std::nullopt;
    return fmt::format("it is {}, not a file", kindOf(about.st_mode));
}

std::optional<std::string> whyLeftAlone(const std::string& path) {
    if (leavesDataFolder(path)) return std::string(kLinkLeaves);
    if (linkOfAnother(path)) return std::string(kLinkOfAnother);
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
    const std::string place = follow(path).place;
    if (place == path) return path;
    // Named as the system finds it, by its folder: a link swapped in at its name since is not followed.
    const fs::path whole(place);
    const std::string folder = realPlace(whole.has_parent_path() ? whole.parent_path().string() : ".");
    return folder.empty() ? place : (fs::path(folder) / whole.filename()).string();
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
