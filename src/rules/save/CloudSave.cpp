#include "rules/save/CloudSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/services/Config.h"
#include "engine/services/LocalGameServices.h"
#include "engine/storage/Files.h"
#include "engine/storage/OutsideFile.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"

using engine::SavedGame;
using engine::SavedGamesAnswer;

namespace {

constexpr const char* kCloudGameName = "Vorthane0";

std::optional<KeptWithoutDataFolder> keptWithoutDataFolder;

using Outcome = CloudSave::Outcome;

struct OutcomeRow {
    Outcome outcome;
    std::string_view sent;  ///< The services' reason follows some.
    const char* told;       ///< The key of what the player reads.
    std::string_view said;  ///< What stderr says happened, before the services' reason where they gave one.
};

// The numbers tell a bug report which step failed.
// clang-format off
//                              sent with CLOUDSAVE_ERROR       told to the player              said on stderr
constexpr OutcomeRow kOutcomes[] = {
    {Outcome::Uploaded,         "CLOUD SAVE SUCCESS",           "CloudSaveDone",                ""},
    {Outcome::NotCopied,        "SAVE COPY ERROR",              "CloudSaveNotCopied",           "nothing was uploaded, as the save could not be copied for it"},
    {Outcome::NotOpenedToWrite, "CLOUD SAVE ERROR: 78 ",        "CloudSaveNotOpened",           "nothing was uploaded, as it could not be opened to be written"},
    {Outcome::NotKeptAside,     "CLOUD SAVE ERROR: 79",         "CloudSaveCopiesFull",          "nothing was uploaded, as it is damaged and no copy of it could be kept"},
    {Outcome::InUse,            "CLOUD SAVE ERROR: 80: ",       "CloudSaveInUse",               "nothing was uploaded"},
    {Outcome::NotFollowed,      "CLOUD SAVE ERROR: 81: ",       "CloudSaveLinkRefused",         "nothing was uploaded"},
    {Outcome::NotWritten,       "CLOUD SAVE ERROR: 67 ",        "CloudSaveNotWritten",          "nothing was uploaded, as it could not be written"},
    {Outcome::NotListed,        "CLOUD SAVE ERROR: 45 ",        "CloudLoadNotListed",           "nothing was loaded, as the saved games could not be listed"},
    {Outcome::ListedShort,      "CLOUD SAVE LIST CUT SHORT: ",  "CloudLoadListedShort",         ""},
    {Outcome::NotRead,          "CLOUD SAVE ERROR: 47: ",       "CloudLoadNotRead",             "nothing was loaded, as it could not be read"},
    {Outcome::LoadNotFollowed,  "CLOUD SAVE ERROR: 82: ",       "CloudLoadLinkRefused",         "nothing was loaded"},
    {Outcome::OpenFailed,       "CLOUD SAVE ERROR: 51",         "CloudLoadNotRead",             "nothing was loaded, as it could not be opened"},
    {Outcome::NotFound,         "CLOUD SAVE NOT FOUND",         "CloudLoadNotFound",            "nothing was loaded, as there is none"},
    {Outcome::Damaged,          "CLOUD SAVE OPEN ERROR",        "CloudLoadDamaged",             "nothing was loaded, as it is damaged; the next upload keeps a copy of it"},
    {Outcome::DamagedNoRoom,    "CLOUD SAVE OPEN ERROR: 79: ",  "CloudLoadDamagedNoRoom",       "nothing was loaded, as it is damaged, and no upload can be made"},
    {Outcome::DamagedNotOwn,    "CLOUD SAVE OPEN ERROR: 83: ",  "CloudLoadDamagedNotOwn",       "nothing was loaded, as it is damaged, and no upload can be made"},
    {Outcome::DamagedClosed,    "CLOUD SAVE OPEN ERROR: 84: ",  "CloudLoadDamagedFolderClosed", "nothing was loaded, as it is damaged, and no upload can be made"},
};
// clang-format on

/// The player reads the outcome in words, and so does stderr, where a bug report finds the failing step. The outcome
/// goes out as its step's text followed by the services' reason; stderr says what happened, then ": " and the reason
/// where there is one.
void Tell(Outcome outcome, const std::string& reason = "") {
    const auto row = std::ranges::find(kOutcomes, outcome, &OutcomeRow::outcome);
    // A folder that holds more games than a list names is named on stderr as it is read.
    if (outcome != Outcome::Uploaded && outcome != Outcome::ListedShort) {
        reportSkipped("the cloud save",
                      reason.empty() ? std::string(row->said) : fmt::format("{}: {}", row->said, reason));
    }
    bus.emit(Events::CLOUDSAVE_ERROR, std::string(row->sent) + reason);
}

bool IsTheCloudGame(const SavedGame& game) {
    return game.uniqueName == kCloudGameName && game.hasData;
}

bool HoldsNoGame(const SavedGame& game) {
    return game.damaged || (game.data && !::Save::ReadsWhole(*game.data));
}

/// Sends a cloud save that reads whole. Half a game is not offered: the player would take it for the whole.
bool Offer(const engine::Bytes& stream) {
    std::optional<::Save::Decoded> decoded;
    const std::optional<std::string> failure = engine::failureOf([&] { decoded = ::Save::GetSaveFromBytes(stream); });
    const std::string refusal = failure ? *failure : decoded->damage;
    if (!refusal.empty()) {
        reportSkipped("the cloud save", refusal);
        return false;
    }
    return guarded("taking the cloud save", [&] { bus.emit(Events::SAVE_LOADED, decoded->save); });
}

/// The next upload keeps a damaged cloud save aside, which it cannot where the game may not write in its folder or
/// move it, as another user's where only its owner may, nor once every name for a copy is taken. The services look
/// on their own time, and it is told on a later frame.
void TellDamaged(const SavedGame& game) {
    Game::GameService->mayWriteSavedGame(game.uniqueName, [name = game.uniqueName](const SavedGamesAnswer& upload) {
        if (upload.status == SavedGamesAnswer::Status::NotOwn) return Tell(Outcome::DamagedNotOwn, upload.error);
        if (upload.status == SavedGamesAnswer::Status::Error) return Tell(Outcome::DamagedClosed, upload.error);
        Game::GameService->hasRoomToKeepSavedGame(name, [](bool room) {
            if (room) return Tell(Outcome::Damaged);
            Tell(Outcome::DamagedNoRoom, "every name for a copy of it is taken");
        });
    });
}

/// Where no upload could be done, whichever save it were, as where the services may not write their folder, the key
/// of what the player reads of why, which is named on stderr too; nothing where it may be done.
std::optional<std::string> WhyNoUploadOf(const SavedGamesAnswer& would) {
    if (would.ok()) return std::nullopt;
    reportSkipped("the cloud save", "no upload can be made: " + would.error);
    switch (would.status) {
        case SavedGamesAnswer::Status::InUse: return "CloudSaveInUse";
        case SavedGamesAnswer::Status::Refused: return "CloudSaveLinkRefused";
        case SavedGamesAnswer::Status::NotOwn: return "CloudSaveNotOwn";
        case SavedGamesAnswer::Status::Failed: return "CloudSaveNotOpened";
        default: return "CloudSaveFolderClosed";
    }
}

void TakeCurrentPlayer() {
    if (const auto id = Game::GameService->playerId()) {
        GameServicesSignIn::playerID = *id;
        GameServicesSignIn::signedIn = true;
    }
}

std::unique_ptr<engine::GameServices> ConfiguredServices() {
    if (Main::isZQversion) return nullptr;
    const engine::Config& config = engine::config();
    engine::LocalGameServices::Known known;
    for (const Achievement* achievement : Achievement::all) known.achievements.insert(achievement->_typeName);
    for (const Leaderboard* board : Leaderboard::all) known.boards[board->_typeName] = board->most;
    return std::make_unique<engine::LocalGameServices>(ServicesFolder(), config.playerId, std::move(known));
}

}  // namespace

std::string ServicesFolder() {
    return engine::files::dataPath(engine::config().servicesFolder);
}

void FindServicesKeptWithoutDataFolder() {
    using Kept = KeptWithoutDataFolder;
    const auto found = [](Kept kept) {
        keptWithoutDataFolder = kept;
        bus.emit(Events::SERVICES_KEPT_FOUND);
    };
    if (!Game::GameService) return found(Kept::Nothing);
    Game::GameService->whyCannotStore([found](const std::optional<std::string>& why) {
        if (why) return found(Kept::Nothing);
        Game::GameService->mayWriteSavedGame(kCloudGameName, [found](const SavedGamesAnswer& upload) {
            found(upload.ok() ? Kept::ProgressAndCloudSave : Kept::Progress);
        });
    });
}

std::optional<KeptWithoutDataFolder> ServicesKeptWithoutDataFolder() {
    return keptWithoutDataFolder;
}

void GameServicesSignIn::TrySignIn() const {
    if (!Game::GameServiceReady || Main::isZQversion) return;
    if (Game::GameService->isSignedIn()) return TakeCurrentPlayer();
    Game::GameService->signIn([](bool succeeded) {
        if (succeeded) return TakeCurrentPlayer();
        signedIn = false;
    });
}

bool CloudSave::IsSupported() {
    supported = supported || (Game::GameServiceReady && Game::GameService->supportsSavedGames());
    return supported;
}

bool CloudSave::Save(const Ref<::Save>& save) {
    if (!IsSupported() || inProcessSave || !save->IsUsed() || save->_damaged) return false;
    inProcessSave = true;
    Game::GameService->createOrOpenSavedGame(
        kCloudGameName, [this, save](const SavedGamesAnswer& answer) { OnCreated(answer, *save); });
    return true;
}

void CloudSave::OnCreated(const SavedGamesAnswer& answer, const ::Save& save) {
    if (answer.status == SavedGamesAnswer::Status::InUse) return EndUpload(Outcome::InUse, answer.error);
    if (answer.status == SavedGamesAnswer::Status::Refused) return EndUpload(Outcome::NotFollowed, answer.error);
    if (!answer.ok()) return EndUpload(Outcome::NotOpenedToWrite, answer.error);
    std::optional<engine::Bytes> stream = ::Save::CreateByteSave(save);
    if (!stream || answer.games.empty()) return EndUpload(Outcome::NotCopied);

    const SavedGame& stored = answer.games.front();
    SavedGame game{stored.uniqueName, std::move(stream)};
    if (!HoldsNoGame(stored)) return Write(game);
    // A cloud save that holds no game that can be read is kept aside before it is written over, as a slot is.
    auto kept = [this, game = std::move(game)](const SavedGamesAnswer& keeping) {
        if (!keeping.ok()) return EndUpload(Outcome::NotKeptAside);
        Write(game);
    };
    Game::GameService->keepSavedGameAside(stored.uniqueName, std::move(kept));
}

void CloudSave::Write(const SavedGame& game) {
    Game::GameService->writeSavedGame(game, [this](const SavedGamesAnswer& written) {
        if (written.status == SavedGamesAnswer::Status::Refused) return EndUpload(Outcome::NotFollowed, written.error);
        if (!written.ok()) return EndUpload(Outcome::NotWritten, written.error);
        EndUpload(Outcome::Uploaded);
    });
}

void CloudSave::EndUpload(Outcome outcome, const std::string& reason) {
    inProcessSave = false;
    Tell(outcome, reason);
}

void CloudSave::Load() {
    if (!IsSupported() || inProcessLoad) return;
    inProcessLoad = true;
    Game::GameService->listSavedGames([this](const SavedGamesAnswer& answer) { OnListed(answer); });
}

void CloudSave::FindStored(std::function<void(const Stored&)> answer) {
    if (!IsSupported()) return answer({.replacing = false});
    // What stops any upload is told first, and then what the cloud holds, each once the services have looked.
    const auto found = [answer](const engine::FoundSavedGame& at) {
        // An upload keeps a damaged cloud save aside before it writes over it, which it cannot once every name for a
        // copy is taken.
        if (at.withNoRoomToKeep && HoldsNoGame(*at.withNoRoomToKeep)) {
            reportSkipped("the cloud save",
                          "no upload can be made: it is damaged, and every name for a copy of it is taken");
            return answer({.replacing = true, .whyNoUpload = "CloudSaveCopiesFull"});
        }
        answer({.replacing = at.stored});
    };
    Game::GameService->mayWriteSavedGame(kCloudGameName, [answer, found](const SavedGamesAnswer& would) {
        if (std::optional<std::string> why = WhyNoUploadOf(would)) return answer({.whyNoUpload = std::move(why)});
        Game::GameService->findSavedGame(kCloudGameName, found);
    });
}

void CloudSave::OnListed(const SavedGamesAnswer& answer) {
    const auto open = [this](const SavedGame& game) {
        Game::GameService->openSavedGame(game, [this](const SavedGamesAnswer& opened) { OnOpened(opened); });
    };
    // The player hears of the games that a list stopped short of, though the cloud save is found among them by its
    // name.
    if (answer.ok() && answer.leftOut > 0) Tell(Outcome::ListedShort, fmt::format("{} left out", answer.leftOut));
    const auto ours = std::ranges::find_if(answer.games, IsTheCloudGame);
    if (answer.ok() && ours != answer.games.end()) return open(*ours);
    const bool named =
        std::ranges::any_of(answer.games, [](const SavedGame& game) { return game.uniqueName == kCloudGameName; });
    // A load that ends without a word would leave the player waiting for a row that never comes.
    if (answer.ok() && (named || answer.leftOut == 0)) {
        inProcessLoad = false;
        return Tell(Outcome::NotFound);
    }
    // Where the storage may be written and entered but not listed, or the list stopped before the cloud save's name,
    // the cloud save that an upload put there is found by its name.
    const std::string unlisted =
        answer.ok() ? fmt::format("{} games were left out of the list, and the cloud save could not be looked for",
                                  answer.leftOut)
                    : answer.error;
    const auto found = [this, open, listed = answer.ok(), unlisted](const engine::FoundSavedGame& at) {
        if (at.stored == true) return open({.uniqueName = kCloudGameName, .hasData = true});
        inProcessLoad = false;
        if (listed && at.stored == false) return Tell(Outcome::NotFound);
        Tell(Outcome::NotListed, unlisted);
    };
    Game::GameService->findSavedGame(kCloudGameName, found);
}

void CloudSave::OnOpened(const SavedGamesAnswer& answer) {
    using Status = SavedGamesAnswer::Status;
    inProcessLoad = false;
    switch (answer.status) {
        case Status::Refused: return Tell(Outcome::LoadNotFollowed, answer.error);
        case Status::Error:
        case Status::InUse:
        case Status::NotOwn: return Tell(Outcome::NotRead, answer.error);
        case Status::Failed: return Tell(Outcome::OpenFailed);
        case Status::NotFound: return Tell(Outcome::NotFound);
        case Status::Ok: break;
    }
    for (const SavedGame& game : answer.games) {
        if (!game.data && !game.damaged) continue;
        if (!game.data || !Offer(*game.data)) TellDamaged(game);
    }
}

std::string CloudSave::Explain(const std::string& outcome) {
    // The longest text that begins the outcome is its own, as one step's text may begin another's.
    const OutcomeRow* found = nullptr;
    for (const OutcomeRow& row : kOutcomes) {
        if (outcome.starts_with(row.sent) && (!found || row.sent.size() > found->sent.size())) found = &row;
    }
    return found ? text(found->told) : outcome;
}

bool CloudSave::Uploaded(const std::string& outcome) {
    return outcome == std::ranges::find(kOutcomes, Outcome::Uploaded, &OutcomeRow::outcome)->sent;
}

GameServicesSession::GameServicesSession() : GameServicesSession(ConfiguredServices()) {}

GameServicesSession::GameServicesSession(std::unique_ptr<engine::GameServices> provider)
    : services(std::move(provider)) {
    Game::GameService = services.get();
    Game::GameServicesWorker = &signIn;
    Game::CloudSaves = &cloudSave;
    using Use = engine::files::FolderUse;
    if (const Use use = engine::files::dataFolderUse(); use == Use::InUse || use == Use::Unwritable) {
        FindServicesKeptWithoutDataFolder();
    }
    if (!services) return;
    notKept = services->progressNotKept.on([] { bus.emit(Events::PROGRESS_NOT_KEPT); });
    services->initialise([this] {
        Game::GameServiceReady = true;
        Game::GameAchivesReady = services->supportsAchievements();
        Game::GameLeaderboardsReady = services->supportsLeaderboards();
        bus.emit(Events::SERVICES_READY);
    });
}

GameServicesSession::~GameServicesSession() {
    Game::GameService = nullptr;
    Game::GameServicesWorker = nullptr;
    Game::CloudSaves = nullptr;
    Game::GameServiceReady = Game::GameAchivesReady = Game::GameLeaderboardsReady = false;
    GameServicesSignIn::signedIn = false;
    GameServicesSignIn::playerID.clear();
}
