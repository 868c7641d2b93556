#include "engine/storage/Folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <mutex>
#include <set>

#include "engine/core/Faults.h"
#include "engine/storage/FileLimits.h"
#include "engine/storage/StorageInside.h"

namespace engine::files {
namespace {

/// Names once a run each folder that keeps more names than a reading offers, since it is read again and again.
/// `firstLeftOut` says which are lost, since a player's own file may be among them.
void reportCrowded(const std::string& folder, const Listing& listing, bool picked, const std::string& firstLeftOut) {
    static std::mutex& lock = *new std::mutex;
    static auto& named = *new std::set<std::string>;
    const std::lock_guard held(lock);
    if (!named.insert(absolutePath(folder)).second) return;
    const std::size_t kept = limits::kMostEntries + listing.leftOut;
    reportSkipped(folder,
                  fmt::format("it holds {} entries{}, and a folder offers only its first {} by name: {} left out", kept,
                              picked ? " of the game's" : "", limits::kMostEntries,
                              listing.leftOut == 1
                                  ? fmt::format("the last, {}, is", shownName(firstLeftOut))
                                  : fmt::format("the {} from {} on are", listing.leftOut, shownName(firstLeftOut))));
}

/// Reads the names of the folder open at `descriptor`, which it closes, keeping those that `sought` or `pick` keeps;
/// only the latter count toward the bound.
Listing readOpen(int descriptor, const std::string& folder, const Pick& pick, const Pick& sought = {}) {
    constexpr std::size_t kMost = limits::kMostEntries;
    Listing listing;
    DIR* const entries = descriptor < 0 ? nullptr : ::fdopendir(descriptor);
    if (!entries) {
        const int error = errno;
        if (descriptor >= 0) ::close(descriptor);
        if (error != ENOENT) listing.unreadable = std::strerror(error);
        return listing;
    }
    std::size_t kept = 0;
    std::vector<std::string>& names = listing.names;
    std::vector<std::string> found;
    // A pick may look at an entry, which may fail, as for one removed since the folder was read: errno is cleared
    // before each entry is asked for, so that only a failure of the reading itself makes the folder unreadable.
    for (;;) {
        errno = 0;
        const dirent* const entry = ::readdir(entries);
        if (!entry) break;
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (sought && sought(name)) {
            found.emplace_back(name);
            continue;
        }
        if (pick && !pick(name)) continue;
        ++kept;
        names.emplace_back(name);
        // The first by name are kept as the names come, so that a crowded folder costs the room of a full one; one
        // more is kept to name where those left out begin.
        if (names.size() == 2 * kMost) {
            std::ranges::nth_element(names, names.begin() + kMost + 1);
            names.resize(kMost + 1);
        }
    }
    if (errno != 0) listing.unreadable = std::strerror(errno);
    ::closedir(entries);
    std::ranges::sort(names);
    if (kept > kMost) {
        listing.leftOut = kept - kMost;
        reportCrowded(folder, listing, static_cast<bool>(pick), names[kMost]);
        names.resize(kMost);
    }
    if (!found.empty()) {
        std::ranges::sort(found);
        const std::size_t counted = names.size();
        names.insert(names.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
        std::ranges::inplace_merge(names, names.begin() + static_cast<std::ptrdiff_t>(counted));
    }
    return listing;
}

}  // namespace

Listing readFolder(const std::string& folder, const Pick& pick) {
    return readOpen(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder, pick);
}

std::vector<std::string> list(const std::string& folder) {
    Listing listing = readFolder(folder);
    if (!listing) {
        static std::mutex& lock = *new std::mutex;
        static auto& named = *new std::set<std::string>;
        const std::lock_guard held(lock);
        if (named.insert(absolutePath(folder)).second) {
            reportSkipped(folder, "its entries cannot be read: " + listing.unreadable);
        }
    }
    return std::move(listing.names);
}

OpenFolder::OpenFolder(std::string place)
    : place_(std::move(place)), folder_(openPlace(place_, O_PATH | O_DIRECTORY)), openError_(folder_ ? 0 : errno) {}

int descriptorOf(const OpenFolder& folder) {
    return folder.folder_.get();
}

std::string OpenFolder::pathOf(std::string_view name) const {
    return place_ == "/" ? place_ + std::string(name) : place_ + "/" + std::string(name);
}

Listing OpenFolder::read(const Pick& pick, const Pick& sought) const {
    // Opened for reading from the folder itself, never again by its path.
    const int readable = folder_ ? ::openat(folder_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (!folder_)
        errno = openError_;
    else if (readable < 0 && errno == ENOENT)
        errno = ESTALE;
    return readOpen(readable, place_, pick, sought);
}

bool OpenFolder::move(const std::string& from, const std::string& to, unsigned how) const {
    return ::renameat2(folder_.get(), from.c_str(), folder_.get(), to.c_str(), how) == 0;
}

bool OpenFolder::moveAndFlush(const std::string& from, const std::string& to, unsigned how) const {
    if (!move(from, to, how)) return false;
    flush();
    return true;
}

bool OpenFolder::remove(const std::string& name) const {
    return ::unlinkat(folder_.get(), name.c_str(), 0) == 0;
}

std::optional<FileIdentity> OpenFolder::identify(const std::string& name) const {
    struct stat about {};
    if (::fstatat(folder_.get(), name.c_str(), &about, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return identityOf(about);
}

bool OpenFolder::isPlayers(std::string_view name) const {
    struct stat about {};
    return ::fstatat(folder_.get(), std::string(name).c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0 &&
           about.st_uid == ::geteuid();
}

void OpenFolder::flush() const {
    if (!folder_) return;
    // The folder is opened only to be worked in, which the system does not flush: it is flushed through one opened
    // for reading from it.
    const Descriptor readable(::openat(folder_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable) ::fsync(readable.get());
}

std::string placeToWrite(const OpenFolder& folder, const std::string& name, const std::string& path) {
    if (!folder) return placeToWrite(path);
    struct stat about {};
    const bool looked = ::fstatat(descriptorOf(folder), name.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0;
    return (looked && !S_ISLNK(about.st_mode)) || (!looked && errno == ENOENT) ? folder.pathOf(name)
                                                                               : placeToWrite(path);
}

}  // namespace engine::files
