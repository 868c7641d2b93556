// Which of the HUD's elements show, and where: by the view, the control scheme, the gamepad and the bindings.
#include <initializer_list>
#include <optional>
#include <vector>

#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/input/BindButtons.h"
#include "rules/save/SettingsSave.h"
#include "ui/hud/CanvasButton.h"
#include "ui/hud/MessagePanel.h"
#include "ui/hud/SlidingMenus.h"
#include "ui/hud/inGameUI.h"
#include "ui/hud/panels/CargoBoxPanel.h"
#include "ui/hud/panels/PowerGauge.h"
#include "ui/hud/panels/QuickPanel.h"
#include "ui/hud/panels/SignalCircle.h"
#include "ui/hud/panels/Spectrum.h"
#include "ui/hud/panels/StatusPanel.h"
#include "ui/hud/panels/enemiesControl.h"
#include "ui/hud/panels/weaponControl.h"
#include "ui/kit/GamePad.h"
#include "ui/kit/VirtualStick.h"
#include "ui/maps/MiniMap.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

// The order is that of functionButtons: ShowFlightControls pairs the two by index.
std::array<int, 3> inGameUI::Bindings() {
    const SettingsData2& settings = Game::save_settings->_settings2;
    return {static_cast<int>(settings.bindedButton), static_cast<int>(settings.binded2Button),
            static_cast<int>(settings.binded3Button)};
}

// Takes a snapshot of what the arrangement depends on and does nothing if it equals the last one,
// so it can be called often. A new setting that affects the HUD has to join Layout, or changing it
// would have no effect until something else changes.
void inGameUI::SetVisibility(bool mapShown) {
    const SettingsData2& settings = Game::save_settings->_settings2;
    const Layout layout{.mapShown = mapShown,
                        .stickControl = settings.stickControl,
                        .showStats = settings.showStats,
                        .minimap = settings.minimap,
                        .touchControls = settings.showUIWithGamepad || !GamePad::Active,
                        .bindings = Bindings()};
    if (layout == appliedLayout) return;
    // A change of scheme under a held finger could leave the old control's input in force, so
    // touch input is released first. On the first call appliedLayout is empty and there is nothing
    // to release.
    if (appliedLayout && appliedLayout->stickControl != layout.stickControl) {
        FlightInput::Release(FlightInput::Source::Touch);
        Stick->End();
    }
    appliedLayout = layout;
    prevVis = mapShown;

    for (const auto& element : MapShowElements) element->visible = mapShown;
    for (const auto& element : MapHideElements) element->visible = !mapShown;
    // Runs after the lists, whose blanket setting it narrows by scheme, gamepad and bindings.
    if (!mapShown) ShowFlightControls(layout);
    SetTopButtons(mapShown);
    fpsCounter->visible = layout.showStats;
    signalWaves->visible = spectrum->visible;
}

void inGameUI::ShowFlightControls(const Layout& layout) {
    const bool byStick = layout.stickControl;
    Stick->visible = fire2Btn->visible = byStick && layout.touchControls;
    boostBtn->visible = layout.touchControls;
    // The left pad stays, unseen, as the area that the stick answers to.
    rightEngineButton->visible = !byStick;
    for (const auto& pad : {leftEngineButton, rightEngineButton}) pad->setAlpha(byStick ? 0 : 0.3);

    for (size_t i = 0; i < functionButtons.size(); ++i) {
        const int binding = layout.bindings[i];
        // A binding of 0 or less hides its button even when the touch controls are shown.
        functionButtons[i]->visible = layout.touchControls && binding > 0;
        const BindButtons* bound = BindButtons::At(binding);
        if (bound && bound != BindButtons::none) functionButtons[i]->ChangeImage(bound->_texture);
    }
    // Has to follow the loop, which may just have shown this button: the layout with two pads
    // gives it no place.
    if (!byStick) functionButtons[1]->visible = false;
    PlaceActionButtons(byStick);
    miniMap->visible = layout.minimap;
}

// Everything hangs from the x of the system gauge. With pads, FN1, boost and FN3 stand in one row
// from left to right, canvasButtonD apart; fire2Btn and FN2 are not moved, as they are hidden
// then.
void inGameUI::PlaceActionButtons(bool stickControl) {
    constexpr double additionalShiftRightBTNS = 5;
    constexpr double kWidePitch = borderOffset + 1.5 * canvasButtonD;
    const auto& [FN1Btn, FN2Btn, FN3Btn] = functionButtons;
    const double right = systemGauge->x;

    if (!stickControl) {
        const double row = rightEngineButton->y - canvasButtonD / 2;
        FN3Btn->setPosition(right, row);
        boostBtn->setPosition(right - canvasButtonD, row);
        FN1Btn->setPosition(right - 2 * canvasButtonD, row);
        return;
    }
    const double floor = statusPanel->HullTextY() - additionalShiftRightBTNS;
    const double rise = kButtonPitch + additionalShiftRightBTNS;
    // With a borderOffset of 10 and a canvasButtonD of 40, kWidePitch is 70: fire2Btn lies 70 left
    // of the gauge and 49 above the floor, FN3 119 left and 28 above. The order matters, as boost
    // and FN2 read the position of fire2Btn, and FN1 reads that of FN3.
    fire2Btn->setPosition(right - kWidePitch, floor - 0.7 * kWidePitch);
    boostBtn->setPosition(right - 0.3 * kButtonPitch, fire2Btn->y);
    FN2Btn->setPosition(fire2Btn->x, fire2Btn->y - rise);
    FN3Btn->setPosition(right - 1.7 * kWidePitch, floor - 0.4 * kWidePitch);
    FN1Btn->setPosition(FN3Btn->x, FN3Btn->y - rise);
}

// Places the row from left to right, each button from the one before. With a canvasButtonD of 40,
// the radar pushes the map button 85 to the right.
void inGameUI::SetTopButtons(bool mapShown) {
    const bool besideRadar = !mapShown && Game::save_settings->_settings2.minimap;
    mapBtn->x = borderOffset +
                (besideRadar ? Main::SHIFT_LEFT + 1 + 2.6 * canvasButtonD : Main::SHIFT_LEFT + canvasButtonD / 2);
    if (mapShown) return;
    bottomMenu->x = bottomMenuBtn->x = mapBtn->x + kButtonPitch;
    externalBtn->x = bottomMenuBtn->x + kButtonPitch;
    cargoPanel->FitBetween(externalBtn->x + canvasButtonD / 2, fireBtn->x - canvasButtonD / 2);
}

namespace {

/// Where the shown parts of a node lie on the stage: a list's hidden rows take no room. Empty when nothing shows.
engine::Rect ShownPlace(const engine::DisplayObject& node) {
    if (!node.shown()) return {};
    const auto* group = dynamic_cast<const engine::Container*>(&node);
    if (!group || group->numChildren() == 0) return node.stageBounds();
    // Optional rather than an empty Rect, so that the union starts from the first shown part and
    // is not stretched to the origin of the stage.
    std::optional<engine::Rect> all;
    for (const Ref<engine::DisplayObject>& part : group->children()) {
        const engine::Rect place = ShownPlace(*part);
        if (!place.empty()) all = all ? all->united(place) : place;
    }
    return all.value_or(engine::Rect{});
}

}  // namespace

std::vector<engine::Rect> inGameUI::TakenPlaces() const {
    std::vector<engine::Rect> places{messages->stageStrip()};
    for (const Ref<engine::DisplayObject>& element : children()) {
        // Buttons are found by type, so a new CanvasButton on the HUD is counted without being
        // listed here.
        if (dynamic_cast<const CanvasButton*>(element.get())) places.push_back(ShownPlace(*element));
    }
    const std::initializer_list<const engine::DisplayObject*> lines = {
        Stick.get(),   quickPanel.get(), statusPanel.get(), weaponsInfo.get(),  enemyInfo.get(),
        miniMap.get(), cargoPanel.get(), systemGauge.get(), enginesGauge.get(), weaponsGauge.get()};
    for (const engine::DisplayObject* line : lines) places.push_back(ShownPlace(*line));
    // Button by button: the middle of an open ring is free.
    for (const SlidingMenu* menu : Menus()) {
        for (const Ref<engine::DisplayObject>& button : menu->children()) places.push_back(ShownPlace(*button));
    }
    // The pilot's own ship, in the middle of the screen, is no more to be covered than a control.
    if (const Ship* ship = ShipsManager::player_ship) places.push_back(ShownPlace(*ship));
    // Hidden elements have come through as empty places, so the loops above need no test of their
    // own.
    std::erase_if(places, [](const engine::Rect& place) { return place.empty(); });
    return places;
}
