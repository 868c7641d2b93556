// Game services kept in a folder: one file per saved game, and one for achievements and best scores.
// Pointing the folder at a synchronised one carries all of it between machines.
//
// The folder may be shared between the users of one machine too. Where a user's game cannot store into the file that
// all share (another user's file that he may not replace or read, one damaged with no name left for a copy, a link
// that another planted), it stores into a file of that user's own beside it. Achievements are a union and scores a
// maximum, so every game takes in every such file, and the conflict copies that synchronising tools make of them,
// without loss. From a file that is not the player's own, or one of his that other users may write into, it takes in
// only the game's own achievements and boards; another user's file that holds more, as what a newer version wrote, it
// never writes over, and stores into the user's own file instead.
//
// The files of progress are read and written beside the frame, on a writer of the services' own (`ServicesWriter`)
// that does one thing at a time, in the order asked: a disk that is slow to flush, or a busy machine, never holds a
// frame for a win. What the game reads of them (what is unlocked, the best scores, whether wins are kept) comes from
// memory at once. Saved games are listed, read and written on the same writer, in order with the stores, so that what
// is read after an upload is what it wrote; each answer comes on the main thread at a later frame. A store and an
// upload never write the same file.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/services/GameServices.h"
#include "engine/services/ServicesWriter.h"
#include "engine/storage/Files.h"

namespace engine {

/// Its public calls are the main thread's; so are the answers that they give, on a later frame.
class LocalGameServices final : public GameServices {
public:
    /// The highest score that play reaches on each board, by its id. A stored score above it, or any below 0, is none
    /// of the game's: it is named on stderr and left out.
    using MostScores = std::map<std::string, int>;
    /// What the game reports: the ids of its achievements, and its boards. From a file of progress that is not the
    /// player's own, or that other users may write into, only these are taken in, and on a board only a score that
    /// play reaches.
    struct Known {
        std::set<std::string> achievements;
        MostScores boards;
    };

    /// Starts the writer, and has it read what is stored, which `initialise` answers once it is read.
    LocalGameServices(std::string folder, std::string playerId, Known known = {});
    /// Waits for what the writer is still to write.
    ~LocalGameServices() override;
    LocalGameServices(const LocalGameServices&) = delete;
    LocalGameServices& operator=(const LocalGameServices&) = delete;

    /// The file of progress that every user's game writes.
    static constexpr std::string_view kProgressName = "progress.json";
    /// The file of the user who plays, where the shared one cannot take his wins; where another user holds this
    /// name, his file is named as it with a random number before the ending.
    static std::string ownProgressName();
    /// Why the services could not store into the folder: it may not be entered or written, or, where it is not made
    /// yet, the nearest folder that stands, in which it would be made, may not. Nothing where they can. A folder that
    /// may be written and entered is enough, though it may not be listed.
    static std::optional<std::string> whyCannotStoreIn(const std::string& folder);
    /// Whether a game that writes the saved game of that name in the folder could, found without trying, as
    /// `mayWriteSavedGame` answers for the services' own folder; before they are started too. Its looks may each be
    /// slow where the folder lies on another machine.
    static SavedGamesAnswer mayWriteSavedGameIn(const std::string& folder, const std::string& uniqueName);

    /// Answered once what is stored has been read, so that nothing read before is taken for all that was won.
    void initialise(std::function<void()> ready) override;

    bool isSignedIn() const override { return signedIn_; }
    void signIn(std::function<void(bool succeeded)> answer) override;
    std::optional<std::string> playerId() const override;

    void listSavedGames(OnSavedGames answer) override;
    void findSavedGame(const std::string& uniqueName, OnFound answer) override;
    void openSavedGame(const SavedGame& game, OnSavedGames answer) override;
    void createOrOpenSavedGame(const std::string& uniqueName, OnSavedGames answer) override;
    void writeSavedGame(const SavedGame& game, OnSavedGames answer) override;
    void mayWriteSavedGame(const std::string& uniqueName, OnSavedGames answer) override;
    void keepSavedGameAside(const std::string& uniqueName, OnSavedGames answer) override;
    void hasRoomToKeepSavedGame(const std::string& uniqueName, std::function<void(bool room)> answer) override;

    void whyCannotStore(std::function<void(const std::optional<std::string>& why)> answer) override;

    void unlockAchievement(const std::string& id) override;
    bool isUnlocked(const std::string& id) const override;
    void submitScores(const std::vector<std::pair<std::string, int>>& scores) override;
    std::optional<int> bestScore(const std::string& board) const override;
    bool keepsProgress() const override { return keepsProgress_; }

    /// Waits until the writer has done all that was asked of it so far; what it has to tell comes on the next frame.
    void finishWriting() const override;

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
    /// The stamp of a file as it stands in the folder that holds it, or at its path where no folder is given.
    static std::optional<Stamp> stampOf(const files::FileToRead& file);

    /// On the main thread: calls `answer` on a later frame, unless the services are gone by then.
    void answerLater(std::function<void()> answer) const;
    /// On the writer: keeps what a job answers, for the main thread to give at its next look.
    void keepAnswer(std::function<void()> answer);
    /// On the main thread: has `work` done on the writer, after all that was asked before it, and gives its answer on
    /// the main thread.
    void giveSavedGames(std::function<SavedGamesAnswer()> work, OnSavedGames answer);
    /// On the writer, the first job that the constructor gives it: the stored files read, and held drafts stored.
    void start();
    /// On the main thread: gives the writer a job, or, where no thread could be had, does it now.
    void give(std::function<void()> job);
    /// On the main thread: asks for a store; one that waits already takes this one's wins too.
    void askToStore();
    /// On the main thread: tells the game what the writer did, frame after frame while it is at work.
    void watch();
    void tell();
    /// On the writer: shows the game what the files held, with what it won since the writer last took its wins.
    void publish();
    /// On the writer: the best score that it holds.
    std::optional<int> storedBest(const std::string& board) const;
    /// On either thread: the folder's name is set once, as the services are made.
    std::string savedGamePath(const std::string& uniqueName) const;
    /// On the writer.
    SavedGamesAnswer readSavedGame(const std::string& uniqueName) const;
    // What follows, to `storeInto`, reads, merges and stores the files of progress, on the writer, in the jobs of the
    // start and of the stores.
    std::string progressPath() const;
    std::string ownProgressPath() const;
    /// The services folder, opened and read once, for one store or for the start: the game's own names in it, and
    /// the drafts beside the files that a store writes.
    struct FolderReading {
        files::OpenFolder folder;
        files::Listing listing;
    };
    FolderReading readFolder();
    /// The user's own file: the first of his names that no other user holds.
    std::string chooseOwnPath(const FolderReading& reading) const;
    /// Whether drafts left beside the file wait to be taken in, but for those read already that stand as they did.
    bool draftsWait(const FolderReading& reading, const std::string& path) const;
    /// Takes in what a file of progress holds: all of it from one of the player's own, from another's, or one that
    /// others may write into, only what the game knows, as the file that was read says whose it is. How it was read: a
    /// failure, as a file of another form, is named on stderr and nothing of it is taken in. `passedByTheirs`: the
    /// file is another user's, and it holds what was passed by, which a file written in its place would lose.
    files::ReadStatus mergeStoredProgress(const files::FileToRead& from, bool* passedByTheirs = nullptr);
    /// `mergeStoredProgress` for a file that is written again, read again only once it changed since a read that
    /// failed, so that a store neither reads nor names the same failure twice. `asBefore`: it was not read again.
    files::ReadStatus mergeUnlessFailedAsIs(const files::FileToRead& from, bool* asBefore = nullptr,
                                            bool* passedByTheirs = nullptr);
    /// Takes in the other users' files and the conflict copies that changed since they were last taken in, each read
    /// by its name in the folder as `reading` opened it, within what `scope` lets the store read, going on at the next
    /// call from where this one stopped.
    void takeInSideFiles(const FolderReading& reading, files::StoreScope& scope);
    /// A stored score as play reaches it; nothing, with the reason in `why`, when it is none.
    std::optional<int> usableScore(const std::string& board, const nlohmann::json& score, std::string& why) const;
    /// What a file of progress holds: nothing, named on stderr once a run, where it would be too long for the game to
    /// read back.
    std::optional<std::string> progressContent(const std::string& target);
    /// Stores into the shared file, or else into the user's own. `won`: a win asked for it.
    /// `reading`: the folder as the start read it, where it has just been read.
    void storeProgress(bool won = true, const FolderReading* reading = nullptr);
    bool storeInto(const std::string& target, files::StoreScope& scope);

    std::string folder_;
    std::string playerId_;
    bool signedIn_ = false;
    Known known_;

    // What the main thread and the writer share, guarded by `lock_`, which is held only while memory is looked at
    // or changed, never across a read, write or flush.
    mutable std::mutex lock_;
    /// What the game sees as unlocked and best: what the writer holds, and what was won since it last took the wins.
    std::set<std::string> seenUnlocked_;
    std::map<std::string, int> seenScores_;
    /// Won, and not yet taken by the writer.
    std::set<std::string> wonUnlocked_;
    std::map<std::string, int> wonScores_;
    /// A store waits among the jobs, not yet begun: it takes later wins too.
    bool storeWaiting_ = false;

    // Set by the writer and told by the main thread, each on its own, without the lock.
    std::atomic<bool> started_ = false;
    std::atomic<bool> notKeptToTell_ = false;

    // The main thread's.
    std::vector<std::function<void()>> readyWaiting_;
    bool watching_ = false;

    // The writer's: the files as it read them, and what it told of them.
    std::string ownPath_;
    /// The next start finds the user's own file again: it has the name that is his, or the folder lists its files.
    bool ownFoundAgain_ = true;
    std::set<std::string> unlocked_;
    std::map<std::string, int> bestScores_;
    /// Stored scores of the player's own files that the game cannot use, by board, as they were written: they stay in
    /// the file.
    std::map<std::string, std::string> unusedScores_;
    /// Those already named on stderr.
    std::set<std::string> namedScores_;
    /// What another user's file held that the game does not know, or cannot use, was named: once a run, for all.
    bool passedByTold_ = false;
    /// A store that would have been too long to read back was named.
    bool tooLongTold_ = false;
    /// The files that the player may not replace, as another user's where only its owner may move it, which was
    /// named.
    std::set<std::string> cannotReplaceTold_;
    /// Another user's file that holds more than the game takes in was written over, as the player's own file could not
    /// be found again, which was named.
    bool writtenOverTold_ = false;
    /// False while neither the shared file of progress nor the user's own may be written, or after the last store
    /// failed. The main thread reads it.
    std::atomic<bool> keepsProgress_ = true;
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
    /// Last, so that its thread starts once the fields that the jobs use are made, and ends, with every job given done,
    /// before any of them goes.
    ServicesWriter writer_;
};

}  // namespace engine
