// The one save kept by the game services, and the sign-in that gives the player an id.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameServices;
struct SavedGame;
struct SavedGamesAnswer;
}  // namespace engine

class Save;

class GameServicesSignIn {
public:
    inline static bool signedIn = false;
    /// Empty until the first sign-in, and kept after a failed one.
    inline static std::string playerID;

    /// Takes the player at once when one is signed in; otherwise asks, and the answer comes on a later frame.
    void TrySignIn() const;
};

/// One upload and one download may be under way at a time. A downloaded save is sent with `SAVE_LOADED`, and every
/// outcome to tell the player, success included, with `CLOUDSAVE_ERROR`.
class CloudSave {
public:
    /// Starts an upload. False, without a message, when it cannot start or the game was never played.
    bool Save(const Ref<::Save>& save);
    /// Starts a download, which writes no local slot.
    void Load();
    /// What an upload would meet in the cloud.
    struct Stored {
        /// Whether the cloud holds a save, which an upload would replace; nothing where that cannot be told.
        std::optional<bool> replacing{};
        /// Where the upload could not be done, the key of what the player reads of why, which is named on stderr too:
        /// as where the services may not write their folder, whichever save it were, or for what the cloud holds, as
        /// a damaged save of which no copy can be kept aside.
        std::optional<std::string> whyNoUpload{};
    };
    /// Answers on a later frame what an upload would meet, once the services have looked, which they do beside the
    /// frames; at once, with nothing stored, where there are no cloud saves.
    void FindStored(std::function<void(const Stored&)> answer);
    /// An upload was begun and has not yet ended: the services are given its steps one after another, each once the
    /// last is answered.
    bool Uploading() const { return inProcessSave; }

    /// What the player reads of an outcome sent with `CLOUDSAVE_ERROR`: what happened and what to do, in the player's
    /// language. The outcome itself names the failing step for a bug report, and stderr the file and why.
    static std::string Explain(const std::string& outcome);
    /// The outcome sent with `CLOUDSAVE_ERROR` is that of an upload that is done.
    static bool Uploaded(const std::string& outcome);
    /// How a transfer ended. Each sends its own text, which names the failing step for a bug report. `ListedShort`
    /// ends nothing: a download goes on by the cloud save's name past a list that stopped at its bound.
    enum class Outcome {
        Uploaded,
        NotCopied,
        NotOpenedToWrite,
        NotKeptAside,
        InUse,
        NotFollowed,
        NotWritten,
        NotListed,
        ListedShort,
        NotRead,
        LoadNotFollowed,
        OpenFailed,
        NotFound,
        Damaged,
        DamagedNoRoom,
        DamagedNotOwn,
        DamagedClosed,
    };

private:
    bool IsSupported();
    void OnCreated(const engine::SavedGamesAnswer& answer, const ::Save& save);
    void Write(const engine::SavedGame& game);
    void OnListed(const engine::SavedGamesAnswer& answer);
    void OnOpened(const engine::SavedGamesAnswer& answer);
    void EndUpload(Outcome outcome, const std::string& reason = "");

    bool supported = false;
    bool inProcessSave = false;
    bool inProcessLoad = false;
};

/// Where the game services keep their files: in the data folder, unless the configuration names a folder elsewhere.
std::string ServicesFolder();
/// What the game services still keep where no game is saved in the data folder, since another game uses it or the game
/// may not write there: nothing where their folder lies in it or may not be written, else what is won, and the cloud
/// save too where an upload may replace what stands at its name (not another user's that only he may replace, a link
/// that another planted, or a folder).
enum class KeptWithoutDataFolder { Nothing, Progress, ProgressAndCloudSave };
/// Has the services look at their folder, on their own time, by the tests that they make before they store and
/// before an upload is asked for, keeps the answer and sends `SERVICES_KEPT_FOUND`, on a later frame; at once with
/// `Nothing` where there are no services.
void FindServicesKeptWithoutDataFolder();
/// What the last `FindServicesKeptWithoutDataFolder` found, which the title tells without looking again at a folder
/// that may be slow to answer; nothing before it answered.
std::optional<KeptWithoutDataFolder> ServicesKeptWithoutDataFolder();

/// Starts the game services and keeps them, with the sign-in and the cloud save, in `Game` for as long as it lives.
/// The application owns one from the title menu on. Where no game is saved in the data folder, it has them find what
/// they still keep.
class GameServicesSession {
public:
    /// With the local services of the configuration, or none in the edition that has none.
    GameServicesSession();
    explicit GameServicesSession(std::unique_ptr<engine::GameServices> provider);
    ~GameServicesSession();
    GameServicesSession(const GameServicesSession&) = delete;
    GameServicesSession& operator=(const GameServicesSession&) = delete;

private:
    GameServicesSignIn signIn;
    CloudSave cloudSave;
    std::unique_ptr<engine::GameServices> services;
    /// Tells in flight a win that the services could not store.
    Subscription notKept;
};
