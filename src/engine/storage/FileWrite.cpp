#include "engine/storage/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/Faults.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/Drafts.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StorageInside.h"

namespace engine::files {

std::optional<std::string> writablePlace(const std::string& path) {
    if (inUseByAnotherGame(path)) return std::nullopt;
    if (const std::optional<std::string> why = whyLeftAlone(path)) {
        reportSkipped(path, "it is not written over, since " + *why);
        return std::nullopt;
    }
    // A bare name lands in the working folder, which is there already. The folders that are missing are made where
    // the rule's links lead, not through the path.
    std::string place = placeToWrite(path);
    const std::string folder = folderOf(place);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!isFolder(folder)) {
        reportSkipped(path, fmt::format("cannot be written: its folder cannot be made ({})",
                                        error ? error.message() : "something other than a folder stands there"));
        return std::nullopt;
    }
    // The folders made were the last of the way: what stands at the path is looked at again.
    return folder == folderOf(path) ? place : placeToWrite(path);
}

std::optional<std::string> writablePlace(const OpenFolder& folder, const std::string& name, const std::string& path) {
    struct stat about {};
    if (!folder ||
        (::fstatat(descriptorOf(folder), name.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(about.st_mode))) {
        return writablePlace(path);
    }
    if (inUseByAnotherGame(path)) return std::nullopt;
    if (const std::optional<std::string> why = whyLeftAlone(folder, name)) {
        reportSkipped(path, "it is not written over, since " + *why);
        return std::nullopt;
    }
    return folder.pathOf(name);
}

namespace {

/// Gives a new draft, made with the mode of the player's file that it is to replace (`about` describes it), that
/// file's group where he may give it, and its own rights as that file had them. Group and others keep only what the
/// umask let the draft have of that file's mode: a file that was opened to others, as one that another user may once
/// have given its mode, is closed again as the player's umask closes a new one.
void takeModeOf(int draft, const struct stat& about) {
    constexpr mode_t kOwners = 0700;
    constexpr mode_t kOthers = 0077;
    struct stat made {};
    if (::fstat(draft, &made) != 0) return;
    if (made.st_gid != about.st_gid) (void)::fchown(draft, static_cast<uid_t>(-1), about.st_gid);
    (void)::fchmod(draft, (about.st_mode & kOwners) | (made.st_mode & about.st_mode & kOthers));
}

/// The modes that `keepModeFor` kept, by place, made absolute: a store names a file from its folder's place.
std::map<std::string, struct stat>& keptModes() {
    static auto& kept = *new std::map<std::string, struct stat>;
    return kept;
}

std::mutex& keptModesLock() {
    static auto& lock = *new std::mutex;
    return lock;
}

/// What gives a draft of `place` its mode and group, when nothing stands there: what was kept of a file moved aside.
bool modeKeptFor(const std::string& place, struct stat& about) {
    const std::lock_guard held(keptModesLock());
    const auto found = keptModes().find(absolutePath(place));
    if (found == keptModes().end()) return false;
    about = found->second;
    return true;
}

/// Writes a draft of `place` at `draft`, a name in the folder that holds the place, as `writeOwnDraft` says.
bool writeDraft(const OpenFolder& folder, const std::string& draft, const std::string& place,
                std::string_view content) {
    const int at = descriptorOf(folder);
    struct stat about {};
    const bool there = ::fstatat(at, nameIn(place).c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0;
    // Only the player's own file gives its mode and group. Another user's, as in a folder that every user may write,
    // is replaced as if it were new: its mode is his choice, and would open the player's file to him.
    const bool replaces = (there ? S_ISREG(about.st_mode) : modeKeptFor(place, about)) && about.st_uid == ::geteuid();
    if (!folder.remove(draft) && errno != ENOENT) return false;
    // Made no more open than the file it replaces, and given its mode before anything is written to it.
    const mode_t mode = replaces ? about.st_mode & 0777 : 0666;
    const Descriptor file(::openat(at, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file) return false;
    if (replaces) takeModeOf(file.get(), about);
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.get()) == 0;
}

}  // namespace

void keepModeFor(const std::string& place, const struct stat& about) {
    const std::lock_guard held(keptModesLock());
    keptModes()[absolutePath(place)] = about;
}

bool writeOwnDraft(const OpenFolder& folder, const std::string& place, std::string_view content, std::string& draft) {
    // Another user who saw this run's mark may put what the writer cannot remove at each of its drafts' names: a few
    // fresh marks pass him by, and a writer that fails for another reason stops at once.
    constexpr int kMostMarks = 4;
    std::string mark = writerMark();
    for (int tried = 1;; ++tried, mark = freshWriterMark(mark)) {
        draft = nameIn(ownDraft(place, mark));
        if (writeDraft(folder, draft, place, content)) return true;
        const int error = errno;
        const bool inTheWay = error != ENOSPC && error != EIO && error != EDQUOT && folder.identify(draft) &&
                              (error == EISDIR || error == EPERM || error == EACCES || error == EEXIST ||
                               error == ENOTEMPTY || error == EBUSY || error == ELOOP);
        if (inTheWay) namedInTheWay(folder, draft, ", so the file is written at a draft of another name");
        errno = error;
        if (!inTheWay || tried == kMostMarks) return false;
    }
}

bool cannotWrite(const std::string& path, const OpenFolder& folder, const std::string& draft) {
    const int error = errno;
    struct stat about {};
    const bool inTheWay = !draft.empty() && folder &&
                          ::fstatat(descriptorOf(folder), draft.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0 &&
                          !S_ISREG(about.st_mode);
    // A link swapped in on the way since the rule looked is refused by the open, for the rule's reason.
    const bool linked = error == ELOOP && linkOfAnother(path);
    reportSkipped(inTheWay ? folder.pathOf(draft) : path,
                  "cannot be written: " + (linked ? std::string(kLinkOfAnother) : std::string(std::strerror(error))));
    if (!inTheWay && !draft.empty() && folder) folder.remove(draft);
    return false;
}

bool write(const std::string& path, std::string_view content) {
    const std::optional<std::string> place = writablePlace(path);
    if (!place) return false;
    // Every step after the folder is opened goes by name from it: what stands at the place is replaced, never
    // followed, and a folder swapped in at its path meanwhile is never written.
    const OpenFolder folder(folderOf(*place));
    std::string draft;
    if (!folder || !writeOwnDraft(folder, *place, content, draft)) return cannotWrite(path, folder, draft);
    return folder.moveAndFlush(draft, nameIn(*place)) || cannotWrite(path, folder, draft);
}

bool newFilesReadByAll() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        constexpr std::string_view kUmask = "Umask:";
        if (!line.starts_with(kUmask)) continue;
        const std::string digits = line.substr(kUmask.size());
        return digits.find_first_not_of(" \t01234567") == std::string::npos &&
               (std::stoul(digits, nullptr, 8) & S_IROTH) == 0;
    }
    return false;
}

}  // namespace engine::files
