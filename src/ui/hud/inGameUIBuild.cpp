// What the HUD is made of, from the bottom up. What moves with the view or the control scheme is placed later, by
// the visibility pass.
#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/save/Save.h"
#include "ui/hud/CanvasButton.h"
#include "ui/hud/HudParts.h"
#include "ui/hud/MessagePanel.h"
#include "ui/hud/SlidingMenus.h"
#include "ui/hud/TargetPointer.h"
#include "ui/hud/inGameUI.h"
#include "ui/hud/panels/CargoBoxPanel.h"
#include "ui/hud/panels/PowerGauge.h"
#include "ui/hud/panels/QuickPanel.h"
#include "ui/hud/panels/SelectionSQ.h"
#include "ui/hud/panels/SignalCircle.h"
#include "ui/hud/panels/Spectrum.h"
#include "ui/hud/panels/StatusPanel.h"
#include "ui/hud/panels/enemiesControl.h"
#include "ui/hud/panels/weaponControl.h"
#include "ui/kit/Pictures.h"
#include "ui/kit/VirtualStick.h"
#include "ui/maps/MiniMap.h"
#include "ui/maps/PlanetArrowInactive.h"

using namespace ButtonNames;
using engine::Point;

// One row of the button tables below. The trailing defaults let a row stop after its icon or its
// label; a row that needs another size gives it as the fourth value, as the landing button does
// with 20. It must stay a plain aggregate of literals, because the tables are constexpr.
struct inGameUI::MenuEntry {
    ActionName action;
    std::string_view icon;
    std::string_view labelKey = {};
    int size = buttonSize;
    double iconScale = 0.4;

    // Each call makes a new button, so a row is a template and never holds a widget. The label is
    // looked up and upper-cased here, at run time, which is what allows the tables themselves to
    // be constant. An empty key skips the lookup and gives an unlabelled button.
    Ref<CanvasButton> Make(std::string_view style = CanvasButton::RoundBTN) const {
        const std::string label = labelKey.empty() ? "" : toUpperCase(text(labelKey));
        return makeRef<CanvasButton>(action, size, icon, iconScale, label, style);
    }
};

namespace {

/// From a screen edge to the centre of a button beside it.
constexpr double kEdgeInset = 25;

// Centre line of the top row: with a SHIFT_TOP of 10 it is 25 + 10 = 35.
double TopRow() {
    return kEdgeInset + Main::SHIFT_TOP;
}

// Centre line of the column at the right edge: on a screen 480 wide with a SHIFT_RIGHT of 20 it is
// 480 - 25 - 20 = 435.
double RightColumn() {
    return screen::width - kEdgeInset - Main::SHIFT_RIGHT;
}

// Puts the object's origin, not necessarily the middle of its picture, at the middle of the
// screen. The screen size is read once, so a later change of size needs another call.
void Center(engine::DisplayObject& object) {
    object.setPosition(screen::width / 2.0, screen::height / 2.0);
}

}  // namespace

// Creates the widget as a child of the HUD and enters it in MapHideElements in the same step, so
// that neither half can be forgotten. A widget made with plain add, such as the spectrum, stays
// out of that list.
template <class Widget, class... Args>
Ref<Widget> inGameUI::AddForFlight(Args&&... args) {
    Ref<Widget> widget = add<Widget>(std::forward<Args>(args)...);
    MapHideElements.push_back(widget);
    return widget;
}

// Attaches the button but enters it in neither MapHideElements nor MapShowElements. A caller that
// wants it to follow the map has to list it itself, as AddMapTools and AddPowerControls do.
Ref<CanvasButton> inGameUI::AddButton(const MenuEntry& entry, Point place) {
    auto button = entry.Make();
    button->setAlpha(1);
    button->setPosition(place.x, place.y);
    addChild(button);
    return button;
}

// The order of the steps counts twice. Children added later lie above earlier ones, and several
// steps read what an earlier one made: AddActionButtons needs weaponsGauge, AddBottomMenu needs
// mapBtn, AddStick needs leftEngineButton, and the target pointer needs the brackets and the
// arrow.
void inGameUI::Build() {
    const auto brackets = AddForFlight<SelectionSQ>();
    mapBtn = AddButton({BUTTON_SCREEN_GALAXY_MAP, "icon_map", "BTN_Map"}, {0, TopRow()});
    AddMapTools();
    const double powerBarsTop = AddPowerControls();
    // The lists start one pitch and one bar height below the top of the lower bars. If that top is
    // 66, the pitch 6 and the bar height 4, they start at 76.
    AddSideLists(powerBarsTop + PowerGauge::kBarPitch + PowerGauge::kBarHeight);
    statusPanel = AddForFlight<StatusPanel>();
    quickPanel = AddForFlight<QuickPanel>();
    AddActionButtons();

    signalWaves = AddForFlight<SignalCircle>(50, 75, 0xFFFFFFFF);
    Center(*signalWaves);
    // The container is what goes into MapHideElements; the arrow inside it is not listed. The
    // container keeps its default position, so centring the arrow within it also centres the arrow
    // on the screen.
    const auto arrow = AddForFlight<Container>()->add<PlanetArrowInactive>();
    Center(*arrow);
    arrow->setAlpha(0.5);
    // The arrow covers the middle of the view, so touches have to pass through it to whatever lies
    // beneath.
    arrow->touchable = false;
    messages = AddForFlight<MessagePanel>();
    messages->y = powerBarsTop;
    // One button pitch plus the larger of the two margins, so a single distance clears both edges.
    // With a pitch of 50, a bottom margin of 10 and a right margin of 34 it is 84.
    const int arrowShift = toInt(kButtonPitch + std::max(Main::SHIFT_BOTTOM, Main::SHIFT_RIGHT));
    // The pointer gets a callback rather than a list of places, so each call sees the layout as it
    // is then. The callback captures this, so the pointer must not outlive the HUD, which owns it.
    pointer = std::make_unique<TargetPointer>(arrow, brackets, arrowShift, [this] { return TakenPlaces(); });
    AddHeatAlert();
    AddEnginePads();

    miniMap = AddForFlight<MiniMap>(2 * canvasButtonD, 2 * canvasButtonD);
    miniMap->setPosition(Main::SHIFT_LEFT + 1, Main::SHIFT_TOP + 1);
    AddBottomMenu();
    cargoPanel = AddForFlight<CargoBoxPanel>();
    cargoPanel->y = TopRow();
    // Added with plain add, so it is not among the widgets in MapHideElements.
    spectrum = add<Spectrum>(90);
    AddRoundMenus();
    AddStick();
    AddStatistics();
}

void inGameUI::AddMapTools() {
    // clang-format off
    constexpr MenuEntry kColumn[] = {
        {BUTTON_SCREEN_ACTION_MAP_ROUTE,     "icon_route",       "BTN_Route"},
        {BUTTON_SCREEN_ACTION_MAP_ADD_POINT, "icon_addPoint",    "BTN_AddRoutePoint"},
        {BUTTON_SCREEN_MAP_BOOKMARKS,        "icon_bookmark",    "BTN_Bookmarks"},
        {BUTTON_SCREEN_MAP_BOOKMARK_ADD,     "icon_addBookmark", "BTN_BookmarkAdd"},
    };
    // clang-format on
    Point place{RightColumn(), TopRow()};
    // Each button is placed by the real height of the one above it, so the column adapts to
    // buttons of different heights. With a top row at 25, heights of 40 and a borderOffset of 4,
    // the centres fall at 25, 69, 113 and 157.
    for (const MenuEntry& tool : kColumn) {
        MapShowElements.push_back(AddButton(tool, place));
        place.y += MapShowElements.back()->height() + borderOffset;
    }
    // Shares the top row but stands at the middle of the screen, so it cannot be a row of the
    // column table.
    MapShowElements.push_back(
        AddButton({BUTTON_SCREEN_GALAXY_MAP_FILTERS, "icon_scope", "BTN_Filters"}, {screen::width / 2.0, TopRow()}));
}

/// Returns the top of the lower bars.
double inGameUI::AddPowerControls() {
    // Columns count leftwards from the right edge: with RightColumn at 435 and a pitch of 50,
    // columns 0, 1 and 2 stand at 435, 385 and 335. A button's position is its centre, hence the
    // half height on the way down to its gauge.
    const auto addLine = [this](const MenuEntry& entry, int column) {
        const auto button = AddButton(entry, {RightColumn() - column * kButtonPitch, TopRow()});
        MapHideElements.push_back(button);
        auto gauge = AddForFlight<PowerGauge>(0.8 * canvasButtonD);
        gauge->setPosition(button->x, button->y + button->height() / 2 + borderOffset);
        return gauge;
    };
    systemGauge = addLine({BUTTON_ACTION_POWER_SYS, "cpu_icon"}, 0);
    enginesGauge = addLine({BUTTON_ACTION_POWER_ENG, "icon_power_engines"}, 1);
    weaponsGauge = addLine({BUTTON_ACTION_POWER_WEP, "icon_power_weapon"}, 2);
    // The three buttons share a row and a size, so the system gauge's height on the screen answers
    // for all three.
    return systemGauge->y + PowerGauge::kBarPitch;
}

void inGameUI::AddSideLists(double top) {
    // A quarter of the screen, but at most 80: a width of 240 gives 60, while 480 would give 120
    // and is capped.
    const int listWidth = std::min(screen::width / 4, 80);
    weaponsInfo = AddForFlight<weaponControl>(listWidth);
    enemyInfo = AddForFlight<enemiesControl>(listWidth);
    weaponsInfo->y = enemyInfo->y = top;
}

// Must run after AddPowerControls, because the attack button is placed from weaponsGauge. The
// other buttons get only their row here and keep x at 0.
void inGameUI::AddActionButtons() {
    const auto addButton = [this](const MenuEntry& entry, double opacity) {
        auto button = AddButton(entry, {0, TopRow()});
        button->setAlpha(opacity);
        MapHideElements.push_back(button);
        return button;
    };
    fireBtn = addButton({BUTTON_ACTION_ATTACK, "icon_cannon", "BTN_Attack"}, 1);
    // The next column to the left of the power buttons: if weapons stand at 335 and the pitch is
    // 50, this is 285.
    fireBtn->x = weaponsGauge->x - kButtonPitch;
    externalBtn = addButton({BUTTON_ACTION_SHOW_EXTERNAL, "icon_external2", "BTN_External"}, 1);
    bottomMenuBtn = addButton({BUTTON_ACTION_BOTTOM_MENU, "icon_menu", "MenuInGameBTN"}, 1);

    constexpr double kFaint = 0.7;
    // Named initialisers skip labelKey, so the button has no caption although its size and icon
    // scale are both set.
    fire2Btn = addButton({.action = BUTTON_ACTION_FIRE, .icon = "icon_attack", .size = 27, .iconScale = 0.6}, kFaint);
    boostBtn = addButton({BUTTON_ACTION_BOOST, "icon_boost"}, kFaint);
    // The order matters: the first, second and third buttons run Bindings()[0], [1] and [2] in
    // BindFlightActions.
    functionButtons = {addButton({BUTTON_ACTION_FN1, "icon_function"}, kFaint),
                       addButton({BUTTON_ACTION_FN2, "icon_function"}, kFaint),
                       addButton({BUTTON_ACTION_FN3, "icon_function"}, kFaint)};
}

void inGameUI::AddHeatAlert() {
    // One picture serves both edges. Its pivot is on its left side, so a facing of -1 mirrors it
    // about the screen edge: placed at x = screen::width, it reaches leftwards into the view
    // instead of off the screen.
    const auto addEdge = [this](double edgeX, double facing) {
        auto glow = AddForFlight<engine::Image>(kit::InterfacePicture("redAlert"));
        glow->alignPivot(0, 0.5);
        glow->setPosition(edgeX, screen::height / 2.0);
        glow->scaleX = facing;
        glow->scaleY = 1.2;
        glow->touchable = false;
        // Both glows start fully transparent and are kept in members so that their alpha can be
        // changed later.
        glow->setAlpha(0);
        return glow;
    };
    redAlertLeft = addEdge(0, 1);
    redAlertRight = addEdge(screen::width, -1);
}

void inGameUI::AddEnginePads() {
    // Both pads share one handler, and the captured side tells it which pad was touched. On a
    // screen of 480 by 320 a pad is 120 wide and about 133 high, and it stands on the bottom
    // margin.
    const auto addPad = [this](FlightInput::Side side, ActionName padName) {
        auto pad = AddForFlight<engine::Image>(kit::InterfacePicture("EngineButton"));
        pad->name = padName;
        pad->setSize(screen::width / 4.0, screen::height / 2.4);
        pad->y = screen::height - pad->height() - Main::SHIFT_BOTTOM;
        pad->onTouch([this, side](engine::TouchEvent& event) { onTouchEngine(side, event); });
        return pad;
    };
    leftEngineButton = addPad(FlightInput::Side::Left, BUTTON_ENGINE_LEFT);
    rightEngineButton = addPad(FlightInput::Side::Right, BUTTON_ENGINE_RIGHT);
    rightEngineButton->x = screen::width;
    // Mirrors the pad about its origin at the right edge, so it extends leftwards into the screen.
    // It multiplies because setSize has already stored the stretch in the scale; assigning -1
    // would lose the width.
    rightEngineButton->scaleX *= -1;
}

// The ratings row needs cloud saves, and it is also left out when isZQversion and
// restoredUnknownSave are both set. The menu then gets three buttons instead of four.
void inGameUI::AddBottomMenu() {
    // clang-format off
    constexpr MenuEntry kEntries[] = {
        {BUTTON_ACTION_HELP,      "icon_help",         "HelpHeadersHeader"},
        {BUTTON_ACTION_SETTINGS,  "icon_power_system", "BTN_SETTINGS"},
        {BUTTON_ACTION_ACHIVES,   "icon_crown",        "RatingsBtn"},
        {BUTTON_ACTION_QUICKSAVE, "icon_quicksave",    "BTN_QUICKSAVE"},
    };
    // clang-format on
    const bool hasRatings = Main::isCloudSavesEnabled && !(Main::isZQversion && Game::save->_extra.restoredUnknownSave);
    // The offset comes from the map button's real height, so mapBtn has to exist by now.
    bottomMenu = AddForFlight<DropDownMenu>(toInt(mapBtn->height() + borderOffset));
    bottomMenu->y = TopRow();
    for (const MenuEntry& entry : kEntries) {
        if (hasRatings || entry.action != BUTTON_ACTION_ACHIVES) bottomMenu->AddButton(entry.Make());
    }
}

// Takes a span so that tables of any length fit. The buttons become children of the menu and not
// of the HUD, so only the menu itself is listed in MapHideElements.
Ref<RoundMenu> inGameUI::AddRoundMenu(int radius, std::span<const MenuEntry> entries) {
    auto menu = AddForFlight<RoundMenu>(radius);
    Center(*menu);
    for (const MenuEntry& entry : entries) menu->AddButton(entry.Make(CanvasButton::PolyBTN));
    return menu;
}

void inGameUI::AddRoundMenus() {
    // clang-format off
    constexpr MenuEntry kShip[] = {
        {BUTTON_SCREEN_MODULES,            "icon_modules",        "BTN_Modules"},
        {BUTTON_SCREEN_SYSTEM_OBJECTS,     "icon_radar",          "BTN_Objects"},
        {BUTTON_SCREEN_SYSTEM_OBJECTS_MAP, "icon_discovery",      "BTN_Planets"},
        {BUTTON_ACTION_AUTOPILOT,          "icon_autopilot2",     "BTN_Autopilot"},
        {BUTTON_SCREEN_CARGO,              "icon_cargo",          "BTN_Cargo"},
        {BUTTON_ACTION_WARP_JUMP,          "icon_jump",           "BTN_Warp"},
        {BUTTON_SCREEN_MISSIONS_SHIP,      "icon_tasks",          "BTN_Missions"},
        {BUTTON_SCREEN_FLEET_SHIP,         "icon_fleet",          "BTN_onBoardFleet"},
        {BUTTON_SCREEN_SPECS,              "icon_limit",          "BTN_INFO"},
    };
    constexpr MenuEntry kPort[] = {
        {BUTTON_SCREEN_PORT_SHIPYARD,      "icon_ship",           "BTN_Shipyard"},
        {BUTTON_SCREEN_PORT_MARKET,        "icon_market",         "BTN_Market"},
        {BUTTON_SCREEN_PORT_MISSIONS,      "icon_tasks",          "BTN_Missions"},
        {BUTTON_SCREEN_PORT_SERVICE,       "icon_service",        "BTN_Service"},
        {BUTTON_SCREEN_PORT_DISCOVERIES,   "icon_scan",           "BTN_Discoveries"},
        {BUTTON_SCREEN_PORT_BAR,           "icon_bar",            "BTN_PortBar"},
    };
    constexpr MenuEntry kPlanet[] = {
        {BUTTON_SCREEN_PLANET_INFO,        "icon_scope",          "BTN_PlanetInfo"},
        {BUTTON_ACTION_PLANET_SCAN,        "icon_scan",           "BTN_PlanetScan"},
        {BUTTON_ACTION_PLANET_LANDING,     "icon_landing",        "BTN_PlanetLanding", 20},
    };
    // Shipyard, service and bar carry the same actions as in the port table, so a change to one of
    // those actions concerns both menus.
    constexpr MenuEntry kOwnStation[] = {
        {BUTTON_SCREEN_PORT_SHIPYARD,      "icon_ship",           "BTN_Shipyard"},
        {BUTTON_SCREEN_PORT_SERVICE,       "icon_service",        "BTN_Service"},
        {BUTTON_SCREEN_OWNSTATION,         "icon_station",        "SystemObjectsTypeStation"},
        {BUTTON_SCREEN_PORT_BAR,           "icon_bar",            "BTN_PortBar"},
    };
    // All nine actions here get their handlers in BindModuleActions, so a new row needs a binding
    // there as well.
    constexpr MenuEntry kExternal[] = {
        {BUTTON_ACTION_CHAFF_LAUNCHER,     "icon_chaffLauncher2", "BTN_ChaffLauncher"},
        {BUTTON_ACTION_SPECTRUM,           "icon_signal",         "BTN_Spectrum"},
        {BUTTON_ACTION_HEATSINK,           "icon_heatSink",       "BTN_Heatsink"},
        {BUTTON_ACTION_MISSILE_DEF,        "icon_missileDefence", "BTN_MissileDefence"},
        {BUTTON_ACTION_SHIELD_CELL,        "icon_shieldcellbank", "BTN_ShieldCell"},
        {BUTTON_ACTION_FIGHTERS,           "icon_fighter",        "BTN_Fighters"},
        {BUTTON_ACTION_SILENT_MODE,        "icon_spy",            "BTN_SilentMode"},
        {BUTTON_SCREEN_REPAIR_SHIP,        "icon_service",        "BTN_REPAIR"},
        {BUTTON_DRONE_COLLECTORS,          "icon_drones",         "DroneAutoBtn"},
    };
    // clang-format on
    constexpr int kWideRing = 100, kNarrowRing = 75;
    // The two menus with nine buttons use the wide ring; those with six, three and four fit on the
    // narrow one.
    shipMenu = AddRoundMenu(kWideRing, kShip);
    portMenu = AddRoundMenu(kNarrowRing, kPort);
    planetMenu = AddRoundMenu(kNarrowRing, kPlanet);
    ownStationMenu = AddRoundMenu(kNarrowRing, kOwnStation);
    externalMenu = AddRoundMenu(kWideRing, kExternal);
}

// The stick rests inside the left engine pad, so it can be placed only once AddEnginePads has
// sized that pad.
void inGameUI::AddStick() {
    const engine::Rect pad = leftEngineButton->bounds();
    Stick = AddForFlight<VirtualStick>();
    // With a left margin the stick sits further in. For a pad 120 wide it is 80 from the pad's
    // left side, against 60 when the margin is 0.
    Stick->initialX = pad.x + (Main::SHIFT_LEFT > 0 ? pad.width / 1.5 : pad.width / 2 + Main::SHIFT_LEFT);
    Stick->initialY = pad.y + pad.height / 2.9;
    Stick->setPosition(Stick->initialX, Stick->initialY);
}

void inGameUI::AddStatistics() {
    fpsCounter = add<engine::TextField>("fps: 00", hud::ConsoleFormat(7));
    fpsCounter->setPosition(0, Main::SHIFT_TOP);
    fpsCounter->setAlpha(0.7);
    // A readout only, so a tap on this corner goes to whatever lies beneath it.
    fpsCounter->touchable = false;
}
