#include "engine/storage/Paths.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
#include "engine/storage/StorageInside.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

/// Where the links on a path lead, followed one at a time by the rule for folders that others may write.
struct Followed {
    std::string place;
    bool refused = false;  ///< a link of another user's stands on the way; the path is then its own place
};

/// As many links as the system follows on one path.
constexpr int kMostLinks = 40;

/// The user himself, or root, who may do all that the player may anyway.
bool trusted(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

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

/// The names of a path, from its last to its first, as a stack to take them from.
void pushNames(const std::string& path, std::vector<std::string>& names) {
    std::vector<std::string> these;
    for (const fs::path& name : fs::path(path).relative_path()) these.push_back(name.string());
    names.insert(names.end(), these.rbegin(), these.rend());
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? folder + name : folder + "/" + name;
}

/// The rest of a walk's names joined to the place it reached.
std::string withRest(std::string place, const std::vector<std::string>& names, std::size_t count) {
    for (std::size_t index = count; index-- > 0;) place = joined(place, names[index]);
    return place;
}

/// Walks the path name by name from the root, or from the working folder, each folder opened from the one before and
/// each link read from the folder that holds it, so that the rule sees every link on the way. Where the path leads to
/// something that is there, its place is named as the walk found it, with no link in it (the path as it was given
/// where it holds none). Where it does not, the place is what the walk found with the rest of the way after it, or the
/// link that leads nowhere, which is its own place.
Followed follow(const std::string& path) {
    const bool fromRoot = path.starts_with('/');
    Descriptor folder(::open(fromRoot ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::string place = fromRoot ? "/" : realPlace(".");
    if (!folder || place.empty()) return {.place = path};
    std::vector<std::string> names;
    pushNames(path, names);
    /// The links whose text the walk is on, each with the count of names that were left after it.
    std::vector<std::pair<std::string, std::size_t>> within;
    int links = 0;
    const auto reached = [&](const std::string& found) -> Followed { return {.place = links == 0 ? path : found}; };
    while (!names.empty()) {
        const std::string name = std::move(names.back());
        names.pop_back();
        while (!within.empty() && within.back().second > names.size()) within.pop_back();
        if (name.empty() || name == ".") continue;
        struct stat about {};
        const bool there = name == ".." || ::fstatat(folder.get(), name.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0;
        if (!there) {
            if (within.empty()) return reached(withRest(joined(place, name), names, names.size()));
            return reached(withRest(within.back().first, names, within.back().second));
        }
        if (name == ".." || !S_ISLNK(about.st_mode)) {
            if (names.empty() && name != "..") return reached(joined(place, name));
            Descriptor next(::openat(folder.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!next) return reached(withRest(joined(place, name), names, names.size()));
            folder = std::move(next);
            place = name == ".." ? fs::path(place).parent_path().string() : joined(place, name);
            continue;
        }
        struct stat holder {};
        const bool shared = ::fstat(folder.get(), &holder) != 0 || othersMayWrite(holder);
        if (shared && !trusted(about.st_uid)) return {.place = path, .refused = true};
        const std::optional<std::string> text = linkText(folder.get(), name, about);
        if (!text) return {.place = path, .refused = shared};
        if (++links > kMostLinks) return {.place = path};
        within.emplace_back(joined(place, name), names.size());
        pushNames(*text, names);
        if (text->starts_with('/')) {
            folder = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            place = "/";
            if (!folder) return {.place = path};
        }
    }
    return reached(place);
}

/// Whether the system opens a path with no link followed on the whole way, asked once a run. An older kernel has no
/// such call, and a container's older filter refuses one that it does not know, as if it were forbidden.
bool opensWithNoLinks() {
    static const bool answered = [] {
        open_how how{.flags = O_PATH | O_DIRECTORY | O_CLOEXEC, .resolve = RESOLVE_NO_SYMLINKS};
        const Descriptor root(static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, "/", &how, sizeof how)));
        return root || (errno != ENOSYS && errno != EPERM);
    }();
    return answered;
}

/// Opens a place as `openPlace` does where the system cannot do it in one call: name by name from the root, or from
/// the working folder, each folder opened from the one before, and none of them, nor the last name, followed where it
/// is a link (ELOOP, as the one call says).
int openNameByName(const std::string& place, int flags, mode_t mode) {
    if (place.empty()) {
        errno = ENOENT;
        return -1;
    }
    std::vector<std::string> names;
    for (const fs::path& name : fs::path(place).relative_path()) {
        if (!name.empty() && name != ".") names.push_back(name.string());
    }
    Descriptor folder(::open(place.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return -1;
    if (names.empty()) names.emplace_back(".");
    // Opened for its path alone, a link is that link, not what it leads to, which a look at the open file tells.
    const auto refuseLink = [](Descriptor opened, bool folderOnly) {
        struct stat about {};
        if (!opened || ::fstat(opened.get(), &about) != 0) return -1;
        if (S_ISLNK(about.st_mode) || (folderOnly && !S_ISDIR(about.st_mode))) {
            errno = S_ISLNK(about.st_mode) ? ELOOP : ENOTDIR;
            return -1;
        }
        return opened.release();
    };
    for (std::size_t step = 0; step + 1 < names.size(); ++step) {
        Descriptor next(::openat(folder.get(), names[step].c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        folder = Descriptor(refuseLink(std::move(next), true));
        if (!folder) return -1;
    }
    const std::string& last = names.back();
    Descriptor opened(::openat(folder.get(), last.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode));
    // Where a folder is asked for, the system calls a link there no folder; it is refused as a link.
    struct stat about {};
    if (!opened && errno == ENOTDIR && ::fstatat(folder.get(), last.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(about.st_mode)) {
        errno = ELOOP;
    }
    return (flags & O_PATH) != 0 && opened ? refuseLink(std::move(opened), false) : opened.release();
}

}  // namespace

bool othersMayWrite(const struct stat& about) {
    return (about.st_mode & (S_IWGRP | S_IWOTH)) != 0 || !trusted(about.st_uid);
}

bool linkOfAnother(const std::string& path) {
    return follow(path).refused;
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

std::optional<bool> standsAt(const std::string& path) {
    std::error_code error;
    const fs::file_type kind = fs::symlink_status(path, error).type();
    if (kind == fs::file_type::not_found) return false;
    return error ? std::nullopt : std::optional(true);
}

bool mayEnter(const std::string& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) == 0;
}

bool mayMakeEntriesIn(const std::string& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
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
    if (::stat(path.c_str(), &about) != 0) {
        // A link that leads round to itself, which the system will not follow, and so a read refuses, in the
        // system's words as the read gives them.
        if (errno == ELOOP) return std::string(std::strerror(errno));
        return std::nullopt;
    }
    if (S_ISREG(about.st_mode)) return std::nullopt;
    return fmt::format("it is {}, not a file", kindOf(about.st_mode));
}

namespace {

/// What stands at `name`, looked at from `at` (a folder's descriptor, or the working folder for a path): why it must be
/// left as it is, where it is no file or may not be read. `noLink` looks at a link itself rather than its file.
std::optional<std::string> whyUnreadable(int at, const std::string& name, int noLink) {
    struct stat about {};
    if (::fstatat(at, name.c_str(), &about, noLink) != 0) {
        if (notThere(errno)) return std::nullopt;
        return fmt::format("the game cannot open it ({})", std::strerror(errno));
    }
    if (!S_ISREG(about.st_mode)) return fmt::format("it is {}, not a file", kindOf(about.st_mode));
    if (::faccessat(at, name.c_str(), R_OK, AT_EACCESS | noLink) != 0 && (errno == EACCES || errno == EPERM)) {
        return fmt::format("the game may not read it ({})", std::strerror(errno));
    }
    return std::nullopt;
}

/// `namedInTheWay` of what `name` names from `at`, named on stderr as `path`.
bool namedInTheWayAt(int at, const std::string& name, const std::string& path, std::string_view then) {
    struct stat about {};
    if (::fstatat(at, name.c_str(), &about, AT_SYMLINK_NOFOLLOW) != 0 || S_ISREG(about.st_mode)) return false;
    reportSkipped(path, fmt::format("it is left as it is, since it is {}, not a file{}",
                                    S_ISLNK(about.st_mode) ? "a link" : kindOf(about.st_mode), then));
    return true;
}

}  // namespace

std::optional<std::string> whyLeftAlone(const std::string& path) {
    if (std::optional<std::string> why = whyNoFile(path)) return why;
    return whyUnreadable(AT_FDCWD, path, 0);
}

std::optional<std::string> whyLeftAlone(const OpenFolder& folder, const std::string& name) {
    return whyUnreadable(descriptorOf(folder), name, AT_SYMLINK_NOFOLLOW);
}

bool namedInTheWay(const std::string& path, std::string_view then) {
    return namedInTheWayAt(AT_FDCWD, path, path, then);
}

bool namedInTheWay(const OpenFolder& folder, const std::string& name, std::string_view then) {
    return namedInTheWayAt(descriptorOf(folder), name, folder.pathOf(name), then);
}

std::string placeToWrite(const std::string& path) {
    return follow(path).place;
}

int openPlace(const std::string& place, int flags, mode_t mode) {
    // No link is followed on the way: the place was named with none, so one there now was swapped in since.
    if (!opensWithNoLinks()) return openNameByName(place, flags, mode);
    open_how how{.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC),
                 .mode = (flags & O_CREAT) != 0 ? mode : 0,
                 .resolve = RESOLVE_NO_SYMLINKS};
    return static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, place.c_str(), &how, sizeof how));
}

FileIdentity identityOf(const struct stat& about) {
    return FileIdentity{.device = about.st_dev,
                        .inode = about.st_ino,
                        .size = static_cast<std::uint64_t>(about.st_size),
                        .modifiedSeconds = about.st_mtim.tv_sec,
                        .modifiedNanoseconds = about.st_mtim.tv_nsec};
}

}  // namespace engine::files
