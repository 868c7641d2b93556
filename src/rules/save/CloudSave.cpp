#include "rules/save/CloudSave.h"

#include <algorithm>

#include "engine/core/Faults.h"
#include "engine/services/Config.h"
#include "engine/services/LocalGameServices.h"
#include "engine/storage/Files.h"
#include "engine/storage/OutsideFile.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/save/Save.h"

using engine::SavedGame;
using engine::SavedGamesAnswer;

namespace {

constexpr const char* kCloudGameName = "Vorthane0";

void Tell(const std::string& message) {
    bus.emit(Events::CLOUDSAVE_ERROR, message);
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
    return std::make_unique<engine::LocalGameServices>(engine::files::dataPath(config.servicesFolder), config.playerId);
}

}  // namespace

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

// The numbers in the messages tell a bug report which step failed.

bool CloudSave::Save(const Ref<::Save>& save) {
    if (!IsSupported() || inProcessSave || !save->IsUsed() || save->_damaged) return false;
    inProcessSave = true;
    Game::GameService->createOrOpenSavedGame(
        kCloudGameName, [this, save](const SavedGamesAnswer& answer) { OnCreated(answer, *save); });
    return true;
}

void CloudSave::OnCreated(const SavedGamesAnswer& answer, const ::Save& save) {
    if (!answer.ok()) return EndUpload("CLOUD SAVE ERROR: 78 " + answer.error);
    std::optional<engine::Bytes> stream = ::Save::CreateByteSave(save);
    if (!stream || answer.games.empty()) return EndUpload("SAVE COPY ERROR");

    // A cloud save that holds no game that can be read is kept aside before it is written over, as a slot is.
    const SavedGame& stored = answer.games.front();
    if (stored.data && !::Save::ReadsWhole(*stored.data) && !Game::GameService->keepSavedGameAside(stored.uniqueName)) {
        return EndUpload("CLOUD SAVE ERROR: 79");
    }
    const SavedGame game{stored.uniqueName, std::move(stream)};
    Game::GameService->writeSavedGame(game, [this](const SavedGamesAnswer& written) {
        EndUpload(written.ok() ? "CLOUD SAVE SUCCESS" : "CLOUD SAVE ERROR: 67 " + written.error);
    });
}

void CloudSave::EndUpload(const std::string& message) {
    inProcessSave = false;
    Tell(message);
}

void CloudSave::Load() {
    if (!IsSupported() || inProcessLoad) return;
    inProcessLoad = true;
    Game::GameService->listSavedGames([this](const SavedGamesAnswer& answer) { OnListed(answer); });
}

void CloudSave::OnListed(const SavedGamesAnswer& answer) {
    const auto ours = std::ranges::find_if(
        answer.games, [](const SavedGame& game) { return game.uniqueName == kCloudGameName && game.hasData; });
    if (answer.ok() && ours != answer.games.end()) {
        return Game::GameService->openSavedGame(*ours, [this](const SavedGamesAnswer& opened) { OnOpened(opened); });
    }
    inProcessLoad = false;
    if (!answer.ok()) Tell("CLOUD SAVE ERROR: 45 " + answer.error);
}

void CloudSave::OnOpened(const SavedGamesAnswer& answer) {
    using Status = SavedGamesAnswer::Status;
    inProcessLoad = false;
    switch (answer.status) {
        case Status::Error: return Tell("CLOUD SAVE ERROR: 47: " + answer.error);
        case Status::Failed: return Tell("CLOUD SAVE ERROR: 51");
        case Status::NotFound: return Tell("CLOUD SAVE NOT FOUND");
        case Status::Ok: break;
    }
    for (const SavedGame& game : answer.games) {
        if (!game.data) continue;
        std::optional<::Save::Decoded> decoded;
        const std::optional<std::string> failure =
            engine::failureOf([&] { decoded = ::Save::GetSaveFromBytes(*game.data); });
        // Half a game is not offered: the player would take it for the whole.
        const std::string refusal = failure ? *failure : decoded->damage;
        if (!refusal.empty()) reportSkipped("the cloud save", refusal);
        const bool taken =
            refusal.empty() && guarded("taking the cloud save", [&] { bus.emit(Events::SAVE_LOADED, decoded->save); });
        if (!taken) Tell("CLOUD SAVE OPEN ERROR");
    }
}

GameServicesSession::GameServicesSession() : GameServicesSession(ConfiguredServices()) {}

GameServicesSession::GameServicesSession(std::unique_ptr<engine::GameServices> provider)
    : services(std::move(provider)) {
    Game::GameService = services.get();
    Game::GameServicesWorker = &signIn;
    Game::CloudSaves = &cloudSave;
    if (!services) return;
    services->initialise([this] {
        Game::GameServiceReady = true;
        Game::GameAchivesReady = services->supportsAchievements();
        Game::GameLeaderboardsReady = services->supportsLeaderboards();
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
