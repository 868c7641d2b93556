#include "ui/menus/SaveSlotPanel.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Numbers.h"
#include "engine/storage/Files.h"
#include "rules/common/Events.h"
#include "rules/common/lang.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipType.h"

using namespace kit;

namespace {

constexpr double kEmptySlotAlpha = 0.5;
/// The details are this much fainter than the date.
constexpr double kDetailsDimming = 1.4;

std::string PlayTimeText(double playTime) {
    const unsigned seconds = toUint(playTime);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// A slot that the game does not read names what stands at its file's name, where that is no file.
std::pair<const char*, const char*> UnreadableRows(Save::InPlace inPlace) {
    switch (inPlace) {
        case Save::InPlace::Folder: return {"SaveUnreadableFolderRow1", "SaveUnreadableFolderRow2"};
        case Save::InPlace::NoFile: return {"SaveUnreadableNoFileRow1", "SaveUnreadableNoFileRow2"};
        case Save::InPlace::File: break;
    }
    return {"SaveUnreadableRow1", "SaveUnreadableRow2"};
}

std::string ShipText(const Save& save) {
    const ShipType* type = save._shipCurrent ? ShipType::GetTypeByName(save._shipCurrent->Type) : nullptr;
    return type ? " | " + text("SaveShipType") + type->Name() : "";
}

}  // namespace

SaveSlotPanel::SaveSlotPanel(int index, Ref<Save> save, Lines lines)
    : TapRow(TextColorScreens::White, [index] { bus.emit(Events::SAVE_SLOT_SELECTED, index); }),
      saveSlot(std::move(save)),
      index_(index),
      lines_(std::move(lines)) {
    name = "slot" + std::to_string(index + 1);
    setLayout(engine::Layout::column(2));
    setPadding({6, 12});
    UpdateText();
}

SaveSlotPanel::SaveSlotPanel(int index, Ref<Save> save) : SaveSlotPanel(index, std::move(save), Lines{}) {}

void SaveSlotPanel::UpdateText() {
    const Save& save = *saveSlot;
    if (save._damaged) return ShowDamaged();
    timeStr = PlayTimeText(save._progress.timeSpentInGame);
    balanceStr = Price(save._cargo->balance);

    const bool cloud = index_ == kCloudRow;
    const auto* usedState = save.IsUsed() ? TextColorScreens::Blue : TextColorScreens::White;
    const auto* state = cloud ? TextColorScreens::Gold : usedState;
    const auto* usedDate = cloud ? TextColorScreens::Gold : TextColorScreens::Green;
    const double strength = save.IsUsed() ? 1 : kEmptySlotAlpha;
    const TextStyle date{.size = 11, .color = save.IsUsed() ? usedDate : TextColorScreens::White, .alpha = strength};
    const TextStyle details{.size = 8, .color = state, .alpha = strength / kDetailsDimming};

    // A game read in part says so beside its date, in red, and so does one that is not saved over. Each line keeps to
    // one line in every language, so that every row keeps the height of the others and the two columns stay level,
    // and is set at the size of the same line of the other rows, so the words are short: what is not saved over and
    // why is told in full where the player asks to load or save it.
    std::string written = save._extra.saveTime == 0 ? "--:--:--  __.__.__" : save._extra.saveTimeString();
    if (save._readInPart) written += "   " + text(save._noRoomToKeep ? "SavePartlyReadNoRoomH" : "SavePartlyReadRow");
    TextStyle dated = date;
    if (save._readInPart) dated.color = TextColorScreens::Red;

    setState(state);
    disposeChildren();
    append({
        OneLine(written, dated, lines_.date),
        OneLine(asLabel(text("TimeInGame")) + timeStr + ShipText(save), details, lines_.second),
        OneLine(fmt::format("{}{} | {}{}", asLabel(text("MarketSellBuyBalance")), balanceStr,
                            asLabel(text("SystemText")), save._extra.lastVisitedSystem),
                details, lines_.third),
    });
}

void SaveSlotPanel::ShowDamaged() {
    timeStr = balanceStr = kNoValue;
    setState(TextColorScreens::Red);
    disposeChildren();
    const Save& save = *saveSlot;
    // A game's row has a date line and two lines of details; so has this one.
    const auto [first, second] = save._unreadable     ? UnreadableRows(save._inPlace)
                                 : save._noRoomToKeep ? std::pair{"SaveDamagedNoRoomRow1", "SaveDamagedNoRoomRow2"}
                                                      : std::pair{"SaveDamagedRow1", "SaveDamagedRow2"};
    // Its ground is lighter than a game's, so its details are not dimmed: they read as clearly as a game's.
    const TextStyle details{.size = 8, .color = TextColorScreens::Red};
    append({
        OneLine(text(save._unreadable ? "SaveUnreadable" : "SaveDamaged"), {.size = 11, .color = TextColorScreens::Red},
                lines_.date),
        OneLine(text(first), details, lines_.second),
        OneLine(text(second), details, lines_.third),
    });
}

// The text counts the copies.
static_assert(engine::files::kMostKeptCopies == 9);

const char* SaveSlotPanel::WhyNotSavedOver(const Save& save) {
    if (!save._unreadable && !save._noRoomToKeep) return nullptr;
    if (save._unreadable) {
        if (save._inPlace == Save::InPlace::Folder) return "SaveUnreadableFolderInfo";
        return save._inPlace == Save::InPlace::NoFile ? "SaveUnreadableNoFileInfo" : "SaveUnreadableInfo";
    }
    return save._readInPart ? "SavePartlyReadNoRoomInfo" : "SaveDamagedNoRoomInfo";
}
