// The system's stars and planets: their menu, and what follows from the ship's position among them.
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/flight/Refusals.h"
#include "rules/ships/ShipInfo.h"
#include "ui/HandOver.h"
#include "ui/hud/SlidingMenus.h"
#include "ui/hud/TargetPointer.h"
#include "ui/hud/inGameUI.h"
#include "ui/hud/panels/SignalCircle.h"
#include "ui/hud/panels/Spectrum.h"
#include "ui/menus/GameMenu.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"

using namespace ButtonNames;

// None of these actions carries a planet. The handlers work on planetSelected, which
// onPlanetSelected stores before it toggles the menu.
void inGameUI::BindPlanetActions() {
    On(BUTTON_SCREEN_PLANET_INFO, [this] { OpenPlanetInfo(); });
    On(BUTTON_ACTION_PLANET_SCAN, [this] { RequestScan(); });
    On(BUTTON_ACTION_PLANET_LANDING, [this] { RequestLanding(); });
}

// The survey must have the new bodies before SetStarsDiscovered, which takes no argument and works
// from the survey's own state.
void inGameUI::SystemChanged(const SystemObjects& bodies) {
    survey.systemPlanets = bodies;
    spectrum->SetSpectr(Spectroscopy::SubstancesOf(bodies));
    survey.SetStarsDiscovered();
}

void inGameUI::onPlanetSelected(int index) {
    const Ship* ship = ShipsManager::LivePlayer();
    const Ref<PlanetConfig> body = survey.Body(index);
    if (!ship || !body) return;
    // The ship has to be slow enough for StandStillRefusal, or the planet is not selected and the
    // previous selection stays.
    if (const auto refusal = StandStillRefusal(ship->speed)) return Refuse(text(*refusal), "stationErr");
    // The click is announced under the full name and again under the short one, so a listener can
    // wait for either.
    SendAction(BUTTON_ACTION_CLICK_PLANET_ + body->fullName);
    SendAction(BUTTON_ACTION_CLICK_PLANET_ + body->name);
    planetSelected = index;
    ToggleMenu(*planetMenu);
}

void inGameUI::OpenPlanetInfo() {
    PlanetConfig* body = survey.Body(planetSelected);
    if (!body) return;
    // The body is filled in before the screen opens, so that the screen finds its subject already
    // set.
    InspectedBody::objectInfo = body;
    InspectedBody::seed = body->seed;
    InspectedBody::isScanned = survey.IsScanned(planetSelected);
    GameMenu::_instance->Open(GameMenu::SCREEN_PLANET_INFO_ID);
    planetMenu->Hide();
}

// The menu closes first, whatever the outcome. The scanner is checked last, so the pilot hears
// about a missing module only when there is a ship and a body to scan.
void inGameUI::RequestScan() {
    planetMenu->Hide();
    const Ship* ship = ShipsManager::LivePlayer();
    const PlanetConfig* body = survey.Body(planetSelected);
    if (!ship || !body || !TriggerNeed(ModuleSubType::PlanetScanner).Require(*ship->modules)) return;
    // A body that can still be scanned only gets the start event here; the refusal and the action
    // below are for bodies already done.
    if (survey.CanScan(planetSelected)) return bus.emit(Events::PLANET_START_SCAN, int{planetSelected});
    Refuse(text("PlanetScanAlreadyDone"), "scanErr");
    // A quest may be waiting for a scan that was made before it asked.
    SendAction(BUTTON_ACTION_SCAN_PLANET_ + body->fullName);
}

void inGameUI::RequestLanding() {
    planetMenu->Hide();
    const Ship* ship = ShipsManager::LivePlayer();
    if (!ship || !TriggerNeed(ModuleSubType::PlanetaryVehicle).Require(*ship->modules)) return;
    // The body is checked first, so CreatePlanetUniverse is not called with an index that has no
    // body. Both failures give the same message.
    if (!survey.Body(planetSelected) || !CreatePlanetUniverse(planetSelected)) {
        Refuse(text("LandingNotAllow"), "landErr");
    }
}

void inGameUI::ObjectDiscovered(const std::string& body) {
    ShowMessage(text("DiscoveredMessage") + body, 3, TextColor::Blue);
    Game::SoundManager->play_effect(EffectsSound::discovered);
}

void inGameUI::SHIP_PositionChanged(engine::Point ship) {
    constexpr int kReportsPerMappingPass = 10;
    // The signal is computed only while the spectrum is raised, which spares the work on the other
    // reports.
    if (spectrum->IsRaised()) signalWaves->SetSignal(Spectroscopy::CalcSignal(selectedPlanets, ship));
    // The counter runs from 0 to 9 and wraps, so the mapping pass below runs on every tenth
    // report. From 0, nine reports give 1 to 9 and the tenth gives 0. It advances without a live
    // ship too, so a pass that falls in that time is skipped, not postponed.
    checkMappedSkip = (checkMappedSkip + 1) % kReportsPerMappingPass;
    if (const Ship* player = ShipsManager::LivePlayer(); player && checkMappedSkip == 0) {
        spectrum->SettMapped(survey.CheckMappedPlanets(ship, player->info->PlanetScannerDistance));
    }
    // Unlike the mapping pass, the arrow is redrawn on every report, since it must follow the
    // ship's movement.
    pointer->DrawArrow(ship, shipSpeed);
}

// The pointer takes the target even when there is no ship; only the steps after it need one.
void inGameUI::onSetArrowToObject(const ArrowTarget& target) {
    pointer->SetTarget(target);
    Ship* player = ShipsManager::player_ship;
    if (!player) return;
    player->targetObject = target.arrowObject;
    const Ship* other = player->TargetShip();
    // The action is sent only when the chosen object is a ship that has the player as its own
    // target.
    if (other && other->TargetShip() == player) SendAction(BUTTON_CLICK_SELECT_ENEMY);
}
