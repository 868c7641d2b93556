// What the title menu's and the in-game save screens share: the rows of the six slots, and the choice of one.
#pragma once

#include <vector>

#include "rules/save/SaveSlots.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/MenuScreen.h"
#include "ui/menus/SaveSlotPanel.h"

class SaveListScreen : public MenuScreen {
protected:
    /// A button that a press would do nothing with is dimmed, but stays pressable.
    static constexpr double kDimmed = 0.5;

    /// Reads the slots, and builds the table of the chosen row and the empty `columns`.
    SaveListScreen();

    /// Adds the manual saves to the first column and the auto-saves to the second.
    void AddSlotRows();
    /// Adds the next row to a group.
    void AddRow(engine::LayoutGroup& group, Ref<Save> save);
    /// Shows another save in a row; the choice follows if it is the chosen one.
    void ReplaceSave(int row, Ref<Save> save);
    /// Shows what `slots` holds now.
    void RefreshManualRows();

    /// Null while no row is chosen.
    Ref<Save> ChosenSave() const;
    /// A damaged save is never loaded: when the chosen one is, this tells the player and returns true.
    bool RefuseDamaged();
    /// Another row was chosen, or the chosen one holds another save.
    virtual void ChoiceChanged() = 0;

    SaveSlots slots;
    Ref<ColumnsLayout> columns;
    Ref<engine::LayoutGroup> manualGroup;
    std::vector<Ref<SaveSlotPanel>> panels;
    int selectedPanelId = -1;

private:
    static constexpr double kChosenGroundAlpha = 0.7;

    void ShowChoice();

    Ref<kit::CellRow> values_;
    SaveSlotPanel::Lines lines_;
};
