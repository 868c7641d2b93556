// What a game asks of game services: a signed-in player, saved games kept off the device, achievements and boards.
// `LocalGameServices` is the one real provider. Every answer comes on a later frame, and never after the provider ends.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/storage/ByteArray.h"

namespace engine {

struct SavedGame {
    std::string uniqueName;
    /// What it holds, once it is opened or created. A list leaves it out, so that listing costs no more than the names.
    std::optional<Bytes> data{};
    /// It holds something. A list says so without reading it.
    bool hasData = false;
    /// What it holds is no game, and was not handed over, as a file longer than any game: it is damaged.
    bool damaged = false;
};

struct SavedGamesAnswer {
    /// `InUse`: the services' storage lies in a data folder that another game is using, and nothing may be written
    /// there meanwhile. `Refused`:
    /// a link that another user may have made stands at the game's name, and the game neither follows nor replaces it.
    /// `NotOwn`: another user's game stands at the name, and the system lets only him replace it.
    enum class Status { Ok, Error, Failed, NotFound, InUse, Refused, NotOwn };

    Status status = Status::Ok;
    std::vector<SavedGame> games{};
    std::string error{};  ///< For `Error`, `Refused` and `NotOwn`.
    /// For a list that stopped at its bound: how many games it does not name, the last by name.
    std::size_t leftOut = 0;

    bool ok() const { return status == Status::Ok; }
};

/// What `findSavedGame` finds at a game's name.
struct FoundSavedGame {
    /// Whether a game of that name is stored; nothing when that cannot be told.
    std::optional<bool> stored{};
    /// The stored game as it was read, where no copy of it could be kept aside, since every name for one is taken: a
    /// write may then go over it only where it holds a game. Nothing where a copy could be kept, where nothing is
    /// stored, or where it could not be read.
    std::optional<SavedGame> withNoRoomToKeep{};
};

class GameServices {
public:
    using OnSavedGames = std::function<void(const SavedGamesAnswer&)>;
    using OnFound = std::function<void(const FoundSavedGame&)>;

    virtual ~GameServices() = default;

    /// `ready` comes once what the provider answers of achievements and scores is all that it stored.
    virtual void initialise(std::function<void()> ready) = 0;
    virtual bool supportsSavedGames() const { return true; }
    virtual bool supportsAchievements() const { return true; }
    virtual bool supportsLeaderboards() const { return true; }

    virtual bool isSignedIn() const = 0;
    virtual void signIn(std::function<void(bool succeeded)> answer) = 0;
    /// Nothing while no player is signed in.
    virtual std::optional<std::string> playerId() const = 0;

    /// Names every game, with whether it holds something, and reads none: a game is read only when it is opened.
    virtual void listSavedGames(OnSavedGames answer) = 0;
    /// Whether a game of that name is stored, found by the name alone, as it is also where the storage may be written
    /// but not listed, and, where no copy of it could be kept aside, what it holds.
    virtual void findSavedGame(const std::string& uniqueName, OnFound answer) = 0;
    virtual void openSavedGame(const SavedGame& game, OnSavedGames answer) = 0;
    /// Answers with the game of that name, which has no data when it is new, to be written over.
    virtual void createOrOpenSavedGame(const std::string& uniqueName, OnSavedGames answer) = 0;
    virtual void writeSavedGame(const SavedGame& game, OnSavedGames answer) = 0;
    /// How a write of the game of that name would end, where that can be told without writing: as `writeSavedGame`
    /// would answer, with the reason, where it could not be done, or `Failed` where what stands at the name cannot be
    /// opened to be written over; `Ok` where it may be. The storage may be slow to answer, so this is answered as the
    /// rest is, in order with what else is asked of the saved games.
    virtual void mayWriteSavedGame(const std::string& uniqueName, OnSavedGames answer) = 0;
    /// Moves the stored game of that name aside, as one that held no game that could be read, so that the next write
    /// does not replace it, in order with what else is asked of the saved games. `Failed` where it could not be kept:
    /// then it must not be written over.
    virtual void keepSavedGameAside(const std::string& uniqueName, OnSavedGames answer) = 0;
    /// Whether `keepSavedGameAside` would find a place for one more copy of that game, answered as
    /// `mayWriteSavedGame` is.
    virtual void hasRoomToKeepSavedGame(const std::string& uniqueName, std::function<void(bool room)> answer) = 0;

    /// Why nothing won could be stored in the storage, as where another game is running on it or the system lets the
    /// game make no file there; nothing where it could. Answered as `mayWriteSavedGame` is.
    virtual void whyCannotStore(std::function<void(const std::optional<std::string>& why)> answer) = 0;

    /// Repeats are harmless. A win is seen at once; storing it may take longer, and never holds a frame.
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual bool isUnlocked(const std::string& id) const = 0;
    /// Each board keeps the player's best. Scores go together, as the local services write them all to one file.
    virtual void submitScores(const std::vector<std::pair<std::string, int>>& scores) = 0;
    void submitScore(const std::string& board, int score) { submitScores({{board, score}}); }
    virtual std::optional<int> bestScore(const std::string& board) const = 0;
    /// False when achievements and best scores won now last only until the game closes: the services cannot store them,
    /// as the last store that ended found.
    virtual bool keepsProgress() const { return true; }
    /// Waits until what was asked so far is done, for a run on a virtual clock, whose frames take no time of their own,
    /// so that each answer comes on the same frame in every run. A provider that does each thing at once has nothing
    /// to wait for.
    virtual void finishWriting() const {}
    /// Sent when a win could not be stored, the first since one that was or since the start, so that the player
    /// hears of it when it comes rather than when he next opens a view.
    Signal<> progressNotKept;

    /// The services' views are drawn by whoever listens to the two signals.
    void showAchievements() { achievementsViewRequested.emit(); }
    void showLeaderboard(const std::string& board) { leaderboardViewRequested.emit(board); }
    Signal<> achievementsViewRequested;
    Signal<const std::string&> leaderboardViewRequested;
};

}  // namespace engine
