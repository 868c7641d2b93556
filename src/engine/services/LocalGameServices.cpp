#include "engine/services/LocalGameServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Faults.h"
#include "engine/platform/Later.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/OutsideFile.h"

namespace engine {
namespace {

using Status = SavedGamesAnswer::Status;

constexpr std::string_view kSavedGameEnding = ".savedgame";
constexpr const char* kProgressFile = "/progress.json";

}  // namespace

LocalGameServices::LocalGameServices(std::string folder, std::string playerId, MostScores mostScores)
    : folder_(std::move(folder)), playerId_(std::move(playerId)), mostScores_(std::move(mostScores)) {
    // A damaged file is kept aside at the first store, unless it cannot be: then nothing won is stored, which the
    // views say at once.
    const files::ReadStatus stored = mergeStoredProgress(progressPath());
    const std::optional<std::string> noCopy =
        stored == files::ReadStatus::Failed ? files::whyCannotKeep(progressPath()) : std::nullopt;
    if (noCopy) {
        reportSkipped(progressPath(), fmt::format("it is damaged and cannot be kept aside ({}), so what is won now "
                                                  "lasts only until the game closes",
                                                  *noCopy));
    }
    keepsProgress_ = !files::leftAlone(stored) && !noCopy;
    // What a store of this game's that was stopped left in its drafts may be another game's, so the file takes it in
    // at once.
    if (keepsProgress_ && !files::draftsLeft(progressPath()).empty()) storeProgress();
}

void LocalGameServices::answerLater(std::function<void()> answer) const {
    later([alive = WeakRef<RefCounted>(alive_), answer = std::move(answer)] {
        if (alive) answer();
    });
}

void LocalGameServices::initialise(std::function<void()> ready) {
    answerLater(std::move(ready));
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
    return folder_ + "/" + uniqueName + std::string(kSavedGameEnding);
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
    return {.status = Status::Error, .error = whyNot};
}

void LocalGameServices::listSavedGames(OnSavedGames answer) {
    answerLater([this, answer = std::move(answer)] {
        // A folder that stands but cannot be listed, as one of another user's, is told: an empty list would say
        // that no game was ever stored there.
        std::error_code error;
        const std::filesystem::directory_iterator listing(folder_, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            const std::string reason = "cannot be listed: " + error.message();
            reportSkipped(folder_, reason);
            return answer({.status = Status::Error, .error = reason});
        }
        // Whatever stands at a game's name, a folder, a pipe or a file far too long, is told by the open of that one
        // game alone: a neighbour neither costs the list its contents nor stops it.
        SavedGamesAnswer all;
        for (const std::string& name : files::list(folder_)) {
            if (!name.ends_with(kSavedGameEnding) || name.size() == kSavedGameEnding.size()) continue;
            all.games.push_back({.uniqueName = name.substr(0, name.size() - kSavedGameEnding.size()), .hasData = true});
        }
        answer(all);
    });
}

void LocalGameServices::findSavedGame(const std::string& uniqueName,
                                      std::function<void(std::optional<bool> stored)> answer) {
    answerLater([this, uniqueName, answer = std::move(answer)] {
        // Whatever stands at its name counts, as in a list; a folder that may not be entered tells nothing.
        std::error_code error;
        const auto kind = std::filesystem::symlink_status(savedGamePath(uniqueName), error).type();
        if (kind == std::filesystem::file_type::not_found) return answer(false);
        answer(error ? std::nullopt : std::optional(true));
    });
}

void LocalGameServices::openSavedGame(const SavedGame& game, OnSavedGames answer) {
    answerLater([this, name = game.uniqueName, answer = std::move(answer)] { answer(readSavedGame(name)); });
}

void LocalGameServices::createOrOpenSavedGame(const std::string& uniqueName, OnSavedGames answer) {
    answerLater([this, uniqueName, answer = std::move(answer)] {
        // Told before anything is read, so that a damaged game is not taken for one that cannot be kept aside.
        if (files::heldByAnotherGame(savedGamePath(uniqueName))) {
            return answer({.status = Status::InUse, .error = "another game is running on the data folder"});
        }
        const SavedGamesAnswer stored = readSavedGame(uniqueName);
        answer(stored.status == Status::NotFound ? SavedGamesAnswer{.games = {{uniqueName}}} : stored);
    });
}

void LocalGameServices::writeSavedGame(const SavedGame& game, OnSavedGames answer) {
    answerLater([this, game, answer = std::move(answer)] {
        const bool written = game.data && files::writeShared(savedGamePath(game.uniqueName), toContent(*game.data));
        answer(written ? SavedGamesAnswer{} : SavedGamesAnswer{.status = Status::Error, .error = "cannot be written"});
    });
}

bool LocalGameServices::keepSavedGameAside(const std::string& uniqueName) {
    return files::keepDamaged(savedGamePath(uniqueName));
}

bool LocalGameServices::hasRoomToKeepSavedGame(const std::string& uniqueName) const {
    return files::hasRoomToKeep(savedGamePath(uniqueName));
}

// Achievements and scores

void LocalGameServices::unlockAchievement(const std::string& id) {
    if (unlocked_.insert(id).second) storeProgress();
}

void LocalGameServices::submitScores(const std::vector<std::pair<std::string, int>>& scores) {
    bool better = false;
    for (const auto& [board, score] : scores) {
        if (bestScore(board) >= score) continue;
        bestScores_[board] = score;
        better = true;
    }
    if (better) storeProgress();
}

std::optional<int> LocalGameServices::bestScore(const std::string& board) const {
    const auto found = bestScores_.find(board);
    return found == bestScores_.end() ? std::nullopt : std::optional(found->second);
}

std::string LocalGameServices::progressPath() const {
    return folder_ + kProgressFile;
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
    const auto most = mostScores_.find(board);
    if (most != mostScores_.end() && (value < 0 || value > most->second)) {
        why = fmt::format("its {} score of {} is left out: play scores 0 to {}", board, score.dump(), most->second);
        return std::nullopt;
    }
    if (value < 0 || value > INT32_MAX) {
        why = fmt::format("a score of {} is left out: a score is 0 to {}", score.dump(), INT32_MAX);
        return std::nullopt;
    }
    return static_cast<int>(value);
}

files::ReadStatus LocalGameServices::mergeStoredProgress(const std::string& from) {
    return takeJsonFile(from, limits::kConfig, [&](const nlohmann::json& stored) {
        unlocked_.merge(stored.at("achievements").get<std::set<std::string>>());
        for (const auto& [board, score] : stored.at("scores").items()) {
            std::string why;
            if (const std::optional<int> usable = usableScore(board, score, why)) {
                if (bestScore(board) < *usable) bestScores_[board] = *usable;
                continue;
            }
            // Kept in the file as it stands, as a board that this game does not know is, and named once a run.
            unusedScores_[board] = score.dump();
            if (namedScores_.insert(board + "\n" + score.dump()).second) reportSkipped(from, why);
        }
    });
}

std::string LocalGameServices::progressContent() const {
    nlohmann::json scores(bestScores_);
    for (const auto& [board, stood] : unusedScores_) {
        if (!scores.contains(board)) scores[board] = nlohmann::json::parse(stood);
    }
    return nlohmann::json{{"achievements", unlocked_}, {"scores", scores}}.dump(2) + "\n";
}

void LocalGameServices::storeProgress() {
    // Another machine may add to a shared folder at any time, so the file is taken in again as it is replaced.
    keepsProgress_ = files::writeMerged(progressPath(), [this](const std::string& from) -> std::optional<std::string> {
        const files::ReadStatus found = mergeStoredProgress(from);
        // A file that the game may not read may still hold the player's progress, so it is left as it is. One that
        // held none is kept aside, and a fresh one holds what is won. A draft of this game's that it cannot read is a
        // write that was stopped, and goes once the file is written.
        if (from == progressPath() && files::leftAlone(found)) return std::nullopt;
        if (from == progressPath() && found == files::ReadStatus::Failed && !files::keepDamaged(from)) {
            return std::nullopt;
        }
        return progressContent();
    });
}

}  // namespace engine
