// A row of the save screens: when the save was written, its play time and ship, its balance and system, and whether
// part of it could not be read; or that the slot is damaged.
#pragma once

#include <string>

#include "ui/kit/TapRow.h"

class Save;

class SaveSlotPanel : public kit::TapRow {
public:
    /// The row after those of the six slots.
    static constexpr int kCloudRow = 6;
    /// What the chosen row's values show while there is nothing to show.
    static constexpr const char* kNoValue = "- - -";

    /// The three lines of a list's rows, each set at one size in every row, and none larger than the first.
    struct Lines {
        kit::LineSize date = kit::SameSize();
        kit::LineSize second = kit::SameSize(date);
        kit::LineSize third = kit::SameSize(date);
    };

    /// A tap sends the index on the bus. A row of a list shares its `lines` with the others.
    SaveSlotPanel(int index, Ref<Save> save, Lines lines);
    SaveSlotPanel(int index, Ref<Save> save);

    /// Shows `saveSlot` after it was replaced.
    void UpdateText();
    /// The key of the text that says why a save into the slot is not made, for a file that the game may not read or one
    /// of which no copy can be kept; null for a slot that may be saved into.
    static const char* WhyNotSavedOver(const Save& save);

    Ref<Save> saveSlot;
    std::string timeStr;
    std::string balanceStr;

private:
    /// A slot that holds no game that can be read says so, and shows no figures.
    void ShowDamaged();

    int index_;
    Lines lines_;
};
