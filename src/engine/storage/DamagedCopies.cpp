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

/// Moves a damaged file to the first free name of its copies, by its name in its folder, which is opened once with no
/// link on the way and flushed once the file has its new name. The name, or empty with the reason when it could not.
std::string moveToFreeCopyName(const std::string& path, std::string& why) {
    const auto noName = [&] {
        why = std::strerror(errno);
        return std::string();
    };
    const OpenFolder folder(folderOf(path));
    if (!folder) return noName();
    const std::string name = nameIn(path);
    for (int copy = 1; copy <= kMostKeptCopies; ++copy) {
        std::string kept = copyName(path, copy);
        const std::string keptName = nameIn(kept);
        if (folder.moveAndFlush(name, keptName, RENAME_NOREPLACE)) return kept;
        if (errno == EEXIST) {
            namedInTheWay(kept);
            continue;
        }
        if (errno != EINVAL && errno != ENOSYS) return noName();
        // A file system that cannot move a file without replacing: a second name, which a taken one refuses.
        const int at = folder.descriptor();
        if (::linkat(at, name.c_str(), at, keptName.c_str(), 0) == 0) {
            if (folder.remove(name)) {
                folder.flush();
                return kept;
            }
            std::string lost = noName();
            folder.remove(keptName);
            return lost;
        }
        if (errno != EEXIST) return noName();
        namedInTheWay(kept);
    }
    why = allCopiesTaken();
    return {};
}

/// Whether the player may do to any file what its owner may, as root may.
bool actsAsAnyOwner() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    constexpr unsigned kWordBits = 32;
    return ::syscall(SYS_capget, &header, rights.data()) == 0 &&
           (rights[CAP_FOWNER / kWordBits].effective & (1U << (CAP_FOWNER % kWordBits))) != 0;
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
    std::string why;
    const std::string place = placeToWrite(path);
    struct stat about {};
    const bool looked = ::lstat(place.c_str(), &about) == 0 && S_ISREG(about.st_mode);
    const std::string kept = moveToFreeCopyName(place, why);
    // The file that the next write puts in its place is the player's as this one was.
    if (!kept.empty() && looked) keepModeFor(place, about);
    reportSkipped(path, kept.empty()
                            ? fmt::format("it is damaged and cannot be kept aside ({}), so it is not written over", why)
                            : "it was damaged, and is kept as " + shownName(kept) + " before it is written over");
    return !kept.empty();
}

bool hasRoomToKeep(const std::string& path) {
    const std::string place = placeToWrite(path);
    for (int copy = 1; copy <= kMostKeptCopies; ++copy) {
        struct stat about {};
        if (::lstat(copyName(place, copy).c_str(), &about) != 0 && errno == ENOENT) return true;
    }
    return false;
}

std::optional<std::string> whyCannotMove(const std::string& path) {
    const std::string place = placeToWrite(path);
    const std::string folder = folderOf(place);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return fmt::format("its folder may not be written: {}", std::strerror(errno));
    }
    // In a folder with the sticky bit, as one that every user may write, only a file's owner, the folder's or one
    // with the right to act as any owner may move a file, or replace it.
    struct stat file {};
    struct stat holder {};
    if (::lstat(place.c_str(), &file) == 0 && ::stat(folder.c_str(), &holder) == 0 && (holder.st_mode & S_ISVTX) != 0 &&
        file.st_uid != ::geteuid() && holder.st_uid != ::geteuid() && !actsAsAnyOwner()) {
        return std::string(kOnlyItsOwnerMoves);
    }
    return std::nullopt;
}

std::optional<std::string> whyCannotKeep(const std::string& path) {
    if (!hasRoomToKeep(path)) return allCopiesTaken();
    return whyCannotMove(path);
}

}  // namespace engine::files
