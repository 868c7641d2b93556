/*
 * Lets the player bind controls to functions and set the dead zone and the display option. A tap
 * on a tile selects its function and turns on raw button messages; the next control pressed is
 * stored in the live settings, and the tile then shows it. Tiles and functions are tied together
 * by one map, filled while the screen is built. Changes reach the saved settings when the player
 * goes back.
 */
#include "ui/menus/settings/GamePadScreen.h"

#include <fmt/format.h>

#include <string>

#include "engine/widgets/Theme.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/save/SettingsSave.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/GamePad.h"
#include "ui/menus/MainMenu.h"
#include "ui/menus/SettingsMenu.h"
#include "ui/menus/settings/SettingRows.h"

using namespace kit;
using namespace settings;

namespace {

constexpr double kLeastDeadZone = 0.06;
constexpr double kGreatestDeadZone = 0.8;
constexpr double kFunctionTileHeight = 48;

// Returns a reference, so a binding set through it changes the live settings at once.
SettingsData3& PadSettings() {
    return Game::save_settings->_settings3;
}

/// The control bound to a function, in the player's words. A control that this build does not know by name (from
/// another controller driver) shows as its id.
std::string BoundControl(const GamePadButtons& button) {
    const std::string control = PadSettings().GetBindValueByButtonName(button._typeName);
    if (control.empty()) return text("GamePadUnbound");
    return textOr("GamePadControl_" + control, control);
}

}  // namespace

void GamePadScreen::initialize() {
    setTitle(text("GamePadHeader"));
    setBackButton("MenuReturn", [this] { Back(); });

    const auto columns = append(ColumnsLayout::ForScreen());
    AddOptions(*columns);
    AddTiles(*columns);
    listen(Events::BUTTON_END_TOUCH, [this](const std::string& action) { OnButtonEndTouch(action); });
    listen(Events::GAMEPAD_BUTTON, [this](const GamePadButtonState& control) { onGamePad(control); });
}

void GamePadScreen::disposing() {
    // The flag is static and would outlive the screen, leaving raw messages on after a wait that
    // was never finished.
    GamePad::SendRawButtons = false;
    MenuScreen::disposing();
}

void GamePadScreen::AddOptions(ColumnsLayout& columns) {
    const auto device = Line(GamePad::ActiveName, kValue.colored(TextColorScreens::Blue));
    // Holds the label by bare pointer, so the label must live as long as these listeners.
    const auto onGamePadAddedOrRemoved = [label = device.get()] { label->setText(GamePad::ActiveName); };
    listen(Events::GAMEPAD_ADDED, onGamePadAddedOrRemoved);
    listen(Events::GAMEPAD_REMOVED, onGamePadAddedOrRemoved);

    const auto connected = Labeled(asLabel(text("GamePad_Name")), device);
    connected->setMinSize({0, engine::theme::kControlHeight});
    const auto options = Column({
        connected,
        SliderRow("GamePad_DeathZone", PadSettings().gamePadDeathZone, kLeastDeadZone, kGreatestDeadZone),
        ChoiceRow("SettingsHideUIWithGamepad", Game::save_settings->_settings2.showUIWithGamepad,
                  {{text("SettingsStoryOff"), true}, {text("SettingsStoryOn"), false}}),
    });
    // As high as two tiles, so that the columns stay in step.
    options->setMinSize({0, 2 * kFunctionTileHeight + options->layout().gap});
    // Goes into the first column before any tile is dealt, so it stands above the tiles there.
    columns.addChildToColumn(options, 0);
}

void GamePadScreen::AddTiles(ColumnsLayout& columns) {
    for (const GamePadButtons& button : GamePadButtons::enum_) {
        const std::string function = button.FunctionName();
        // A control without a function name gets no tile and no map entry, so it can't be
        // selected.
        if (function.empty()) continue;
        const auto icon = button._textureName.empty() ? nullptr : SpritePicture(button._textureName);
        const auto tile = makeRef<ButtonPanleWithIcon>(fmt::format("Panel_{}", button._typeName), icon, function,
                                                       BoundControl(button));
        tile->setMinSize({0, kFunctionTileHeight});
        // The key is the address of the element in the shared list, which the loop must therefore
        // take by reference and not by copy.
        ButtonPanels[&button] = tile;
        columns.deal(tile);
    }
}

void GamePadScreen::OnButtonEndTouch(const std::string& action) {
    for (const auto& [button, tile] : ButtonPanels) {
        if (tile->_btnName != action) continue;
        Select(button);
        Play(EffectsSound::menuClick);
    }
}

void GamePadScreen::onGamePad(const GamePadButtonState& control) {
    // Skips releases and messages without a raw id, so letting go of a control neither binds it
    // nor ends the wait.
    if (control.btn_raw.empty() || !control.state()) return;
    if (selectedButton) {
        PadSettings().SetBindValueByButtonName(selectedButton->_typeName, control.btn_raw);
        Play(EffectsSound::keyboardClick);
    }
    // Comes after the binding is stored, because it makes the tile read its control anew.
    Select(nullptr);
}

void GamePadScreen::Select(const GamePadButtons* button) {
    // The old tile is restored before the new one is prompted. The order matters when the waiting
    // tile is tapped again: both are then the same tile, and the prompt must be written last.
    // Selecting null just restores the old tile. The lookups throw for a button without a tile, so
    // pass null or a key of the map.
    if (const GamePadButtons* previous = std::exchange(selectedButton, button)) {
        ButtonPanleWithIcon& tile = *ButtonPanels.at(previous);
        tile.Line2->setText(BoundControl(*previous));
        tile.Line2->setColor(TextColorScreens::Blue->_color);
    }
    if (button) {
        ButtonPanleWithIcon& tile = *ButtonPanels.at(button);
        tile.Line2->setText(text("GamePad_PressKey"));
        tile.Line2->setColor(TextColorScreens::Gold->_color);
    }
    GamePad::SendRawButtons = button != nullptr;
}

// Saves first, then ends a wait still open, which keeps its old binding. The in-game host exists
// once a game is loaded, and its presence decides which settings screen to return to.
void GamePadScreen::Back() {
    Game::save_settings->SaveSettings();
    Select(nullptr);
    fire(SettingsMenu::_instance ? SettingsMenu::SCREEN_SETTINGS_COMBO_ID : MainMenu::SETTINGS_SCREEN_ID);
}
