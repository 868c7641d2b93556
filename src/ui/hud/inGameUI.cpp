/*
 * Runs the HUD from three sources: bus events, action names and frames. The constructor builds the
 * elements, binds action names to effects and then subscribes, so the handlers find both in place.
 * A release is looked up by name in the effects map, while a press goes through a few fixed tests.
 * The frame handler moves what has to be smooth and leaves layout and slower readouts to two ticks
 * that count frames. Failures to store something are flagged when reported and told from the frame
 * once the message strip can be read.
 */
#include "ui/hud/inGameUI.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/platform/Device.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyMap.h"
#include "ui/dialog/DialogBoard.h"
#include "ui/hud/MessagePanel.h"
#include "ui/hud/SlidingMenus.h"
#include "ui/hud/TargetPointer.h"
#include "ui/hud/panels/CargoBoxPanel.h"
#include "ui/hud/panels/SignalCircle.h"
#include "ui/hud/panels/Spectrum.h"
#include "ui/hud/panels/enemiesControl.h"
#include "ui/hud/panels/weaponControl.h"
#include "ui/kit/ScreenHost.h"
#include "ui/maps/MiniMap.h"
#include "ui/maps/system/PlanetSystemMap.h"
#include "ui/menus/HelpMenu.h"
#include "world/ships/ShipsManager.h"
#include "world/story/DialogManager.h"

using namespace ButtonNames;

inGameUI::inGameUI() {
    _instance = this;
    Build();
    // Needs the elements from Build, and gives them the flight layout before the first frame.
    SetVisibility(false);
    BindScreenActions();
    BindMapActions();
    BindStationActions();
    BindFlightActions();
    BindModuleActions();
    BindPlanetActions();
    Listen();
    onFrame([this](double dt) { onEnterFrame(dt); });
}

// Defined here because the header only declares TargetPointer, and destroying its unique_ptr needs
// the full type.
inGameUI::~inGameUI() = default;

void inGameUI::Listen() {
    using namespace Events;
    keep(bus.on(BUTTON_START_TOUCH, [this](const std::string& action) { OnButtonStartTouch(action); }));
    keep(bus.on(BUTTON_END_TOUCH, [this](const std::string& action) { OnButtonEndTouch(action); }));
    keep(bus.on(SHIP_POSITION, [this](engine::Point ship) { SHIP_PositionChanged(ship); }));
    keep(bus.on(SYSTEM_CHANGED, [this](const SystemObjects& bodies) { SystemChanged(bodies); }));
    keep(bus.on(SYSTEM_ID_CHANGED, [this](std::uint32_t seed) { survey.SetSystem(seed); }));
    keep(bus.on(COMPONENTS_SELECTED_CHANGED, [this](const Spectroscopy::Substances& picked) {
        selectedPlanets = Spectroscopy::SearchPlanets(survey.systemPlanets, picked);
    }));
    keep(bus.on(SHIP_INFO, [this](const ShipInfo& ship) { ShipInfoChanged(ship); }));
    keep(bus.on(SYSTEM_OBJECT_DISCOVERED, ObjectDiscovered));
    keep(bus.on(PLANET_SELECTED, [this](int index) { onPlanetSelected(index); }));
    keep(bus.on(STATION_SELECTED, [this](int index) { onStationSelected(index); }));
    keep(bus.on(STATIONS_CHANGED, [this](const std::vector<Ref<StationBase>>& all) { systemStations = all; }));
    keep(bus.on(SET_ARROW_TO_OBJECT, [this](const ArrowTarget& target) { onSetArrowToObject(target); }));
    keep(bus.on(SHOW_MESSAGE, [this](const MessageInfo& message) {
        messages->AddMessage(message.msg, message.duration, message.color, message.type);
    }));
    // These three handlers only raise a flag, since the strip may be covered now and a line sent
    // at once could run out unseen.
    keep(bus.on(AUTOSAVE_FAILED, [this] { failedSaveUntold = true; }));
    keep(bus.on(SETTINGS_NOT_KEPT, [this] { settingsNotKeptUntold = true; }));
    keep(bus.on(PROGRESS_NOT_KEPT, [this] { progressNotKeptUntold = true; }));
    // A failure not told yet was of the game that was left.
    keep(bus.on(GAME_MADE_LIVE, [this] { failedSaveUntold = false; }));
    keep(bus.on(PLANET_SCAN_COMPLETED_ID, [this](int index) { survey.OnPlanetScanCompleted(index); }));
    keep(bus.on(CHANGED_WEAPONS_ATTACK, [this] { onChangedWeaponsAttack(); }));
    keep(bus.on(GATES_SELECTED, onGatesSelected));
    keep(bus.on(DIALOG_BUTTON_END_TOUCH, onDialogButtonEnd));
}

void inGameUI::OnPlayerShipReloaded() {
    // Show hands the list the new ship and Hide follows at once, so that it does not stay open.
    weaponsInfo->Show(ShipsManager::player_ship);
    weaponsInfo->Hide();
    enemyInfo->UpdateInfo(ShipsManager::player_ship);
}

void inGameUI::onEnterFrame(double dt) {
    pointer->MoveBrackets(dt);
    // Frames are counted instead of time: at 60 frames a second the limit is 6, so the tick comes
    // on every 7th frame, and below 10 it comes on every frame.
    if (++updateCounterSpectrum > screen::calc_fps / 10) {
        updateCounterSpectrum = 0;
        FastTick();
    }
    if (++updateCounterBoxPanel > screen::calc_fps) {
        updateCounterBoxPanel = 0;
        SlowTick();
    }
    spectrum->Slide();
    signalWaves->visible = spectrum->visible;
    // Ageing comes before the notices below, so that a new line is not charged with the frame that
    // added it.
    messages->Update(dt);
    TellWhatIsNotKept();
    for (SlidingMenu* menu : Menus()) menu->Update();
    KeepHelpAhead();
    // The lists step out while a question's answers stand where they do, and come back once it is answered.
    const engine::Rect answers = DialogBoard::AnswersOnStage();
    weaponsInfo->KeepClearOf(answers);
    enemyInfo->KeepClearOf(answers);
    weaponsInfo->Update(dt);
    enemyInfo->Update(dt);
}

void inGameUI::KeepHelpAhead() {
    const bool wanted = bottomMenu->visibility >= SlidingMenu::State::Opening || HelpMenu::Shown();
    // Stores the new wish and compares it with the old one, so the pictures are loaded or put away
    // on a change and not on every frame.
    if (std::exchange(helpAhead, wanted) == wanted) return;
    if (wanted) {
        engine::assets().drawAhead(HelpMenu::Pictures());
    } else {
        engine::assets().putAway(HelpMenu::Pictures());
    }
}

void inGameUI::TellWhatIsNotKept() {
    constexpr double kSeconds = 6;
    // While the strip cannot be read the flags stay raised, and the next frame tries again.
    if (!(failedSaveUntold || settingsNotKeptUntold || progressNotKeptUntold) || !StripInView()) return;
    // Clearing the flag as it is read tells a failure once. If it happens again while its line
    // still shows, the matching type renews that line for another 6 seconds instead of adding a
    // second.
    if (std::exchange(failedSaveUntold, false)) {
        messages->AddNotice(text("AutoSaveFailed"), kSeconds, TextColor::Red, "autoSaveFailed");
    }
    if (std::exchange(settingsNotKeptUntold, false)) {
        messages->AddNotice(text("SettingsNotKept"), kSeconds, TextColor::Red, "settingsNotKept");
    }
    if (std::exchange(progressNotKeptUntold, false)) {
        messages->AddNotice(text("ProgressNotKept"), kSeconds, TextColor::Red, "progressNotKept");
    }
}

/// The strip shows in flight, and neither the dialog board, which slides over it, nor a window of screens, the
/// station's or the ship's, nor the system map, which fills the screen, stands over the HUD.
bool inGameUI::StripInView() const {
    if (!visible || !messages->visible || !parent()) return false;
    if (DialogManager::board && !DialogManager::board->_isHiden) return false;
    const auto& layers = parent()->children();
    // Later children stand above earlier ones, so the search runs from the HUD to the end of the
    // list; the HUD itself is neither kind of covering layer.
    const auto above = std::ranges::find(layers, this, &Ref<engine::DisplayObject>::get);
    return std::none_of(above, layers.end(), [](const Ref<engine::DisplayObject>& layer) {
        return layer->visible &&
               (dynamic_cast<const ScreenHost*>(layer.get()) || dynamic_cast<const PlanetSystemMap*>(layer.get()));
    });
}

/// About ten times a second.
void inGameUI::FastTick() {
    if (spectrum->visible) {
        spectrum->DrawSpectr();
        signalWaves->Draw();
    }
    if (miniMap->visible) miniMap->Update();
    // The map's state is polled here, so opening or closing it reaches the layout with the next
    // tick.
    SetVisibility(GalaxyMap::visibility);
}

/// About once a second.
void inGameUI::SlowTick() {
    cargoPanel->Update();
    enemyInfo->UpdateInfo(ShipsManager::player_ship);
    // The rest serves the statistics line alone and is skipped while that is hidden.
    if (!fpsCounter->visible) return;
    constexpr std::uint64_t kMegabyte = std::uint64_t{1024} * 1024;
    fpsCounter->setText(fmt::format("fps:{} mem:{} free:{}", screen::calc_fps, engine::memoryUsed() / kMegabyte,
                                    engine::memoryFree() / kMegabyte));
}

void inGameUI::OnButtonStartTouch(const std::string& action) {
    // A press covers what has to begin before the finger lifts; for the attack button it only
    // notes the time.
    if (action == BUTTON_ACTION_FIRE) AttackManual(true);
    if (action == BUTTON_ACTION_BRAKE) ShipsManager::MANUAL_BRAKE = true;
    if (action == BUTTON_ACTION_ATTACK) attackButtonStartTime = Clock::milliseconds();
    if (action == BUTTON_ACTION_FN1) RunBindActionStart(Bindings()[0]);
    if (action == BUTTON_ACTION_FN2) RunBindActionStart(Bindings()[1]);
    if (action == BUTTON_ACTION_FN3) RunBindActionStart(Bindings()[2]);
}

void inGameUI::OnButtonEndTouch(const std::string& action) {
    const auto effect = effects.find(action);
    // An action name without an effect is ignored.
    if (effect != effects.end()) guarded(effect->first, effect->second);
}

void inGameUI::On(std::string_view action, std::function<void()> effect) {
    // An existing entry is kept by emplace, so the first effect given for a name stays and a later
    // one is dropped.
    effects.emplace(action, std::move(effect));
}
