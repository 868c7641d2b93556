#include "engine/services/LocalGameServices.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/SkipTally.h"
#include "engine/platform/Later.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/OutsideFile.h"

namespace engine {
namespace {

using Status = SavedGamesAnswer::Status;

constexpr std::string_view kSavedGameEnding = ".savedgame";
constexpr std::string_view kJsonEnding = ".json";
/// A user's own file of progress is this, his user id and the ending.
constexpr std::string_view kOwnStem = "progress.user";
/// How much of the files beside the shared one and of the drafts left a store reads at most: the largest file of
/// progress the game reads.
constexpr std::size_t kSideBytes = limits::kConfig;

/// Where a services folder keeps the saved game of that name.
std::string savedGamePathIn(const std::string& folder, const std::string& uniqueName) {
    return folder + "/" + uniqueName + std::string(kSavedGameEnding);
}

/// The user whose own file a stem names, as "progress.user1000", or "progress.user1000.<hex>" where another user took
/// the first name; nothing for the shared file's stem, "progress". False for a stem of no file of progress.
bool isProgressStem(std::string_view stem, std::optional<std::uint32_t>& user) {
    user.reset();
    constexpr std::string_view kShared = LocalGameServices::kProgressName;
    if (stem == kShared.substr(0, kShared.size() - kJsonEnding.size())) return true;
    if (!stem.starts_with(kOwnStem)) return false;
    std::string_view number = stem.substr(kOwnStem.size());
    if (const std::size_t dot = number.find('.'); dot != std::string_view::npos) {
        // The random number of a name that another user took first.
        constexpr std::size_t kMostHex = 16;
        const std::string_view drawn = number.substr(dot + 1);
        if (drawn.size() > kMostHex || !files::isHexDigits(drawn)) return false;
        number = number.substr(0, dot);
    }
    // No more digits than a user id takes.
    constexpr std::size_t kMostDigits = 10;
    if (number.size() > kMostDigits || !files::isDigits(number)) return false;
    const std::uint64_t id = std::stoull(std::string(number));
    if (id > UINT32_MAX) return false;
    user = static_cast<std::uint32_t>(id);
    return true;
}

/// The stem of the file that a name is a conflict copy of, as the common synchronising tools name the other side of
/// a conflict: "<stem>.sync-conflict-<when>-<who><ending>" or "<stem> (<who's> conflicted copy <when>)<ending>".
std::optional<std::string_view> conflictCopyOf(std::string_view name, std::string_view ending) {
    if (!name.ends_with(ending)) return std::nullopt;
    const std::string_view base = name.substr(0, name.size() - ending.size());
    if (const std::size_t at = base.find(".sync-conflict-"); at != std::string_view::npos && at > 0) {
        return base.substr(0, at);
    }
    const std::size_t at = base.find(" (");
    if (at == std::string_view::npos || at == 0 || !base.ends_with(')') ||
        base.find("conflicted copy", at) == std::string_view::npos) {
        return std::nullopt;
    }
    return base.substr(0, at);
}

/// What a name in the services folder is among the files of progress.
enum class SideFile { None, Shared, Own, Copy };

SideFile sideFileOf(std::string_view name, std::optional<std::uint32_t>& user) {
    if (const std::optional<std::string_view> stem = conflictCopyOf(name, kJsonEnding)) {
        return isProgressStem(*stem, user) ? SideFile::Copy : SideFile::None;
    }
    if (!name.ends_with(kJsonEnding) || !isProgressStem(name.substr(0, name.size() - kJsonEnding.size()), user)) {
        return SideFile::None;
    }
    return user ? SideFile::Own : SideFile::Shared;
}

/// Why a stored value is not what the game writes as a file of progress, an object with a list of achievement names and
/// an object of scores by board; nothing where it is. What else such an object holds is left to another game.
std::optional<std::string> otherFormOf(const nlohmann::json& stored) {
    const auto other = [](std::string_view why) {
        return fmt::format("it is of another form than a file of progress: {}, so nothing of it is taken in", why);
    };
    if (!stored.is_object()) return other("it is no object");
    const auto achievements = stored.find("achievements");
    if (achievements == stored.end()) return other("it holds no list of achievements");
    if (!achievements->is_array()) return other("its achievements are no list");
    if (!std::ranges::all_of(*achievements, [](const nlohmann::json& id) { return id.is_string(); })) {
        return other("an achievement in it is no name");
    }
    const auto scores = stored.find("scores");
    if (scores == stored.end()) return other("it holds no scores");
    if (!scores->is_object()) return other("its scores are no object of boards");
    return std::nullopt;
}

/// Whether users other than the player may write into the file that `about` describes: all users, or the members of
/// a group that is not his own, as a file that took another user's mode lets them.
bool othersMayWriteInto(const struct stat& about) {
    return (about.st_mode & S_IWOTH) != 0 || ((about.st_mode & S_IWGRP) != 0 && about.st_gid != ::getegid());
}

/// Whether a name in the services folder is one of the game's: a file of progress or a conflict copy of one, a saved
/// game, or a draft of either.
bool ofTheServices(std::string_view name) {
    std::optional<std::uint32_t> user;
    if (sideFileOf(name, user) != SideFile::None || name.ends_with(kSavedGameEnding)) return true;
    if (!name.ends_with(files::kDraftEnding)) return false;
    return files::draftOf(name, LocalGameServices::kProgressName) != files::DraftOf::None ||
           (name.starts_with(kOwnStem) && files::draftOf(name, "*.json") != files::DraftOf::None) ||
           files::draftOf(name, "*.savedgame") != files::DraftOf::None;
}

/// Whether the game may make and replace files in the folder, as the system says for the user who plays.
bool mayWriteIn(const std::string& folder) {
    return !LocalGameServices::whyCannotStoreIn(folder);
}

/// Whether what stands at the name in the folder, if anything, is the player's, so that his game may replace it.
bool standsFree(const files::OpenFolder& folder, const std::string& name) {
    return !folder.identify(name) || folder.isPlayers(name);
}

/// Whether the user whose file of progress stands at its name could still read what he won in it once the player's
/// game replaced it with a file of its own: a file of the player's is his to replace. An entry of a folder opened once
/// is looked at by its name there.
bool ownerReadsItStill(const files::FileToRead& file) {
    struct stat about {};
    return !file.lookAt(about) || about.st_uid == ::geteuid() || files::newFilesReadByAll();
}

}  // namespace

std::string LocalGameServices::ownProgressName() {
    return fmt::format("{}{}{}", kOwnStem, ::geteuid(), kJsonEnding);
}

std::optional<std::string> LocalGameServices::whyCannotStoreIn(const std::string& folder) {
    // A folder not made yet is made at the first store, in the nearest folder that stands. A file is made, replaced
    // and named by the folder alone (see `files::write`), so no more is asked of it.
    std::filesystem::path standing(folder);
    while (!files::exists(standing.string()) && standing.has_relative_path()) standing = standing.parent_path();
    if (standing.empty()) standing = ".";
    const std::string place = standing == folder
                                  ? shownName(folder)
                                  : fmt::format("{}, where it would be made", shownName(standing.string()));
    if (!files::isFolder(standing.string())) {
        return fmt::format("something other than a folder stands at {}", place);
    }
    if (!files::mayEnter(standing.string())) {
        return fmt::format("the game may not enter {} ({})", place, std::strerror(errno));
    }
    if (!files::mayMakeEntriesIn(standing.string())) {
        return fmt::format("the game may not write in {} ({})", place, std::strerror(errno));
    }
    return std::nullopt;
}

std::string LocalGameServices::chooseOwnPath(const FolderReading& reading) const {
    std::string first = folder_ + "/" + ownProgressName();
    if (standsFree(reading.folder, ownProgressName())) return first;
    // Another user took the name first, which in a folder that others may write he can do for any user's: the
    // player's file then has a name that no one can foresee, and his game finds it again by its owner.
    const std::string stem = ownProgressName().substr(0, ownProgressName().size() - kJsonEnding.size()) + ".";
    std::string chosen;
    for (const std::string& name : reading.listing.names) {
        std::optional<std::uint32_t> user;
        if (name.starts_with(stem) && sideFileOf(name, user) == SideFile::Own && standsFree(reading.folder, name)) {
            chosen = folder_ + "/" + name;
        }
    }
    if (chosen.empty()) {
        std::random_device draw;
        const std::uint64_t number = (std::uint64_t{draw()} << 32U) | draw();
        chosen = fmt::format("{}/{}{:016x}{}", folder_, stem, number, kJsonEnding);
    }
    reportSkipped(first, fmt::format("it is another user's, so what is won is kept in {} instead", shownName(chosen)));
    return chosen;
}

LocalGameServices::FolderReading LocalGameServices::readFolder() {
    FolderReading reading{.folder = files::OpenFolder(files::placeToWrite(folder_)), .listing = {}};
    const files::OpenFolder& folder = reading.folder;
    // A folder that is not there yet holds nothing; the first store makes it.
    if (!folder && files::notThere(errno)) return reading;
    // The names in the folder of the files that a store writes: the shared file and the user's own, or, behind his
    // links, the files beside them that those lead to, whose drafts lie beside them in turn.
    const std::string own = ownPath_.empty() ? folder_ + "/" + ownProgressName() : ownPath_;
    std::vector<std::string> written;
    for (const std::string& path : {progressPath(), own}) {
        const std::string place = files::placeToWrite(folder, files::nameIn(path), path);
        if (files::absolutePath(files::folderOf(place)) == files::absolutePath(folder.place())) {
            written.push_back(files::nameIn(place));
        }
    }
    const auto draftOfWritten = [&](std::string_view name) {
        return std::ranges::any_of(
            written, [&](const std::string& file) { return files::draftOf(name, file) != files::DraftOf::None; });
    };
    // Anyone who may write the folder may make names of the game's shape, as many as he likes, so the names that the
    // game looks for are kept whatever crowd stands beside them: those of the files that it writes, whoever's they
    // are, and the user's own files of other names, the conflict copies of any file of progress and the drafts of the
    // files that it writes, where they are his.
    const std::string ownStem = ownProgressName().substr(0, ownProgressName().size() - kJsonEnding.size()) + ".";
    const auto sought = [&](std::string_view name) {
        if (name == kProgressName || name == ownProgressName() || std::ranges::find(written, name) != written.end()) {
            return true;
        }
        std::optional<std::uint32_t> user;
        const bool hisShape = (name.starts_with(ownStem) && ofTheServices(name)) || draftOfWritten(name) ||
                              files::draftOf(name, kProgressName) != files::DraftOf::None ||
                              sideFileOf(name, user) == SideFile::Copy;
        return hisShape && folder.isPlayers(name);
    };
    reading.listing =
        folder.read([&](std::string_view name) { return ofTheServices(name) || draftOfWritten(name); }, sought);
    if (!reading.listing && !std::exchange(unlistedTold_, true)) {
        reportSkipped(folder_, fmt::format("its entries cannot be read ({}), so no file beside {} is taken in",
                                           reading.listing.unreadable, kProgressName));
    }
    return reading;
}

bool LocalGameServices::draftsWait(const FolderReading& reading, const std::string& path) const {
    const std::string place = files::placeToWrite(reading.folder, files::nameIn(path), path);
    if (!reading.folder || files::absolutePath(files::folderOf(place)) != files::absolutePath(reading.folder.place())) {
        return !files::draftsLeft(place).empty();
    }
    return std::ranges::any_of(
        files::draftsLeft(reading.folder, reading.listing, files::nameIn(place)), [&](const std::string& draft) {
            const auto read = leftDrafts_.read.find(draft);
            return read == leftDrafts_.read.end() || reading.folder.identify(draft) != read->second;
        });
}

LocalGameServices::LocalGameServices(std::string folder, std::string playerId, Known known)
    : folder_(std::move(folder)), playerId_(std::move(playerId)), known_(std::move(known)) {
    // Ready once the start is over, as far as it went: a start that failed leaves what it read, as a failed store
    // does.
    give([this] {
        guarded("the game services' files", [this] { start(); });
        publish();
        started_ = true;
    });
}

// The writer, the last of the fields, ends first, once it has done what it was given.
LocalGameServices::~LocalGameServices() = default;

void LocalGameServices::start() {
    // The folder is read once for all that the start looks for in it.
    const FolderReading reading = readFolder();
    ownPath_ = chooseOwnPath(reading);
    ownFoundAgain_ = ownPath_ == folder_ + "/" + ownProgressName() || static_cast<bool>(reading.listing);
    // A damaged file is kept aside at the first store, unless it cannot be: then what is won goes to the user's own
    // file, and where that cannot be written either, nothing won is stored, which the views say at once.
    // Each read by its name in the folder as the start opened it.
    const auto inFolder = [&](const std::string& path) {
        if (!reading.folder) return files::FileToRead{.path = path};
        return files::FileToRead{.path = path, .folder = &reading.folder, .name = files::nameIn(path)};
    };
    const files::ReadStatus stored = mergeUnlessFailedAsIs(inFolder(progressPath()));
    const files::ReadStatus own = mergeUnlessFailedAsIs(inFolder(ownProgressPath()));
    files::StoreScope scope{.bytesLeft = kSideBytes};
    takeInSideFiles(reading, scope);
    const auto usable = [](const std::string& path, files::ReadStatus status) {
        return !files::leftAlone(status) && (status != files::ReadStatus::Failed || !files::whyCannotKeep(path));
    };
    const bool ownUsable = usable(ownProgressPath(), own) && mayWriteIn(folder_);
    const std::optional<std::string> noCopy =
        stored == files::ReadStatus::Failed ? files::whyCannotKeep(progressPath()) : std::nullopt;
    if (noCopy) {
        // Where the wins go is said here, and not again at the first store.
        if (ownUsable) keptInsteadTold_ = ownProgressPath();
        reportSkipped(progressPath(),
                      ownUsable
                          ? fmt::format("it is damaged and cannot be kept aside ({}), so it is left as it stands, "
                                        "and what is won is kept in {} instead",
                                        *noCopy, shownName(ownProgressPath()))
                          : fmt::format("it is damaged and cannot be kept aside ({}), so what is won now lasts "
                                        "only until the game closes",
                                        *noCopy));
    }
    keepsProgress_ = usable(progressPath(), stored) || ownUsable;
    // What a stopped store of any game's left in held drafts may be not yet in the file, so the file takes it in at
    // once.
    if (keepsProgress_ && (draftsWait(reading, progressPath()) || draftsWait(reading, ownProgressPath()))) {
        storeProgress(false, &reading);
    }
}

void LocalGameServices::give(std::function<void()> job) {
    writer_.give(std::move(job));
    watch();
}

void LocalGameServices::finishWriting() const {
    writer_.finish();
}

void LocalGameServices::watch() {
    if (!std::exchange(watching_, true)) answerLater([this] { tell(); });
}

void LocalGameServices::tell() {
    watching_ = false;
    const ServicesWriter::Taken taken = writer_.take();
    // What the writer finished before `busy` was looked at is all told now; what it does later, at a later frame.
    if (started_) {
        for (const std::function<void()>& ready : std::exchange(readyWaiting_, {})) ready();
    }
    if (notKeptToTell_.exchange(false)) progressNotKept.emit();
    for (const std::function<void()>& answer : taken.answers) answer();
    if (taken.busy) watch();
}

void LocalGameServices::publish() {
    std::set<std::string> unlocked = unlocked_;
    std::map<std::string, int> scores = bestScores_;
    const std::lock_guard held(lock_);
    unlocked.insert(wonUnlocked_.begin(), wonUnlocked_.end());
    for (const auto& [board, score] : wonScores_) {
        if (const auto [at, made] = scores.try_emplace(board, score); !made) at->second = std::max(at->second, score);
    }
    // What they held before goes once the lock is let go.
    seenUnlocked_.swap(unlocked);
    seenScores_.swap(scores);
}

void LocalGameServices::answerLater(std::function<void()> answer) const {
    later([alive = WeakRef<RefCounted>(alive_), answer = std::move(answer)] {
        if (alive) answer();
    });
}

void LocalGameServices::initialise(std::function<void()> ready) {
    readyWaiting_.push_back(std::move(ready));
    watch();
}

void LocalGameServices::signIn(std::function<void(bool succeeded)> answer) {
    answerLater([this, answer = std::move(answer)] {
        signedIn_ = !playerId_.empty();
        answer(signedIn_);
    });
}

std::optional<std::string> LocalGameServices::playerId() const {
    return signedIn_ ? std::optional(playerId_) : std::nullopt;
}

// Saved games

std::string LocalGameServices::savedGamePath(const std::string& uniqueName) const {
    return savedGamePathIn(folder_, uniqueName);
}

SavedGamesAnswer LocalGameServices::readSavedGame(const std::string& uniqueName) const {
    SavedGamesAnswer answer{.games = {{.uniqueName = uniqueName, .hasData = true}}};
    SavedGame& game = answer.games.front();
    std::string whyNot;
    const files::ReadStatus status = takeFile(
        savedGamePath(uniqueName), limits::kSave, [&](const std::string& content) { game.data = toBytes(content); },
        &whyNot);
    switch (status) {
        case files::ReadStatus::Ok: return answer;
        case files::ReadStatus::Missing: return {.status = Status::NotFound};
        // What was read, or was too long to be, and held no game is damaged, as one that does not read whole is, and
        // is kept aside before it is written over. The reason is on stderr already.
        case files::ReadStatus::Failed:
            game.data.reset();
            game.damaged = true;
            return answer;
        case files::ReadStatus::Denied:
        case files::ReadStatus::Refused: break;
    }
    const bool linkOfAnother = files::linkOfAnother(savedGamePath(uniqueName));
    return {.status = linkOfAnother ? Status::Refused : Status::Error, .error = whyNot};
}

void LocalGameServices::keepAnswer(std::function<void()> answer) {
    writer_.keepAnswer(std::move(answer));
}

void LocalGameServices::giveSavedGames(std::function<SavedGamesAnswer()> work, OnSavedGames answer) {
    give([this, work = std::move(work), answer = std::move(answer)]() mutable {
        SavedGamesAnswer result{.status = Status::Error, .error = "the services' files could not be reached"};
        guarded("the game services' saved games", [&] { result = work(); });
        // What the caller gave goes back whole to the main thread, which alone calls it and lets it go.
        keepAnswer([answer = std::exchange(answer, {}), result = std::move(result)] { answer(result); });
    });
}

void LocalGameServices::listSavedGames(OnSavedGames answer) {
    giveSavedGames(
        [this]() -> SavedGamesAnswer {
            // A folder that stands but cannot be listed, as one of another user's, is told: an empty list would say
            // that no game was ever stored there.
            // The games are picked out as the folder is read, so that no crowd of other files hides them.
            const files::Listing listing = files::readFolder(folder_, [](std::string_view name) {
                return name.ends_with(kSavedGameEnding) && name.size() > kSavedGameEnding.size();
            });
            if (!listing) {
                const std::string reason = "cannot be listed: " + listing.unreadable;
                reportSkipped(folder_, reason);
                return {.status = Status::Error, .error = reason};
            }
            // Whatever stands at a game's name, a folder, a pipe or a file far too long, is told by the open of that
            // one game alone: a neighbour neither costs the list its contents nor stops it.
            SavedGamesAnswer all{.leftOut = listing.leftOut};
            for (const std::string& name : listing.names) {
                // A game cannot be merged with another, so the other side of a conflict is not read. It is named, since
                // the player alone can tell which of the two is the game to keep.
                if (const std::optional<std::string_view> game = conflictCopyOf(name, kSavedGameEnding)) {
                    reportSkipped(folder_ + "/" + name,
                                  fmt::format("it is not read: it is a conflict copy that a synchronising tool made of "
                                              "{}{}, and one game cannot be merged with another; to play it, put it in "
                                              "that file's place",
                                              *game, kSavedGameEnding));
                    continue;
                }
                all.games.push_back(
                    {.uniqueName = name.substr(0, name.size() - kSavedGameEnding.size()), .hasData = true});
            }
            return all;
        },
        std::move(answer));
}

void LocalGameServices::findSavedGame(const std::string& uniqueName, OnFound answer) {
    give([this, uniqueName, answer = std::move(answer)]() mutable {
        FoundSavedGame found;
        guarded("the game services' saved games", [&] {
            // Whatever stands at its name counts, as in a list; a folder that may not be entered tells nothing.
            found.stored = files::standsAt(savedGamePath(uniqueName));
            // Where no copy of it could be kept aside, whether it may be written over turns on what it holds, which
            // only a read tells.
            if (found.stored == true && !files::hasRoomToKeep(savedGamePath(uniqueName))) {
                if (SavedGamesAnswer read = readSavedGame(uniqueName); read.ok() && !read.games.empty()) {
                    found.withNoRoomToKeep = std::move(read.games.front());
                }
            }
        });
        keepAnswer([answer = std::exchange(answer, {}), found = std::move(found)] { answer(found); });
    });
}

void LocalGameServices::openSavedGame(const SavedGame& game, OnSavedGames answer) {
    giveSavedGames([this, name = game.uniqueName] { return readSavedGame(name); }, std::move(answer));
}

void LocalGameServices::createOrOpenSavedGame(const std::string& uniqueName, OnSavedGames answer) {
    giveSavedGames(
        [this, uniqueName]() -> SavedGamesAnswer {
            // Told before anything is read, so that a damaged game is not taken for one that cannot be kept aside.
            if (files::inUseByAnotherGame(savedGamePath(uniqueName))) {
                return {.status = Status::InUse, .error = "another game is running on the data folder"};
            }
            SavedGamesAnswer stored = readSavedGame(uniqueName);
            return stored.status == Status::NotFound ? SavedGamesAnswer{.games = {{uniqueName}}} : stored;
        },
        std::move(answer));
}

void LocalGameServices::writeSavedGame(const SavedGame& game, OnSavedGames answer) {
    giveSavedGames(
        [this, game]() -> SavedGamesAnswer {
            const std::string path = savedGamePath(game.uniqueName);
            if (game.data && readsBack(path, game.data->size(), limits::kSave) &&
                files::write(path, toContent(*game.data))) {
                return {};
            }
            // Another user's link may have come since the game was opened.
            if (files::linkOfAnother(path)) {
                return {.status = Status::Refused, .error = std::string(files::kLinkOfAnother)};
            }
            return {.status = Status::Error, .error = "cannot be written"};
        },
        std::move(answer));
}

void LocalGameServices::mayWriteSavedGame(const std::string& uniqueName, OnSavedGames answer) {
    // The looks are the writer's, as a write is: a folder of another machine that is slow to answer holds no frame.
    giveSavedGames([this, uniqueName] { return mayWriteSavedGameIn(folder_, uniqueName); }, std::move(answer));
}

SavedGamesAnswer LocalGameServices::mayWriteSavedGameIn(const std::string& folder, const std::string& uniqueName) {
    const std::string path = savedGamePathIn(folder, uniqueName);
    if (files::inUseByAnotherGame(path)) {
        return {.status = Status::InUse, .error = "another game is running on the data folder"};
    }
    if (files::linkOfAnother(path)) return {.status = Status::Refused, .error = std::string(files::kLinkOfAnother)};
    if (const std::optional<std::string> why = whyCannotStoreIn(folder))
        return {.status = Status::Error, .error = *why};
    // What no game can be opened from, as a folder at its name, is left as it stands, which the upload would open
    // first.
    if (const std::optional<std::string> why = files::whyLeftAlone(path))
        return {.status = Status::Failed, .error = *why};
    // Where only a file's owner may replace it, another user's game stays his, which no write of the player's changes.
    if (files::standsAt(path) == true) {
        if (const std::optional<std::string> why = files::whyCannotMove(path)) {
            return {.status = *why == files::kOnlyItsOwnerMoves ? Status::NotOwn : Status::Error, .error = *why};
        }
    }
    return {};
}

void LocalGameServices::keepSavedGameAside(const std::string& uniqueName, OnSavedGames answer) {
    // The move and its flush are the writer's, as a write is: a slow disk holds no frame for them.
    giveSavedGames(
        [this, uniqueName]() -> SavedGamesAnswer {
            if (files::keepDamaged(savedGamePath(uniqueName))) return {};
            return {.status = Status::Failed};
        },
        std::move(answer));
}

void LocalGameServices::hasRoomToKeepSavedGame(const std::string& uniqueName, std::function<void(bool room)> answer) {
    give([this, uniqueName, answer = std::move(answer)]() mutable {
        bool room = false;
        guarded("the game services' saved games", [&] { room = files::hasRoomToKeep(savedGamePath(uniqueName)); });
        keepAnswer([answer = std::exchange(answer, {}), room] { answer(room); });
    });
}

void LocalGameServices::whyCannotStore(std::function<void(const std::optional<std::string>& why)> answer) {
    give([this, answer = std::move(answer)]() mutable {
        std::optional<std::string> why = "the services' files could not be reached";
        guarded("the game services' files", [&] {
            // A file in it stands for them all: the folder itself may be the data folder.
            why = files::inUseByAnotherGame(progressPath()) ? "another game is running on the data folder"
                                                            : whyCannotStoreIn(folder_);
        });
        keepAnswer([answer = std::exchange(answer, {}), why = std::move(why)] { answer(why); });
    });
}

// Achievements and scores

void LocalGameServices::unlockAchievement(const std::string& id) {
    {
        const std::lock_guard held(lock_);
        if (!seenUnlocked_.insert(id).second) return;
        wonUnlocked_.insert(id);
    }
    askToStore();
}

bool LocalGameServices::isUnlocked(const std::string& id) const {
    const std::lock_guard held(lock_);
    return seenUnlocked_.contains(id);
}

void LocalGameServices::submitScores(const std::vector<std::pair<std::string, int>>& scores) {
    bool better = false;
    {
        const std::lock_guard held(lock_);
        for (const auto& [board, score] : scores) {
            const auto seen = seenScores_.find(board);
            if (seen != seenScores_.end() && seen->second >= score) continue;
            seenScores_[board] = score;
            if (const auto [at, made] = wonScores_.try_emplace(board, score); !made) {
                at->second = std::max(at->second, score);
            }
            better = true;
        }
    }
    if (better) askToStore();
}

std::optional<int> LocalGameServices::bestScore(const std::string& board) const {
    const std::lock_guard held(lock_);
    const auto found = seenScores_.find(board);
    return found == seenScores_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> LocalGameServices::storedBest(const std::string& board) const {
    const auto found = bestScores_.find(board);
    return found == bestScores_.end() ? std::nullopt : std::optional(found->second);
}

void LocalGameServices::askToStore() {
    {
        const std::lock_guard held(lock_);
        if (std::exchange(storeWaiting_, true)) return;
    }
    give([this] {
        std::set<std::string> unlocked;
        std::map<std::string, int> scores;
        {
            const std::lock_guard held(lock_);
            storeWaiting_ = false;
            unlocked.swap(wonUnlocked_);
            scores.swap(wonScores_);
        }
        unlocked_.merge(unlocked);
        for (const auto& [board, score] : scores) {
            if (storedBest(board) < score) bestScores_[board] = score;
        }
        storeProgress();
        publish();
    });
}

std::string LocalGameServices::progressPath() const {
    return folder_ + "/" + std::string(kProgressName);
}

std::string LocalGameServices::ownProgressPath() const {
    return ownPath_;
}

std::optional<int> LocalGameServices::usableScore(const std::string& board, const nlohmann::json& score,
                                                  std::string& why) const {
    // Read as the widest whole number, since the library would wrap a larger one into an int without a word. A whole
    // number may also come written as a real, as 5.0 or 1e300; one beyond the widest stands at its end, out of range.
    constexpr double kWidest = 9.2e18;
    std::optional<std::int64_t> whole;
    if (score.is_number_unsigned()) {
        whole = static_cast<std::int64_t>(std::min<std::uint64_t>(score.get<std::uint64_t>(), INT64_MAX));
    } else if (score.is_number_integer()) {
        whole = score.get<std::int64_t>();
    } else if (const double real = score.is_number_float() ? score.get<double>() : 0.5;
               std::isfinite(real) && real == std::trunc(real)) {
        whole = static_cast<std::int64_t>(std::clamp(real, -kWidest, kWidest));
    }
    if (!whole) {
        why = fmt::format("its {} score of {} is no whole number, so it is left as it stands", board, score.dump());
        return std::nullopt;
    }
    const std::int64_t value = *whole;
    const auto most = known_.boards.find(board);
    if (most != known_.boards.end() && (value < 0 || value > most->second)) {
        why = fmt::format("its {} score of {} is left out: play scores 0 to {}", board, score.dump(), most->second);
        return std::nullopt;
    }
    if (value < 0 || value > INT32_MAX) {
        why = fmt::format("a score of {} is left out: a score is 0 to {}", score.dump(), INT32_MAX);
        return std::nullopt;
    }
    return static_cast<int>(value);
}

files::ReadStatus LocalGameServices::mergeStoredProgress(const files::FileToRead& from, bool* passedByTheirs) {
    const std::string& path = from.path;
    if (passedByTheirs) *passedByTheirs = false;
    std::optional<std::uint32_t> user;
    const SideFile kind = sideFileOf(files::nameIn(path), user);
    // A conflict copy, or a user's own file of another machine, stays where it is: what the game cannot use of it is
    // left there rather than carried into the file that the game writes.
    const bool beside = kind == SideFile::Copy || (kind == SideFile::Own && path != ownPath_);
    return takeJsonFile(from, limits::kConfig, [&](const nlohmann::json& stored, const struct stat& read) {
        // Whose the file is, as the file that was read says, whatever was swapped in at its name before or after.
        // A user's own file is one that he owns, or one that the player's own synchronising tool brought from another
        // machine, where the player may have another user id: what a third user made at another's name is passed by,
        // so that one user can add no more than his own file for every game to read.
        if (kind == SideFile::Own && path != ownPath_ && read.st_uid != *user && read.st_uid != ::geteuid()) {
            reportSkipped(path,
                          fmt::format("it is not taken in: neither user {} nor the user who plays owns it", *user));
            return;
        }
        // The whole file is looked at before anything of it is taken in, so that one of another form makes up nothing.
        if (const std::optional<std::string> other = otherFormOf(stored)) throw std::runtime_error(*other);
        // The player's own: what his games wrote, an older one or one of another machine that his synchronising tool
        // brought, all of which is his to keep. One of his that others may write into holds what they wrote.
        const bool his = read.st_uid == ::geteuid();
        const bool players = his && !othersMayWriteInto(read);
        // Anyone who may write the folder may put any names there, and as many as a file holds; from his file only
        // the game's own achievements and boards are taken in, few and fixed, so that he can neither fill the
        // player's file nor stop its stores.
        std::size_t passedBy = 0;
        for (const nlohmann::json& id : stored.at("achievements")) {
            const auto& name = id.get_ref<const std::string&>();
            if (players || known_.achievements.contains(name)) {
                unlocked_.insert(name);
            } else {
                ++passedBy;
            }
        }
        bool whole = true;
        for (const auto& [board, score] : stored.at("scores").items()) {
            if (!players && !known_.boards.contains(board)) {
                ++passedBy;
                continue;
            }
            std::string why;
            if (const std::optional<int> usable = usableScore(board, score, why)) {
                if (storedBest(board) < *usable) bestScores_[board] = *usable;
                continue;
            }
            if (!players) {
                ++passedBy;
                continue;
            }
            // Kept as it stands, as a board that this game does not know is, and named once a run; one beside the
            // file that the game writes stays where it is.
            if (beside) {
                whole = false;
            } else {
                unusedScores_[board] = score.dump();
            }
            if (namedScores_.insert(board + "\n" + score.dump()).second) reportSkipped(path, why);
        }
        // What else the object holds is passed by too: the game writes none of it.
        if (!players) passedBy += stored.size() - 2;
        if (passedByTheirs) *passedByTheirs = !his && passedBy > 0;
        if (passedBy > 0 && !std::exchange(passedByTold_, true)) {
            reportPartial(path,
                          fmt::format("{}, so only the game's own achievements, and scores that play reaches on "
                                      "its boards, are taken in from it: {} other entries are passed by, and those "
                                      "of other users' files without a further word this run",
                                      his ? "other users may write into it" : "it is another user's", passedBy));
        }
        // A conflict copy is said to be free to remove once a store holds all of it.
        if (kind == SideFile::Copy && passedBy == 0 && whole) copiesTakenIn_.insert(path);
    });
}

std::optional<LocalGameServices::Stamp> LocalGameServices::stampOf(const files::FileToRead& file) {
    // What stands at the name, and what it leads to.
    struct stat place {};
    if (!file.lookAt(place)) return std::nullopt;
    Stamp stamp{.placeInode = place.st_ino};
    struct stat about {};
    if (!file.lookAt(about, true)) return stamp;
    stamp.identity = files::identityOf(about);
    stamp.changedSeconds = about.st_ctim.tv_sec;
    stamp.changedNanoseconds = about.st_ctim.tv_nsec;
    return stamp;
}

files::ReadStatus LocalGameServices::mergeUnlessFailedAsIs(const files::FileToRead& from, bool* asBefore,
                                                           bool* passedByTheirs) {
    if (passedByTheirs) *passedByTheirs = false;
    const std::optional<Stamp> now = stampOf(from);
    const auto failed = failedReads_.find(from.path);
    const bool same = now && failed != failedReads_.end() && failed->second.first == *now;
    if (asBefore) *asBefore = same;
    if (same) return failed->second.second;
    const files::ReadStatus status = mergeStoredProgress(from, passedByTheirs);
    if (now && status != files::ReadStatus::Ok && status != files::ReadStatus::Missing) {
        failedReads_[from.path] = {*now, status};
    } else {
        failedReads_.erase(from.path);
    }
    return status;
}

void LocalGameServices::takeInSideFiles(const FolderReading& reading, files::StoreScope& scope) {
    struct Waiting {
        files::FileToRead file;
        std::optional<Stamp> now;
    };
    // Anyone who may write the folder may fill it, so one store reads no more of them, and of the drafts left, than
    // the largest file of progress that the game reads, and the next goes on after the last one read. Each is read by
    // its name in the folder as the store opened it.
    std::vector<Waiting> waiting;
    for (const std::string& name : reading.listing.names) {
        std::optional<std::uint32_t> user;
        const SideFile kind = sideFileOf(name, user);
        files::FileToRead file{.path = folder_ + "/" + name, .folder = &reading.folder, .name = name};
        if (kind == SideFile::None || kind == SideFile::Shared || file.path == ownPath_) continue;
        std::optional<Stamp> now = stampOf(file);
        const auto seen = sideFiles_.find(file.path);
        if (now && seen != sideFiles_.end() && seen->second == *now) continue;
        waiting.push_back({std::move(file), now});
    }
    std::ranges::sort(waiting, {}, [](const Waiting& each) { return each.file.name; });
    // The player's own come first, and at least one of them is read, so that no crowd of others' holds them back.
    const auto others = std::stable_partition(
        waiting.begin(), waiting.end(), [&](const Waiting& each) { return reading.folder.isPlayers(each.file.name); });
    const auto after = [&](std::vector<Waiting>::iterator from, std::vector<Waiting>::iterator to) {
        std::rotate(from, std::find_if(from, to, [&](const Waiting& each) { return each.file.name > lastSideFile_; }),
                    to);
    };
    after(waiting.begin(), others);
    after(others, waiting.end());
    std::size_t left = 0;
    // Another user may put a file that fails at every such name: the first few failures are named, the rest counted.
    const TalliedSkips failures(folder_);
    for (auto at = waiting.begin(); at != waiting.end(); ++at) {
        const Waiting& each = *at;
        if (!scope.mayRead(each.now ? each.now->identity.size : 0,
                           at < others ? scope.ownBesideRead : scope.besideRead)) {
            ++left;
            continue;
        }
        lastSideFile_ = each.file.name;
        mergeStoredProgress(each.file);
        if (each.now) sideFiles_[each.file.path] = *each.now;
    }
    if (left > 0 && !std::exchange(sideFilesLeftTold_, true)) {
        reportNote(
            fmt::format("{}: {} more files of progress beside {} are taken in at later stores, since a store "
                        "reads no more than {} MB of them and of the drafts left beside it",
                        shownName(folder_), left, kProgressName, kSideBytes / limits::kMegabyte));
    }
}

std::optional<std::string> LocalGameServices::progressContent(const std::string& target) {
    nlohmann::json scores(bestScores_);
    for (const auto& [board, stood] : unusedScores_) {
        if (!scores.contains(board)) scores[board] = nlohmann::json::parse(stood);
    }
    const nlohmann::json progress{{"achievements", unlocked_}, {"scores", scores}};
    // Laid out for a reader where that fits within what the game reads back, and written compactly where not.
    if (std::string laidOut = progress.dump(2) + "\n"; laidOut.size() <= limits::kConfig) return laidOut;
    if (std::string compact = progress.dump() + "\n"; compact.size() <= limits::kConfig) return compact;
    // Each round of each store would say the same.
    if (!std::exchange(tooLongTold_, true)) {
        reportSkipped(target, fmt::format("what is won is not stored: the file would be longer than the {} MB that the "
                                          "game reads back",
                                          limits::kConfig / limits::kMegabyte));
    }
    return std::nullopt;
}

bool LocalGameServices::storeInto(const std::string& target, files::StoreScope& scope) {
    // Another machine may add to a shared folder at any time, so the file is taken in again as it is replaced.
    const auto merge = [this, &target, &scope](const files::FileToRead& read) -> std::optional<std::string> {
        const std::string& from = read.path;
        // What lies in the folder that the store opened is looked at and moved there, by its name; a file behind a
        // link of the player's, which lies in another folder, by its path.
        const files::FileToRead at = read.folder == scope.folder ? read : files::FileToRead{.path = from};
        bool asBefore = false;
        bool passedByTheirs = false;
        const files::ReadStatus found = from == target ? mergeUnlessFailedAsIs(read, &asBefore, &passedByTheirs)
                                                       : mergeStoredProgress(read, &passedByTheirs);
        // A file that the game may not read may still hold the player's progress, so it is left as it is. One that
        // held none is kept aside, and a fresh one holds what is won. A held draft that holds none is kept aside too,
        // and is not taken in.
        if (from != target && found != files::ReadStatus::Ok && found != files::ReadStatus::Missing) {
            if (found == files::ReadStatus::Failed) files::keepDamaged(at);
            return std::nullopt;
        }
        if (from == target && files::leftAlone(found)) return std::nullopt;
        // A file that cannot be replaced, as another user's in a folder where only its owner may move it, takes no
        // wins, however often a store tries: that is said once a run, and no draft is written for it. What it holds is
        // taken in all the same.
        if (from == target && found == files::ReadStatus::Ok) {
            if (const std::optional<std::string> held = files::whyCannotMove(at)) {
                if (cannotReplaceTold_.insert(from).second) {
                    reportSkipped(from, "it is not written over, since " + *held);
                }
                return std::nullopt;
            }
        }
        // Another user's file that he could no longer read, once the player's umask closed it, stays as it is, with
        // what he won in it: what is won goes to the player's own file.
        if (from == target && found == files::ReadStatus::Ok && !ownerReadsItStill(at)) return std::nullopt;
        // Another user's file is never written over with less than it held: one that holds what the game does not
        // take in from it, as what a newer version wrote, stays as it is, and what is won goes to the player's own
        // file. So does his held draft, which stays for his game, and what he wrote meanwhile, which goes back in
        // place. The player's own file is written all the same, whatever another put at its name, where no other
        // game writes. Where the next start would not find the player's own file, as one of a name drawn at random
        // in a folder that cannot be listed, his wins would be lost with it: there, the shared file takes them,
        // with what the game takes in of another's.
        if (passedByTheirs && found == files::ReadStatus::Ok && target != ownPath_ && ownFoundAgain_) {
            if (from == target && cannotReplaceTold_.insert(from).second) {
                reportSkipped(from,
                              "it is not written over, since it is another user's and holds what the game "
                              "does not take in from it, which would be lost");
            }
            return std::nullopt;
        }
        if (passedByTheirs && found == files::ReadStatus::Ok && from == target && target != ownPath_ &&
            !std::exchange(writtenOverTold_, true)) {
            reportPartial(from, fmt::format("it is written over, though it is another user's and holds what the game "
                                            "does not take in from it: the folder cannot be listed, so the next game "
                                            "would not find {}, where what is won would go instead",
                                            shownName(ownPath_)));
        }
        if (from == target && found == files::ReadStatus::Failed) {
            // Where no copy could be kept of it as it stands, that was said, and is said again once it changes.
            if (asBefore && files::whyCannotKeep(at)) return std::nullopt;
            if (!files::keepDamaged(at)) return std::nullopt;
        }
        return progressContent(target);
    };
    return files::writeMerged(target, merge, &scope);
}

void LocalGameServices::storeProgress(bool won, const FolderReading* reading) {
    // The folder is read once a store, and each step of it works from the folder opened once.
    std::optional<FolderReading> read;
    if (!reading) reading = &read.emplace(readFolder());
    files::StoreScope scope{.folder = &reading->folder,
                            .listing = &reading->listing,
                            .folderPath = folder_,
                            .bytesLeft = kSideBytes,
                            .left = &leftDrafts_};
    takeInSideFiles(*reading, scope);
    const std::string shared = progressPath(), own = ownProgressPath();
    // What a stopped store of the user's own file held aside is taken in whichever file takes the wins now: the own
    // file may not be written again for as long as the shared one takes them.
    const bool ownStored = draftsWait(*reading, own) && storeInto(own, scope);
    std::string stored = storeInto(shared, scope) ? shared : "";
    if (stored.empty() && (ownStored || storeInto(own, scope))) {
        stored = own;
        if (std::exchange(keptInsteadTold_, own) != own) {
            reportSkipped(shared, fmt::format("what is won is kept in {} instead", shownName(own)));
        }
    }
    if (stored == shared) keptInsteadTold_.clear();
    keepsProgress_ = !stored.empty();
    if (keepsProgress_) {
        notKeptTold_ = false;
        for (const std::string& copy : copiesTakenIn_) {
            reportTidied(copy, fmt::format("a conflict copy that a synchronising tool made: what it holds is in {} "
                                           "now, so it may be removed",
                                           shownName(stored)));
        }
        copiesTakenIn_.clear();
    } else if (won && !std::exchange(notKeptTold_, true)) {
        notKeptToTell_ = true;
    }
}

}  // namespace engine
