/*
 * Keeps the rows of saves and the choice of one. A tapped row sends its index over the bus; the
 * handler stores it, and `ShowChoice` fills the table, lights the row and tells the derived screen
 * through `ChoiceChanged`. A row number indexes both `slots` and `panels`, so rows have to be
 * added in the order of the slots.
 */
#include "ui/menus/SaveListScreen.h"

#include "rules/common/Events.h"

using namespace kit;

SaveListScreen::SaveListScreen() : MenuScreen(text("SaveSlotsPanel")), columns(ColumnsLayout::ForScreen()) {
    append(CaptionRow({text("MenuSlotBTN"), text("TimeInGame"), text("MarketSellBuyBalance")}, kCaption.sized(11)));
    values_ = append(ValueRow({SaveSlotPanel::kNoValue, SaveSlotPanel::kNoValue, SaveSlotPanel::kNoValue}));
    append(columns);
    listen(Events::SAVE_SLOT_SELECTED, [this](int row) {
        Play(EffectsSound::button);
        selectedPanelId = row;
        ShowChoice();
    });
}

// The derived screen calls this, not the constructor, so it can deal its buttons into `columns`
// first.
void SaveListScreen::AddSlotRows() {
    manualGroup = Column({GroupHeader(text("ManualSaveHeader"))});
    const auto autoGroup = Column({GroupHeader(text("AutoSaveHeader"))});
    for (int row = 0; row < SaveSlots::kRows; ++row) {
        AddRow(SaveSlots::IsManualRow(row) ? *manualGroup : *autoGroup, slots.At(row));
    }
    columns->addChildToColumn(manualGroup, 0);
    columns->addChildToColumn(autoGroup, 1);
}

void SaveListScreen::AddRow(engine::LayoutGroup& group, Ref<Save> save) {
    panels.push_back(group.add<SaveSlotPanel>(static_cast<int>(panels.size()), std::move(save), lines_));
}

void SaveListScreen::ReplaceSave(int row, Ref<Save> save) {
    panels.at(row)->saveSlot = std::move(save);
    // The text comes first, since `ShowChoice` copies the panel's time and balance.
    panels.at(row)->UpdateText();
    if (row == selectedPanelId) ShowChoice();
}

// Relies on the manual rows being numbered from 0 without a gap.
void SaveListScreen::RefreshManualRows() {
    for (int row = 0; SaveSlots::IsManualRow(row); ++row) ReplaceSave(row, slots.At(row));
}

Ref<Save> SaveListScreen::ChosenSave() const {
    return selectedPanelId < 0 ? nullptr : panels.at(selectedPanelId)->saveSlot;
}

bool SaveListScreen::RefuseDamaged() {
    const Ref<Save> save = ChosenSave();
    if (!save || !save->_damaged) return false;
    Play(EffectsSound::error);
    // An unreadable save has a reason from `WhyNotSavedOver`, so the text key is not null here.
    if (save->_unreadable) {
        tell(text("SaveUnreadable"), text(SaveSlotPanel::WhyNotSavedOver(*save)));
    } else {
        tell(text("SaveDamagedAlertH"), text(save->_noRoomToKeep ? "SaveDamagedNoRoomInfo" : "SaveDamagedAlert"));
    }
    return true;
}

// Needs a chosen row, as -1 is no index. Row 0 is shown as 1.
void SaveListScreen::ShowChoice() {
    const Ref<SaveSlotPanel> chosen = panels.at(selectedPanelId);
    values_->setTexts({std::to_string(selectedPanelId + 1), chosen->timeStr, chosen->balanceStr});
    for (const auto& panel : panels)
        panel->background()->setAlpha(panel == chosen ? kChosenGroundAlpha : kRowGroundAlpha);
    ChoiceChanged();
}
