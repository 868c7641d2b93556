// A row of the save screens: when the save was written, its play time and ship, its balance and system.
#pragma once

#include <string>

#include "ui/kit/TapRow.h"

class Save;

class SaveSlotPanel : public kit::TapRow {
public:
    /// The row after those of the six slots.
    static constexpr int kCloudRow = 6;

    /// A tap sends the index on the bus.
    SaveSlotPanel(int index, Ref<Save> save);

    /// Shows `saveSlot` after it was replaced.
    void UpdateText();

    Ref<Save> saveSlot;
    std::string timeStr;
    std::string balanceStr;

private:
    int index_;
};
