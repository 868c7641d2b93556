#include "engine/storage/DamagedCopies.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fmt/format.h>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Faults.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWrite.h"
#include "engine/storage/Folder.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StorageInside.h"

namespace engine::files {
namespace {

/// The name of a kept copy of a damaged file, from 1 to `kMostKeptCopies`.
std::string copyName(const std::string& path, int copy) {
    return path + ".damaged" + (copy == 1 ? "" : std::to_string(copy));
}

std::string allCopiesTaken() {
    return fmt::format("all {} names for a copy are taken", kMostKeptCopies);
}

/// Moves a damaged entry of a folder opened once to the first free name of its copies, by its name from the folder's
/// descriptor, and flushes the folder once the file has its new name. The number of the copy, or 0 with the reason when
/// it could not.
int moveToFreeCopy(const OpenFolder& folder, const std::string& name, std::string& why) {
    const auto none = [&] {
        why = std::strerror(errno);
        return 0;
    };
    if (!folder) return none();
    for (int copy = 1; copy <= kMostKeptCopies; ++copy) {
        const std::string kept = copyName(name, copy);
        if (folder.moveAndFlush(name, kept, RENAME_NOREPLACE)) return copy;
        if (errno == EEXIST) {
            namedInTheWay(folder, kept);
            continue;
        }
        if (errno != EINVAL && errno != ENOSYS) return none();
        // A file system that cannot move a file without replacing: a second name, which a taken one refuses.
        const int at = descriptorOf(folder);
        if (::linkat(at, name.c_str(), at, kept.c_str(), 0) == 0) {
            if (folder.remove(name)) {
                folder.flush();
                return copy;
            }
            const int lost = none();
            folder.remove(kept);
            return lost;
        }
        if (errno != EEXIST) return none();
        namedInTheWay(folder, kept);
    }
    why = allCopiesTaken();
    return 0;
}

/// Keeps aside the damaged entry `name` of a folder opened once, `place` by its path, as `keepDamaged` says; `shown`
/// names it on stderr.
bool keepAside(const OpenFolder& folder, const std::string& name, const std::string& place, const std::string& shown) {
    std::string why;
    struct stat about {};
    const bool looked = folder && ::fstatat(descriptorOf(folder), name.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0 &&
                        S_ISREG(about.st_mode);
    if (!folder) errno = folder.error();
    const int copy = moveToFreeCopy(folder, name, why);
    // The file that the next write puts in its place is the player's as this one was.
    if (copy != 0 && looked) keepModeFor(place, about);
    reportSkipped(shown,
                  copy == 0 ? fmt::format("it is damaged and cannot be kept aside ({}), so it is not written over", why)
                            : "it was damaged, and is kept as " + shownName(copyName(place, copy)) +
                                  " before it is written over");
    return copy != 0;
}

/// Whether a name is free for one more copy of the entry `name` of a folder opened once.
bool hasRoomToKeep(const OpenFolder& folder, const std::string& name) {
    if (!folder) return folder.error() == ENOENT;
    for (int copy = 1; copy <= kMostKeptCopies; ++copy) {
        struct stat about {};
        if (::fstatat(descriptorOf(folder), copyName(name, copy).c_str(), &about, AT_SYMLINK_NOFOLLOW) != 0 &&
            errno == ENOENT) {
            return true;
        }
    }
    return false;
}

/// Whether the player may do to any file what its owner may, as root may.
bool actsAsAnyOwner() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    constexpr unsigned kWordBits = 32;
    return ::syscall(SYS_capget, &header, rights.data()) == 0 &&
           (rights[CAP_FOWNER / kWordBits].effective & (1U << (CAP_FOWNER % kWordBits))) != 0;
}

/// `whyCannotMove` of the entry `name` of a folder opened once.
std::optional<std::string> whyCannotMove(const OpenFolder& folder, const std::string& name) {
    if (!folder) errno = folder.error();
    if (!folder || ::faccessat(descriptorOf(folder), ".", W_OK | X_OK, AT_EACCESS) != 0) {
        return fmt::format("its folder may not be written: {}", std::strerror(errno));
    }
    // In a folder with the sticky bit, as one that every user may write, only a file's owner, the folder's or one
    // with the right to act as any owner may move a file, or replace it.
    struct stat file {};
    struct stat holder {};
    if (::fstatat(descriptorOf(folder), name.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0 &&
        ::fstat(descriptorOf(folder), &holder) == 0 && (holder.st_mode & S_ISVTX) != 0 && file.st_uid != ::geteuid() &&
        holder.st_uid != ::geteuid() && !actsAsAnyOwner()) {
        return std::string(kOnlyItsOwnerMoves);
    }
    return std::nullopt;
}

std::optional<std::string> whyCannotKeep(const OpenFolder& folder, const std::string& name) {
    if (!hasRoomToKeep(folder, name)) return allCopiesTaken();
    return whyCannotMove(folder, name);
}

/// Whether an entry of a folder opened once is looked at and moved from it by its name: not where there is none, nor
/// where the entry is a link, whose file goes by its path, by the link rule.
bool byName(const FileToRead& from) {
    struct stat about {};
    return from.folder && *from.folder &&
           !(::fstatat(descriptorOf(*from.folder), from.name.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISLNK(about.st_mode));
}

}  // namespace

bool keepDamaged(const std::string& path) {
    if (inUseByAnotherGame(path)) return false;
    if (const std::optional<std::string> why = whyLeftAlone(path)) {
        reportSkipped(path, "it is not moved, since " + *why);
        return false;
    }
    // Behind a link of the player's it is the file that it leads to that is damaged: that is kept aside, and the link
    // stays for the next write to go through.
    const std::string place = placeToWrite(path);
    return keepAside(OpenFolder(folderOf(place)), nameIn(place), place, path);
}

bool keepDamaged(const FileToRead& from) {
    if (!byName(from)) return keepDamaged(from.path);
    if (inUseByAnotherGame(from.path)) return false;
    if (const std::optional<std::string> why = whyLeftAlone(*from.folder, from.name)) {
        reportSkipped(from.path, "it is not moved, since " + *why);
        return false;
    }
    return keepAside(*from.folder, from.name, from.folder->pathOf(from.name), from.path);
}

bool hasRoomToKeep(const std::string& path) {
    const std::string place = placeToWrite(path);
    return hasRoomToKeep(OpenFolder(folderOf(place)), nameIn(place));
}

std::optional<std::string> whyCannotMove(const std::string& path) {
    const std::string place = placeToWrite(path);
    return whyCannotMove(OpenFolder(folderOf(place)), nameIn(place));
}

std::optional<std::string> whyCannotMove(const FileToRead& from) {
    return byName(from) ? whyCannotMove(*from.folder, from.name) : whyCannotMove(from.path);
}

std::optional<std::string> whyCannotKeep(const std::string& path) {
    const std::string place = placeToWrite(path);
    return whyCannotKeep(OpenFolder(folderOf(place)), nameIn(place));
}

std::optional<std::string> whyCannotKeep(const FileToRead& from) {
    return byName(from) ? whyCannotKeep(*from.folder, from.name) : whyCannotKeep(from.path);
}

}  // namespace engine::files
