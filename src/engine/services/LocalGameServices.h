// Game services kept in a folder: one file per saved game, and one for achievements and best scores.
// Pointing the folder at a synchronised one carries all of it between machines.
//
// The folder may be shared between the users of one machine too. Where a user's game cannot store into the file that
// all share (another user's file that he may not replace or read, one damaged with no name left for a copy, a link
// that another planted), it stores into a file of that user's own beside it. Achievements are a union and scores a
// maximum, so every game takes in every such file, and the conflict copies that synchronising tools make of them,
// without loss.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/services/GameServices.h"
#include "engine/storage/Files.h"

namespace engine {

class LocalGameServices final : public GameServices {
public:
    /// The highest score that play reaches on each board, by its id. A stored score above it, or any below 0, is none
    /// of the game's: it is named on stderr and left out.
    using MostScores = std::map<std::string, int>;

    LocalGameServices(std::string folder, std::string playerId, MostScores mostScores = {});

    /// The file of progress that every user's game writes.
    static constexpr std::string_view kProgressName = "progress.json";
    /// The file of the user who plays, where the shared one cannot take his wins; where another user holds this
    /// name, his file is named as it with a random number before the ending.
    static std::string ownProgressName();

    void initialise(std::function<void()> ready) override;

    bool isSignedIn() const override { return signedIn_; }
    void signIn(std::function<void(bool succeeded)> answer) override;
    std::optional<std::string> playerId() const override;

    void listSavedGames(OnSavedGames answer) override;
    void findSavedGame(const std::string& uniqueName, std::function<void(std::optional<bool> stored)> answer) override;
    void openSavedGame(const SavedGame& game, OnSavedGames answer) override;
    void createOrOpenSavedGame(const std::string& uniqueName, OnSavedGames answer) override;
    void writeSavedGame(const SavedGame& game, OnSavedGames answer) override;
    bool keepSavedGameAside(const std::string& uniqueName) override;
    bool hasRoomToKeepSavedGame(const std::string& uniqueName) const override;

    void unlockAchievement(const std::string& id) override;
    bool isUnlocked(const std::string& id) const override { return unlocked_.contains(id); }
    void submitScores(const std::vector<std::pair<std::string, int>>& scores) override;
    std::optional<int> bestScore(const std::string& board) const override;
    bool keepsProgress() const override { return keepsProgress_; }

private:
    /// What a file stood as when it was read: a change to what it holds, to what may read it (its mode, owner or
    /// access list) or to what stands at its name makes it read again.
    struct Stamp {
        files::FileIdentity identity;
        std::int64_t changedSeconds = 0;
        std::int64_t changedNanoseconds = 0;
        std::uint64_t placeInode = 0;

        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> stampOf(const std::string& path);

    void answerLater(std::function<void()> answer) const;
    std::string savedGamePath(const std::string& uniqueName) const;
    SavedGamesAnswer readSavedGame(const std::string& uniqueName) const;
    std::string progressPath() const;
    std::string ownProgressPath() const;
    /// The services folder, opened and read once, for one store or for the start: the game's own names in it.
    struct FolderReading {
        files::OpenFolder folder;
        files::Listing listing;
    };
    FolderReading readFolder();
    /// The user's own file: the first of his names that no other user holds.
    std::string chooseOwnPath(const files::Listing& listing) const;
    /// Whether drafts left beside the file wait to be taken in, but for those read already that stand as they did.
    bool draftsWait(const FolderReading& reading, const std::string& path) const;
    /// Takes in what a file of progress holds. How it was read: a failure is named on stderr.
    files::ReadStatus mergeStoredProgress(const std::string& from);
    /// `mergeStoredProgress` for a file that is written again, read again only once it changed since a read that
    /// failed, so that a store neither reads nor names the same failure twice. `asBefore`: it was not read again.
    files::ReadStatus mergeUnlessFailedAsIs(const std::string& from, bool* asBefore = nullptr);
    /// Takes in the other users' files and the conflict copies that changed since they were last taken in, within
    /// `kSideBytes` at one go, going on at the next call from where this one stopped.
    void takeInSideFiles(const files::Listing& listing);
    /// A stored score as play reaches it; nothing, with the reason in `why`, when it is none.
    std::optional<int> usableScore(const std::string& board, const nlohmann::json& score, std::string& why) const;
    /// What a file of progress holds: nothing, named on stderr, where it would be too long for the game to read back.
    std::optional<std::string> progressContent(const std::string& target) const;
    /// Stores into the shared file, or else into the user's own. `won`: a win asked for it.
    /// `reading`: the folder as the start read it, where it has just been read.
    void storeProgress(bool won = true, const FolderReading* reading = nullptr);
    bool storeInto(const std::string& target, files::StoreScope& scope);

    std::string folder_;
    std::string playerId_;
    std::string ownPath_;
    bool signedIn_ = false;
    std::set<std::string> unlocked_;
    std::map<std::string, int> bestScores_;
    MostScores mostScores_;
    /// Stored scores that the game cannot use, by board, as they were written: they stay in the file.
    std::map<std::string, std::string> unusedScores_;
    /// Those already named on stderr.
    std::set<std::string> namedScores_;
    /// False while neither the shared file of progress nor the user's own may be written, or after the last store
    /// failed.
    bool keepsProgress_ = true;
    /// A win that could not be stored was told, and none has been stored since.
    bool notKeptTold_ = false;
    /// The files beside the shared one that were taken in, as they stood then, so that one is read again only once it
    /// changes.
    std::map<std::string, Stamp> sideFiles_;
    /// The name of the side file read last, after which the next call goes on.
    std::string lastSideFile_;
    /// Side files were left for a later store, which was said.
    bool sideFilesLeftTold_ = false;
    /// What the stores took in of the drafts left beside the files of progress.
    files::LeftDrafts leftDrafts_;
    /// That the folder's entries cannot be read was said.
    bool unlistedTold_ = false;
    /// The files written again whose last read failed, as they stood then, with how it failed.
    std::map<std::string, std::pair<Stamp, files::ReadStatus>> failedReads_;
    /// The user's own file that the shared one's wins were last said to go to instead; empty once the shared file took
    /// them again.
    std::string keptInsteadTold_;
    /// Conflict copies taken in, to be named once a store holds what they hold.
    std::set<std::string> copiesTakenIn_;
    /// Answers still on their way hold this weakly, and are dropped once it is gone.
    Ref<RefCounted> alive_ = makeRef<RefCounted>();
};

}  // namespace engine
