#include "ui/menus/SaveSlotsScreen.h"

#include <utility>

#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/save/CloudSave.h"
#include "rules/save/Save.h"
#include "ui/menus/MainMenu.h"

using namespace kit;

namespace {

constexpr double kShortestCloudGameSeconds = 1;

void ShowOutcome(const std::string& message) {
    if (!message.empty()) engine::Toast::showMessage(message);
}

}  // namespace

void SaveSlotsScreen::initialize() {
    setCloseButton("MenuReturn", goTo(MainMenu::MAIN_SCREEN_ID));
    newGame_ = MainButton("MenuNewBTN", [this] { AskNewGame(); });
    load_ = MainButton("MenuLoadBTN", [this] { Load(); });
    upload_ = TextButton("MenuToCloudBTN", [this] { AskUpload(); });
    load_->setAlpha(kDimmed);

    columns->deal(newGame_);
    columns->deal(load_);
    if (Main::isCloudSavesEnabled) {
        columns->deal(TextButton("MenuLoadCloudBTN", [this] { WhenServicesReady([] { Game::CloudSaves->Load(); }); }));
        columns->deal(upload_);
    }
    AddSlotRows();
    // The cloud row joins the manual saves' column, and the buttons below stay level.
    columns->level();
    if (Main::isBackupSaveEnabled) {
        columns->deal(TextButton("LoadBackupBTN", [this] { AskImport(); }));
        columns->deal(TextButton("SaveBackupBTN", [this] { ShowOutcome(slots.ExportBackups()); }));
    }

    listen(Events::SAVE_LOADED, [this](const Ref<Save>& save) { OnCloudSave(save); });
    listen(Events::CLOUDSAVE_ERROR, [this](const std::string& outcome) {
        // The cloud row shows an upload once it is there, never one that failed.
        if (uploading && CloudSave::Uploaded(outcome)) ShowCloudRow(std::exchange(uploading, nullptr));
        ShowOutcome(CloudSave::Explain(outcome));
    });
    listen(Events::SERVICES_READY, [this] {
        for (const std::function<void()>& then : std::exchange(waitingForServices, {})) then();
    });
    WhenServicesReady([] { Game::GameServicesWorker->TrySignIn(); });
}

void SaveSlotsScreen::WhenServicesReady(std::function<void()> then) {
    if (Game::GameService && !Game::GameServiceReady) return waitingForServices.push_back(std::move(then));
    then();
}

void SaveSlotsScreen::ChoiceChanged() {
    const double strength = selectedPanelId == SaveSlotPanel::kCloudRow ? kDimmed : 1;
    load_->setAlpha(1);
    newGame_->setAlpha(strength);
    upload_->setAlpha(strength);
}

void SaveSlotsScreen::Start(const Ref<Save>& save) {
    selectedSave = save;
    fire(MainMenu::LOADING_SCREEN_ID);
}

void SaveSlotsScreen::AskNewGame() {
    Play(EffectsSound::error);
    ask(text("NewGameAlertH"), text("NewGameAlert"), [this] { Start(makeRef<Save>()); }, {EffectsSound::button});
}

void SaveSlotsScreen::Load() {
    if (RefuseDamaged()) return;
    const Ref<Save> save = ChosenSave();
    if (!save) {
        Play(EffectsSound::error);
        return tell(text("NoSaveSlotSelAlertH"), text("NoSaveSlotSelAlert"));
    }
    // A game read in part plays otherwise than it was left: the player is asked first.
    if (!save->_readInPart) return Start(save);
    // One of which no copy can be kept is not saved over, which its row can only hint at.
    ask(text("SavePartlyReadH"), text(save->_noRoomToKeep ? "StartPartlyReadNoRoomQ" : "StartPartlyReadQ"),
        [this, save] { Start(save); }, {EffectsSound::button});
}

void SaveSlotsScreen::OnCloudSave(const Ref<Save>& save) {
    if (onCloudLoaded || save->_progress.timeSpentInGame < kShortestCloudGameSeconds) return;
    onCloudLoaded = true;
    ShowCloudRow(save);
}

void SaveSlotsScreen::AskUpload() {
    const Ref<Save> save = ChosenSave();
    if (!save || selectedPanelId == SaveSlotPanel::kCloudRow) return;
    // The cloud takes only a game that can be played, so the player hears why before any question.
    if (save->_damaged) return refuse("CloudSaveReplaceAlertH", "CloudSaveDamagedSlot");
    if (!save->IsUsed()) return refuse("CloudSaveReplaceAlertH", "CloudSaveEmptySlot");
    // One look at a time: a tap while the services look asks of the row that it chose, once they answer.
    uploadAsked = save;
    if (std::exchange(askingUpload, true)) return;
    WhenServicesReady([this] {
        // So he does where the services could take no upload, whichever save it were, or where what the cloud holds
        // stops it, which they tell once they have looked. The answer may come after the screen was closed.
        Game::CloudSaves->FindStored([screen = WeakRef(this)](const CloudSave::Stored& stored) {
            if (!screen || screen->disposed()) return;
            screen->askingUpload = false;
            const Ref<Save> save = std::exchange(screen->uploadAsked, nullptr);
            if (stored.whyNoUpload) return screen->refuse("CloudSaveReplaceAlertH", *stored.whyNoUpload);
            // The player may have chosen another row since he asked, or a row read anew holds another game: the
            // question would ask of one that he no longer means.
            if (!save || screen->ChosenSave() != save) return;
            screen->AskUpload(save, stored.replacing);
        });
    });
}

void SaveSlotsScreen::AskUpload(const Ref<Save>& save, std::optional<bool> replacing) {
    const auto upload = [this, save] {
        // Its outcome may come at once.
        uploading = save;
        if (!Game::CloudSaves->Save(save)) uploading = nullptr;
    };
    const char* question = !replacing   ? "CloudSaveMayReplaceAlert"
                           : *replacing ? "CloudSaveReplaceAlert"
                                        : "CloudSaveUploadAlert";
    ask(text("CloudSaveReplaceAlertH"), text(question), upload, {EffectsSound::button});
}

void SaveSlotsScreen::ShowCloudRow(const Ref<Save>& save) {
    if (panels.size() > SaveSlotPanel::kCloudRow) {
        ReplaceSave(SaveSlotPanel::kCloudRow, save);
    } else {
        manualGroup->append(GroupHeader(text("GMS_CloudSave")));
        AddRow(*manualGroup, save);
    }
    scroller().scrollToEnd();
}

void SaveSlotsScreen::AskImport() {
    ask(text("LoadBackupH"), text("LoadBackupQ"), [this] {
        ShowOutcome(slots.ImportBackups());
        RefreshManualRows();
    });
}
