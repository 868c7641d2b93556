#include "engine/storage/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/storage/Descriptor.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string absoluteFolder(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    std::string folder = (error ? path : absolute).lexically_normal().string();
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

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
        return dataHome.empty() ? std::string() : absoluteFolder(dataHome / "vorthane");
    }());
    return folder;
}

std::mutex& folderLock() {
    static std::mutex& lock = *new std::mutex;
    return lock;
}

std::string currentFolder() {
    const std::lock_guard lock(folderLock());
    return chosenFolder();
}

bool notThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

/// A file that the system would not open or read, as a link that leads round to itself, a failing disk or a process
/// out of files, says nothing of what it holds: it is left as it is, as a file the game may not read.
ReadResult readFailure(int error) {
    ReadStatus status = ReadStatus::Refused;
    if (notThere(error)) status = ReadStatus::Missing;
    if (error == EACCES || error == EPERM) status = ReadStatus::Denied;
    return {.status = status, .reason = std::strerror(error)};
}

/// What `write` writes before it renames.
constexpr std::string_view kDraftEnding = ".new";

/// The file in the data folder that a running game holds locked. What it holds does not matter.
constexpr std::string_view kLockName = "vorthane.lock";

/// What the claim found. A plain value, which outlives the statics, as the folder's path does.
std::atomic<FolderUse> claimedUse{FolderUse::Own};

/// Nothing is written into a folder that another game holds; a picture that a test asks for elsewhere still is.
bool mayWrite(const std::string& path) {
    return claimedUse != FolderUse::InUse || !absoluteFolder(path).starts_with(currentFolder() + "/");
}

ReadResult refused(std::string reason) {
    return {.status = ReadStatus::Refused, .reason = std::move(reason)};
}

/// No file of the game's is that long, so this one is taken for damaged.
ReadResult tooLarge(std::size_t size, std::size_t largest) {
    const auto megabytes = [](std::size_t bytes) { return static_cast<double>(bytes) / limits::kMegabyte; };
    return {.status = ReadStatus::Failed,
            .reason = fmt::format("it is {:.1f} MB long, and no such file of the game's is more than {:.0f} MB",
                                  megabytes(size), megabytes(largest))};
}

std::string_view kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return S_ISDIR(mode) ? "a folder" : "something other than a file";
}

/// What stands where a folder should.
std::string_view kindInPlaceOfFolder(mode_t mode) {
    return S_ISREG(mode) ? "a file" : kindOf(mode);
}

ReadResult checked(const struct stat& about, std::size_t largest) {
    if (!S_ISREG(about.st_mode)) return refused(fmt::format("it is {}, not a file", kindOf(about.st_mode)));
    const auto size = static_cast<std::size_t>(about.st_size);
    return size > largest ? tooLarge(size, largest) : ReadResult{.status = ReadStatus::Ok};
}

/// The real place of an existing path, with every link resolved; empty when it cannot be found.
std::string realPlace(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

bool inside(const std::string& place, const std::string& folder) {
    return !folder.empty() && place.starts_with(folder == "/" ? folder : folder + "/");
}

constexpr std::string_view kLeaves = "it is a link that leads out of the data folder";

/// A link in place of a file of the data folder that leads somewhere else than into the data folder or into the
/// folder that holds it. The folders on the way are the player's to place, as a synchronised folder of saves linked
/// in, and are followed wherever they lead. Other paths (the shipped assets, a services folder chosen in the
/// configuration) are where they were meant to be. A link that leads nowhere reads as a missing file.
bool leavesDataFolder(const std::string& path) {
    const std::string folder = currentFolder();
    const std::string absolute = absoluteFolder(path);
    struct stat about {};
    if (!absolute.starts_with(folder + "/") || ::lstat(absolute.c_str(), &about) != 0 || !S_ISLNK(about.st_mode)) {
        return false;
    }
    const std::string place = realPlace(absolute);
    return !place.empty() && !inside(place, realPlace(folder)) &&
           !inside(place, realPlace(fs::path(absolute).parent_path().string()));
}

/// Why what stands at an existing path must be left as it is, by a write or a move as by a read: it is a link out, no
/// file, or one that the game may not read. Nothing when it may be replaced, or is not there.
std::optional<std::string> whyLeftAlone(const std::string& path) {
    if (leavesDataFolder(path)) return std::string(kLeaves);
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

/// Where a write to a path lands: at the path, or, where a link that the game follows stands there, at what it leads
/// to, so that the player's link stays.
std::string placeToWrite(const std::string& path) {
    struct stat about {};
    if (::lstat(path.c_str(), &about) != 0 || !S_ISLNK(about.st_mode)) return path;
    const std::string place = realPlace(path);
    return place.empty() ? path : place;
}

/// Where a write to the path lands, with its folder made; nothing when it may not be written, which is named on stderr
/// when what stands there is the reason.
std::optional<std::string> writablePlace(const std::string& path) {
    if (!mayWrite(path)) return std::nullopt;
    if (const std::optional<std::string> why = whyLeftAlone(path)) {
        reportSkipped(path, "it is not written over, since " + *why);
        return std::nullopt;
    }
    // A bare name lands in the working folder, which is there already.
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    std::error_code error;
    fs::create_directories(folder, error);
    if (!isFolder(folder)) {
        reportSkipped(path, fmt::format("cannot be written: its folder cannot be made ({})",
                                        error ? error.message() : "something other than a folder stands there"));
        return std::nullopt;
    }
    return placeToWrite(path);
}

/// Names the failure that errno holds and removes the draft. False. Where something that the game cannot remove
/// stands at the draft's name, as a folder, that is what is named, since it is what the player must move.
bool cannotWrite(const std::string& path, const std::string& draft) {
    const int error = errno;
    struct stat about {};
    const bool inTheWay = ::lstat(draft.c_str(), &about) == 0 && !S_ISREG(about.st_mode);
    reportSkipped(inTheWay ? draft : path, std::string("cannot be written: ") + std::strerror(error));
    if (!inTheWay) ::unlink(draft.c_str());
    return false;
}

/// Names once a run each folder whose entries `list` leaves out: it is listed again and again. `firstLeftOut` says
/// which are lost, since a player's own file may be among them.
void reportCrowded(const std::string& folder, std::size_t found, const std::string& firstLeftOut) {
    static std::mutex& lock = *new std::mutex;
    static auto& named = *new std::set<std::string>;
    const std::lock_guard held(lock);
    if (!named.insert(absoluteFolder(folder)).second) return;
    const std::size_t leftOut = found - limits::kMostEntries;
    reportSkipped(folder, fmt::format("it holds {} entries, and a folder offers only its first {} by name: {} left out",
                                      found, limits::kMostEntries,
                                      leftOut == 1 ? fmt::format("the last, {}, is", firstLeftOut)
                                                   : fmt::format("the {} from {} on are", leftOut, firstLeftOut)));
}

/// Writes a draft, which is the writer's own: whatever a kill or a hand left at its name goes first, and the draft is
/// made afresh, so that a pipe there cannot hold the write up and a link there cannot lead it out of the folder.
/// Leaves the reason of a failure in errno.
bool writeAndFlush(const std::string& path, std::string_view content) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file) return false;
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.get()) == 0;
}

ReadResult check(const std::string& path, std::size_t largest) {
    if (leavesDataFolder(path)) return refused(std::string(kLeaves));
    struct stat about {};
    if (::stat(path.c_str(), &about) != 0) return readFailure(errno);
    return checked(about, largest);
}

/// Opens what `check` allows, and checks the open file again, since the path may have been swapped since. The
/// open does not wait, as opening a pipe for reading would, for a writer.
ReadResult openSafely(const std::string& path, std::size_t largest, int& number) {
    ReadResult result = check(path, largest);
    if (!result) return result;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) return readFailure(errno);
    struct stat about {};
    if (::fstat(file.get(), &about) != 0) return readFailure(errno);
    if (result = checked(about, largest); !result) return result;
    if (::fcntl(file.get(), F_SETFL, 0) != 0) return readFailure(errno);
    number = file.release();
    return result;
}

/// A writer of the files that several games write: this machine and this data folder, which one game at a time holds.
/// A game that does not hold its data folder adds its process, since another one may share all the rest.
std::string writerTag() {
    std::array<char, 256> host{};
    ::gethostname(host.data(), host.size() - 1);
    // Two machines may well share a name and a home's path, as two installs left at their defaults do; the id that
    // the system gives each installation tells them apart where it is there.
    constexpr std::size_t kLongestMachineId = 64;
    const ReadResult machine = read("/etc/machine-id", kLongestMachineId);
    const std::string folder = currentFolder();
    const std::string place = realPlace(folder);
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::string& part : {std::string(host.data()), machine.content, place.empty() ? folder : place}) {
        for (const char letter : part + '\n') {
            hash ^= static_cast<unsigned char>(letter);
            hash *= 1099511628211ULL;
        }
    }
    std::string tag = fmt::format("{:016x}", hash);
    if (claimedUse != FolderUse::Own) tag += fmt::format("p{}", ::getpid());
    return tag;
}

/// The draft that a writer writes, and those in which it holds what another wrote until the file holds it too.
std::string ownDraft(const std::string& place, const std::string& tag) {
    return place + "." + tag + std::string(kDraftEnding);
}
std::string heldDraft(const std::string& place, const std::string& tag, int number) {
    return fmt::format("{}.{}.{}{}", place, tag, number, kDraftEnding);
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// A writer's tag: 16 hexadecimal digits, and a process's number after a "p".
bool isTag(std::string_view text) {
    constexpr std::size_t kDigits = 16;
    const auto hex = [](char letter) { return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f'); };
    if (text.size() < kDigits || !std::ranges::all_of(text.substr(0, kDigits), hex)) return false;
    const std::string_view process = text.substr(kDigits);
    return process.empty() || (process.starts_with('p') && isDigits(process.substr(1)));
}

enum class DraftOf { None, Plain, Ours, Another };

/// Whose draft of the file named `target` the entry `name` is: one of `write`, or of which writer.
DraftOf draftOf(std::string_view name, std::string_view target, std::string_view tag) {
    if (target.starts_with('*')) {
        const std::string ending = std::string(target.substr(1)) + std::string(kDraftEnding);
        return name.size() > ending.size() && name.ends_with(ending) ? DraftOf::Plain : DraftOf::None;
    }
    if (!name.starts_with(target) || !name.ends_with(kDraftEnding)) return DraftOf::None;
    std::string_view middle = name.substr(target.size(), name.size() - target.size() - kDraftEnding.size());
    if (middle.empty()) return DraftOf::Plain;
    if (!middle.starts_with('.')) return DraftOf::None;
    middle.remove_prefix(1);
    // The writer's tag, and the number of a draft in which it holds what another wrote.
    const std::size_t dot = middle.find('.');
    const std::string_view writer = middle.substr(0, dot);
    if (!isTag(writer) || (dot != std::string_view::npos && !isDigits(middle.substr(dot + 1)))) return DraftOf::None;
    return writer == tag ? DraftOf::Ours : DraftOf::Another;
}

/// How long a store waits for another game to end its own, which takes some milliseconds.
constexpr auto kLongestTurn = std::chrono::seconds(10);

/// Takes the lock beside a file that several games write, for one read, merge and replace; the system lets it go
/// however the process ends. -1 where there is none to take, as on a file system without locks or in a folder that
/// may not be written, or where another game held it too long, which is named.
int takeTurn(const std::string& place) {
    const std::string path = place + ".lock";
    Descriptor lock(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    struct stat about {};
    if (!lock || ::fstat(lock.get(), &about) != 0 || !S_ISREG(about.st_mode)) return -1;
    const auto until = std::chrono::steady_clock::now() + kLongestTurn;
    while (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return -1;
        if (std::chrono::steady_clock::now() > until) {
            reportSkipped(path, fmt::format("another game has held it for {} s, so the file is written without it",
                                            kLongestTurn.count()));
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return lock.release();
}

/// What became of a draft that was to take a file's place.
enum class PutIn {
    Done,
    Failed,         ///< the reason is in errno
    TheirsAtDraft,  ///< another wrote the file since it was taken in, and what it wrote was moved to the draft's name
    TheirsInPlace,  ///< another wrote the file, or removed it, since it was taken in, and it is left in its place
};

/// Puts a draft in a file's place, unless the file is no longer the one that `merged` names (an empty one: there was
/// none); with no `merged` at all, whatever is there. Where the file system can, the two trade places in one step, so
/// that nothing another writes at that moment is lost.
PutIn putIn(const std::string& draft, const std::string& place, const std::optional<FileIdentity>* merged) {
    const auto replaced = [&] { return std::rename(draft.c_str(), place.c_str()) == 0 ? PutIn::Done : PutIn::Failed; };
    if (!merged) return replaced();
    const unsigned how = *merged ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (::renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, place.c_str(), how) == 0) {
        if (*merged && identify(draft) != *merged) return PutIn::TheirsAtDraft;
        if (*merged) ::unlink(draft.c_str());
        return PutIn::Done;
    }
    if (errno == EEXIST || errno == ENOENT) return PutIn::TheirsInPlace;
    if (errno != EINVAL && errno != ENOSYS) return PutIn::Failed;
    // A file system that can do neither: the file is looked at once more, just before it is replaced.
    return identify(place) == *merged ? replaced() : PutIn::TheirsInPlace;
}

/// The name of a kept copy of a damaged file, from 1 to `kMostKeptCopies`.
std::string copyName(const std::string& path, int copy) {
    return path + ".damaged" + (copy == 1 ? "" : std::to_string(copy));
}

std::string allCopiesTaken() {
    return fmt::format("all {} names for a copy are taken", kMostKeptCopies);
}

/// Moves a damaged file to the first free name of its copies. The name, or empty with the reason when it could not.
std::string keptName(const std::string& path, std::string& why) {
    const auto failed = [&] {
        why = std::strerror(errno);
        return std::string();
    };
    for (int copy = 1; copy <= kMostKeptCopies; ++copy) {
        std::string kept = copyName(path, copy);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) return kept;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return failed();
        // A file system that cannot move a file without replacing: a second name, which a taken one refuses.
        if (::link(path.c_str(), kept.c_str()) == 0) {
            if (::unlink(path.c_str()) == 0) return kept;
            std::string lost = failed();
            ::unlink(kept.c_str());
            return lost;
        }
        if (errno != EEXIST) return failed();
    }
    why = allCopiesTaken();
    return {};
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
    const std::string folder = currentFolder();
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
    std::string folder = absoluteFolder(path);
    const std::lock_guard lock(folderLock());
    chosenFolder() = std::move(folder);
}

std::string dataPath(std::string_view relative) {
    return (fs::path(dataFolder()) / relative).string();
}

FolderClaim claimDataFolder() {
    FolderClaim claim = examineDataFolder();
    claimedUse = claim.use;
    return claim;
}

FolderUse dataFolderUse() {
    return claimedUse;
}

bool dataFolderInUse() {
    return claimedUse == FolderUse::InUse;
}

bool heldByAnotherGame(const std::string& path) {
    return !mayWrite(path);
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::string> whyNoFile(const std::string& path) {
    if (leavesDataFolder(path)) return std::string(kLeaves);
    struct stat about {};
    if (::stat(path.c_str(), &about) != 0 || S_ISREG(about.st_mode)) return std::nullopt;
    return fmt::format("it is {}, not a file", kindOf(about.st_mode));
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

int openChecked(const std::string& path, std::size_t largest, std::string& reason) {
    int number = -1;
    ReadResult result = openSafely(path, largest, number);
    if (!result) reason = std::move(result.reason);
    return number;
}

ReadResult read(const std::string& path, std::size_t largest) {
    int number = -1;
    ReadResult result = openSafely(path, largest, number);
    const Descriptor file(number);
    if (!result) return result;
    // Room for the whole file at once: grown block by block, the text would cost about twice its size on the way.
    struct stat about {};
    if (::fstat(file.get(), &about) == 0 && about.st_size > 0) {
        result.content.reserve(std::min(static_cast<std::size_t>(about.st_size), largest + 1));
    }
    std::array<char, 1 << 16> block;
    while (const ssize_t count = ::read(file.get(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return readFailure(errno);
        if (count > 0) result.content.append(block.data(), static_cast<std::size_t>(count));
        // It grew while it was read.
        if (result.content.size() > largest) return tooLarge(result.content.size(), largest);
    }
    return result;
}

void removeDrafts(const std::string& folder, const std::vector<std::string>& targets,
                  const std::vector<std::string>& takenIn) {
    // The lock covers only what lies in the data folder. A folder elsewhere, as a synchronised one named in the
    // configuration or linked in, may be shared with other machines, and a draft there may be another game's write in
    // flight: such a write touches its draft to the end, which comes within seconds, so one left untouched for a day
    // is forsaken, whatever another machine's clock says. Another writer's draft may be in flight anywhere; this
    // one's are not, since it holds the data folder.
    constexpr std::time_t kForsaken = 24 * 60 * 60;
    const std::string place = realPlace(folder), data = realPlace(currentFolder());
    const bool guarded = !place.empty() && (place == data || inside(place, data));
    const std::time_t now = std::time(nullptr);
    const std::string tag = writerTag();
    for (const std::string& name : list(folder)) {
        for (const std::string& target : targets) {
            const DraftOf whose = draftOf(name, target, tag);
            if (whose == DraftOf::None) continue;
            if (whose == DraftOf::Ours && std::ranges::find(takenIn, target) != takenIn.end()) break;
            const std::string path = folder + "/" + name;
            struct stat about {};
            const bool forsaken = ::lstat(path.c_str(), &about) == 0 && now - about.st_mtime > kForsaken;
            const bool goes = whose == DraftOf::Ours || (whose == DraftOf::Plain && guarded) || forsaken;
            if (S_ISREG(about.st_mode) && goes && ::unlink(path.c_str()) == 0) {
                reportTidied(path, "removed, a draft that a write stopped before its end left behind");
            }
            break;
        }
    }
}

bool write(const std::string& path, std::string_view content) {
    const std::optional<std::string> place = writablePlace(path);
    if (!place) return false;
    const std::string draft = *place + std::string(kDraftEnding);
    if (writeAndFlush(draft, content) && std::rename(draft.c_str(), place->c_str()) == 0) return true;
    return cannotWrite(path, draft);
}

bool writeShared(const std::string& path, std::string_view content) {
    const std::optional<std::string> place = writablePlace(path);
    if (!place) return false;
    const std::string draft = ownDraft(*place, writerTag());
    if (writeAndFlush(draft, content) && std::rename(draft.c_str(), place->c_str()) == 0) return true;
    return cannotWrite(path, draft);
}

std::string draftFor(const std::string& path) {
    return ownDraft(placeToWrite(path), writerTag());
}

std::vector<std::string> draftsLeft(const std::string& path) {
    const std::string place = placeToWrite(path);
    const fs::path whole(place);
    const std::string folder = whole.has_parent_path() ? whole.parent_path().string() : ".";
    const std::string target = whole.filename().string(), tag = writerTag();
    std::vector<std::string> left;
    for (const std::string& name : list(folder)) {
        if (draftOf(name, target, tag) == DraftOf::Ours) left.push_back(folder + "/" + name);
    }
    return left;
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

namespace {

/// A free name for one more held draft.
std::string freeHeldDraft(const std::string& place, const std::string& tag, const std::vector<std::string>& held) {
    int number = 1;
    while (std::ranges::find(held, heldDraft(place, tag, number)) != held.end()) ++number;
    return heldDraft(place, tag, number);
}

/// What another wrote, which `merge` would not take in, goes back in place of what this writer put there. False.
bool putBack(const std::string& path, const std::string& place, const std::string& theirs,
             const std::optional<FileIdentity>& ours) {
    if (::renameat2(AT_FDCWD, theirs.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) == 0) {
        // Unless yet another wrote in the meantime: that stays held for the next store.
        if (identify(theirs) == ours) ::unlink(theirs.c_str());
    } else if (errno == EINVAL || errno == ENOSYS) {
        if (std::rename(theirs.c_str(), place.c_str()) != 0) {
            reportSkipped(
                path, fmt::format("what was written there meanwhile is left at {}: {}", theirs, std::strerror(errno)));
        }
    } else if (::renameat2(AT_FDCWD, theirs.c_str(), AT_FDCWD, place.c_str(), RENAME_NOREPLACE) != 0 &&
               errno != ENOENT) {
        reportSkipped(path,
                      fmt::format("what was written there meanwhile is left at {}: {}", theirs, std::strerror(errno)));
    }
    return false;
}

}  // namespace

bool writeMerged(const std::string& path, const Merge& merge) {
    const std::optional<std::string> writable = writablePlace(path);
    if (!writable) return false;
    const std::string& place = *writable;
    const Descriptor turn(takeTurn(place));
    const std::string tag = writerTag();
    const std::string draft = ownDraft(place, tag);
    // A store that was stopped may have left what another wrote at a draft of this writer's: it is taken in, and goes
    // only once the file holds it. The draft's own name is written afresh, so what lies there is held aside first.
    std::vector<std::string> held = draftsLeft(place);
    if (const auto found = std::ranges::find(held, draft); found != held.end()) {
        *found = freeHeldDraft(place, tag, held);
        if (std::rename(draft.c_str(), found->c_str()) != 0) return cannotWrite(path, *found);
    }
    for (const std::string& each : held) merge(each);

    std::optional<FileIdentity> merged = identify(place);
    std::optional<std::string> content = merge(path);
    // Once a round has put this writer's content in place, what it held is stored, though a later round that would
    // add what another wrote meanwhile fails: that waits at a held draft for the next store.
    bool stored = false;
    const auto failed = [&] {
        if (!stored) return cannotWrite(path, draft);
        reportPartial(path, fmt::format("what another game wrote meanwhile waits at {} for the next store, since the "
                                        "file could not be written again: {}",
                                        held.front(), std::strerror(errno)));
        ::unlink(draft.c_str());
        return true;
    };
    for (int round = 1; content; ++round) {
        if (!writeAndFlush(draft, *content)) return failed();
        const std::optional<FileIdentity> ours = identify(draft);
        // The last round writes what it holds, as `write` does.
        const PutIn put = putIn(draft, place, round > kMostMerges ? nullptr : &merged);
        if (put == PutIn::Failed) return failed();
        if (put == PutIn::TheirsInPlace) {
            ::unlink(draft.c_str());
            merged = identify(place);
            content = merge(path);
            continue;
        }
        // What the file holds now holds all that the held drafts held.
        for (const std::string& each : held) ::unlink(each.c_str());
        held.clear();
        if (put == PutIn::Done) return true;
        // Another wrote the file meanwhile, and what it wrote is at the draft: it is held under a name of its own
        // until the file holds it too, so that it stays on disk whenever the game is stopped.
        const std::string theirs = heldDraft(place, tag, 1);
        // Where it cannot be moved, it waits at the draft, where the next store finds it too.
        if (std::rename(draft.c_str(), theirs.c_str()) != 0) return true;
        held.push_back(theirs);
        merged = ours;
        stored = true;
        // What the game holds is stored; what is held comes in with the next store.
        if (round >= kMostMerges) return true;
        content = merge(theirs);
        if (!content) return putBack(path, place, theirs, ours);
    }
    return false;
}

bool rename(const std::string& from, const std::string& to) {
    return mayWrite(to) && !whyLeftAlone(from) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool keepDamaged(const std::string& path) {
    if (!mayWrite(path)) return false;
    if (const std::optional<std::string> why = whyLeftAlone(path)) {
        reportSkipped(path, "it is not moved, since " + *why);
        return false;
    }
    std::string why;
    const std::string kept = keptName(path, why);
    reportSkipped(path, kept.empty()
                            ? fmt::format("it is damaged and cannot be kept aside ({}), so it is not written over", why)
                            : "it was damaged, and is kept as " + kept + " before it is written over");
    return !kept.empty();
}

bool hasRoomToKeep(const std::string& path) {
    for (int copy = 1; copy <= kMostKeptCopies; ++copy) {
        struct stat about {};
        if (::lstat(copyName(path, copy).c_str(), &about) != 0 && errno == ENOENT) return true;
    }
    return false;
}

std::optional<std::string> whyCannotKeep(const std::string& path) {
    if (!hasRoomToKeep(path)) return allCopiesTaken();
    const std::string folder = fs::path(path).parent_path().string();
    if (::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return fmt::format("its folder may not be written: {}", std::strerror(errno));
    }
    return std::nullopt;
}

}  // namespace engine::files
