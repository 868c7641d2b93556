/*
 * Builds four sections of rows, one for each kind of mod, and joins the switches to the live
 * settings. What was found is read while the rows are made, and no handler here reads it again, so
 * the screen shows the state at its opening. A switch writes its field through a reference and
 * stores the settings at once, without waiting for the screen to close.
 */
#include "ui/menus/settings/ModsScreen.h"

#include <fmt/format.h>

#include "engine/storage/Files.h"
#include "rules/common/Game.h"
#include "rules/mods/PlayerMods.h"
#include "rules/save/SettingsSave.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/settings/SettingRows.h"
#include "world/sound/SoundLite.h"

using namespace kit;
using namespace settings;
namespace files = engine::files;

namespace {

constexpr engine::Color kPresentColor = 0xE5FF6B;
constexpr engine::Color kAbsentColor = 0xFF6B6B;
constexpr TextStyle kFinePrint{.size = 9, .alpha = 0.75};

/// The mp3 files that start-up found and could play.
int MusicCount() {
    return Game::SoundManager->ExternalTrackCount();
}

/// The value has the wider side, which a path needs.
RowRef ModRow(std::string_view key, Ref<engine::Control> value) {
    auto row = Row({Percent(28, Line(text(key))), Percent(72, std::move(value))}, 6, {2, 8});
    row->setMinSize({0, 30});
    return row;
}

RowRef PathRow(std::string_view file) {
    return ModRow("ModsPathHeader", Paragraph(files::dataPath(file), kFinePrint));
}

RowRef FindingRow(std::string_view key, std::string_view finding, bool present) {
    return ModRow(key, Paragraph(finding, {.size = 12, .color = present ? kPresentColor : kAbsentColor}));
}

// The detail is joined on only when something is there: a count of 3 gives the text followed by ":
// 3", while the ": 0" of an empty count is dropped.
RowRef PresenceRow(bool present, std::string_view detail = {}) {
    const std::string finding = present ? text("ModsExist").append(detail) : text("ModsNotExistNo");
    return FindingRow("ModsExistHeader", finding, present);
}

/// `onStored` follows a change that the next start will find; one that could not be stored is told by the host.
RowRef ModSwitchRow(std::string name, bool& field, Action onStored = {}) {
    // The box takes its state from the field before the handler is connected, so making the row
    // stores nothing. The handler keeps a reference, so the field must outlive the box.
    const auto box = makeRef<engine::CheckBox>("", field);
    box->name = std::move(name);
    box->changed.connect([&field, onStored = std::move(onStored)](bool on) {
        field = on;
        // The save runs on every change; the order of the two tests lets `onStored` run only after
        // a save that worked.
        if (Game::save_settings->SaveSettings() && onStored) onStored();
    });
    return ModRow("ModsOnHeader", box);
}

Nodes StoryModRows(ModsData& mods) {
    const int count = PlayerMods::QuestCount();
    return {PathRow("Quest*.json"), PresenceRow(count > 0, fmt::format(": {}", count)),
            ModSwitchRow("isStoryOn", mods.isStoryOn)};
}

Nodes StarModRows(ModsData& mods) {
    return {PathRow(PlayerMods::kWorldModFile), PresenceRow(PlayerMods::WorldModFound()),
            ModSwitchRow("isStarsOn", mods.isStarsOn)};
}

Nodes TextureModRows(ModsData& mods) {
    const auto askForRestart = [] { Tell(text("ModsTexturesAlertHeader"), text("ModsTexturesAlert")); };
    return {PathRow("textures"), PresenceRow(files::isFolder(files::dataPath("textures"))),
            ModSwitchRow("isTexturesOn", mods.isTexturesOn, askForRestart)};
}

Nodes MusicRows() {
    const int count = MusicCount();
    // Music has no switch. The count is shown even when it is 0, then in the colour for absent
    // things.
    return {PathRow("music"), FindingRow("ModsMusicContent", std::to_string(count), count > 0),
            Padded(8, Paragraph(text("ModsMusicSupported") + "44,100Hz", kFinePrint))};
}

}  // namespace

void ModsScreen::initialize() {
    setTitle(text("ModsHeader"));
    setCloseButton("MenuReturn", [this] {
        // The screen is changed before the save, which also tries again to store a switch whose
        // own save failed.
        fire(MainMenu::MAIN_SCREEN_ID);
        Game::save_settings->SaveSettings();
    });

    // A reference, not a copy: the switches made below write into this object for as long as the
    // screen is up.
    ModsData& mods = Game::save_settings->_mods;
    const auto columns = append(ColumnsLayout::ForScreen());
    columns->addChildToColumn(Section("ModsStoryHeader", StoryModRows(mods)), 1);
    columns->addChildToColumn(Section("ModsStarsHeader", StarModRows(mods)), 0);
    columns->addChildToColumn(Section("ModsTexturesHeader", TextureModRows(mods)), 0);
    columns->addChildToColumn(Section("ModsMusicHeader", MusicRows()), 1);
}
