// The six local saves as the save screens list them, and what those screens do with them. A screen owns one per visit.
//
// Rows 0 to 2 are the manual slots in order, rows 3 to 5 the auto-saves, longest played first. An operation may replace
// a row's save, so read `At` again after each.
#pragma once

#include <array>
#include <string>

#include "rules/save/Save.h"

class SaveSlots {
public:
    static constexpr int kRows = Save::kManualSlots + Save::kAutoSlots;
    static constexpr bool IsManualRow(int row) { return row >= 0 && row < Save::kManualSlots; }

    /// Reads all six slots.
    SaveSlots();

    const Ref<Save>& At(int row) const { return rows.at(row); }

    /// Writes the live game into a manual row and returns whether it did. On false the row is as it was.
    bool SaveLiveGame(int row);

    // Both ask for a sign-in where one is needed, and return the message to show, which is empty when there is none.

    /// Writes the manual saves to the backup files.
    std::string ExportBackups() const;
    /// Replaces the manual saves by the player's own backup files. A damaged file counts as an error and changes
    /// nothing.
    std::string ImportBackups();

private:
    std::array<Ref<Save>, kRows> rows;
};
