// Game services kept in a folder: one file per saved game, and one for achievements and best scores.
// Pointing the folder at a synchronised one carries all of it between machines.
#pragma once

#include <map>
#include <set>

#include "engine/core/Ref.h"
#include "engine/services/GameServices.h"
#include "engine/storage/Files.h"

namespace engine {

class LocalGameServices final : public GameServices {
public:
    LocalGameServices(std::string folder, std::string playerId);

    void initialise(std::function<void()> ready) override;

    bool isSignedIn() const override { return signedIn_; }
    void signIn(std::function<void(bool succeeded)> answer) override;
    std::optional<std::string> playerId() const override;

    void listSavedGames(OnSavedGames answer) override;
    void openSavedGame(const SavedGame& game, OnSavedGames answer) override;
    void createOrOpenSavedGame(const std::string& uniqueName, OnSavedGames answer) override;
    void writeSavedGame(const SavedGame& game, OnSavedGames answer) override;
    bool keepSavedGameAside(const std::string& uniqueName) override;

    void unlockAchievement(const std::string& id) override;
    bool isUnlocked(const std::string& id) const override { return unlocked_.contains(id); }
    void submitScores(const std::vector<std::pair<std::string, int>>& scores) override;
    std::optional<int> bestScore(const std::string& board) const override;

private:
    void answerLater(std::function<void()> answer) const;
    std::string savedGamePath(const std::string& uniqueName) const;
    SavedGamesAnswer readSavedGame(const std::string& uniqueName) const;
    /// How the stored progress was read: a failure is named on stderr.
    files::ReadStatus mergeStoredProgress();
    void storeProgress();

    std::string folder_;
    std::string playerId_;
    bool signedIn_ = false;
    std::set<std::string> unlocked_;
    std::map<std::string, int> bestScores_;
    /// Answers still on their way hold this weakly, and are dropped once it is gone.
    Ref<RefCounted> alive_ = makeRef<RefCounted>();
};

}  // namespace engine
