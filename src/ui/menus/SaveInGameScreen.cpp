/*
 * Adds a save and a load button to the list of slots. Each asks first and acts only in the
 * answer's callback, so the chosen row is read again when the answer comes. Loading makes the
 * chosen save the live one and then has the universe rebuild itself from it.
 */
#include "ui/menus/SaveInGameScreen.h"

#include "engine/core/Faults.h"
#include "rules/save/Save.h"
#include "world/Universe.h"
#include "world/ships/ShipsManager.h"

using namespace kit;

void SaveInGameScreen::initialize() {
    setCloseButton("MenuReturn", goAway());
    save_ = MainButton("ManualSaveBTN", [this] { AskSave(); });
    save_->setAlpha(kDimmed);
    columns->deal(save_);
    columns->deal(MainButton("MenuLoadBTN", [this] { AskLoad(); }));
    AddSlotRows();
}

void SaveInGameScreen::ChoiceChanged() {
    save_->setAlpha(SaveSlots::IsManualRow(selectedPanelId) ? 1 : kDimmed);
}

void SaveInGameScreen::AskSave() {
    if (!SaveSlots::IsManualRow(selectedPanelId)) return;
    // A slot that is not saved over says why, where the question would ask to replace what it holds.
    if (const char* why = SaveSlotPanel::WhyNotSavedOver(*ChosenSave())) {
        Play(EffectsSound::error);
        return tell(text("ManualSaveReplaceAlertH"), text(why));
    }
    ask(text("ManualSaveReplaceAlertH"), text("ManualSaveReplaceAlert"), [this] { SaveToChosenRow(); },
        {EffectsSound::button});
}

void SaveInGameScreen::SaveToChosenRow() {
    // The rows are read again after a failure too, so they show what the slot then holds.
    const bool saved = slots.SaveLiveGame(selectedPanelId);
    RefreshManualRows();
    engine::Toast::showMessage(text(saved ? "ManualSaveDone" : "ManualSaveFailed"));
}

bool SaveInGameScreen::CanLoad() const {
    return ChosenSave() && !ShipsManager::warpIn && !ShipsManager::warpOut;
}

// A damaged save is refused before `CanLoad` is asked, so the player hears of it even during a
// jump.
void SaveInGameScreen::AskLoad() {
    if (RefuseDamaged()) return;
    if (!CanLoad()) return;
    const Save& save = *ChosenSave();
    const char* question = save._noRoomToKeep ? "LoadPartlyReadNoRoomQ" : "LoadPartlyReadQ";
    ask(text("LoadAlertH"), text(save._readInPart ? question : "LoadAlertQ"), [this] { LoadChosenRow(); });
}

// The world runs on behind the question, so a jump may have begun since it was asked.
void SaveInGameScreen::LoadChosenRow() {
    if (!CanLoad()) return;
    // This reference keeps the save alive by itself: after `leave` no member of the screen is
    // used.
    const Ref<Save> save = ChosenSave();
    Play(EffectsSound::button);
    leave();

    Save::MakeLive(save);
    // Saving stays off while the world is replaced, and is switched on again only after that.
    save->_player.canSave = false;
    save->_progress.CheckValidBounties();
    guarded("loading a save", [] { Universe::getInstance()->ReLoadGame(); });
    save->_player.canSave = true;
}
