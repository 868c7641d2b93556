// What the title menu's and the in-game save screens share: the rows of the six slots, and the choice of one.
#pragma once

#include <vector>

#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/MenuScreen.h"
#include "ui/menus/SaveSlotPanel.h"

class SaveListScreen : public MenuScreen {
protected:
    /// A button that a press would do nothing with is dimmed, but stays pressable.
    static constexpr double kDimmed = 0.5;

    /// Builds the table of the chosen row and the empty `columns`.
    SaveListScreen();

    /// Reads the slots, and adds the manual saves to the first column and the auto-saves to the second.
    void AddSlotRows();
    /// Adds the next row to a group.
    void AddRow(engine::LayoutGroup& group, Ref<Save> save);
    /// Shows another save in a row; the choice follows if it is the chosen one.
    void ReplaceSave(int row, Ref<Save> save);

    bool ManualRowChosen() const { return selectedPanelId >= 0 && selectedPanelId < SaveSlotPanel::kFirstAutoRow; }
    /// Null while no row is chosen.
    Ref<Save> ChosenSave() const;
    /// Another row was chosen, or the chosen one holds another save.
    virtual void ChoiceChanged() = 0;

    Ref<ColumnsLayout> columns;
    Ref<engine::LayoutGroup> manualGroup;
    std::vector<Ref<SaveSlotPanel>> panels;
    int selectedPanelId = -1;

private:
    void Select(int row);

    Ref<kit::CellRow> values_;
};
