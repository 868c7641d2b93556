// Docking, the services behind a station's menu, and the offer to repair a warp gate.
#include "engine/core/Numbers.h"
#include "rules/career/MarketGenerator.h"
#include "rules/career/MissionGenerator.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/flight/GateRepair.h"
#include "rules/flight/Refusals.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/StationType.h"
#include "rules/quests/AnswerIds.h"
#include "rules/save/Save.h"
#include "ui/HandOver.h"
#include "ui/hud/SlidingMenus.h"
#include "ui/hud/inGameUI.h"
#include "ui/station/MarketMenu.h"
#include "world/Universe.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"
#include "world/stations/Gates.h"
#include "world/stations/StationOrbital.h"
#include "world/stations/StationsManager.h"
#include "world/story/Stories.h"
#include "world/story/StoryManager.h"

using namespace ButtonNames;

namespace {

/// How far apart the seeds of a system's stations lie.
constexpr int kSeedsPerStation = 200;

void Open(std::string_view screen) {
    MarketMenu::_instance->Open(screen);
}

void RefuseService(std::string_view key, const char* kind) {
    Game::SoundManager->play_effect(EffectsSound::error);
    Refuse(text(key), kind);
}

/// For the services that the pilot's own station never has.
bool RequirePublicStation() {
    // The refusal is a text key, and its absence means that the service may open, hence the
    // negated return.
    const auto refusal = PublicServiceRefusal(SelectedStation::isOwnStationSelected);
    if (refusal) RefuseService(*refusal, "scanErr");
    return !refusal;
}

/// For those that it has once they are built.
bool RequireFacility(unsigned level) {
    // Any other station passes untested, so callers can hand in the level of the pilot's own
    // facility without asking which station is selected.
    if (!SelectedStation::isOwnStationSelected) return true;
    const auto refusal = OwnFacilityRefusal(Game::save->_ownStation, level);
    if (refusal) RefuseService(*refusal, "ownStationErr");
    return !refusal;
}

/// In light years from Sol.
engine::Point GalaxyPositionOf(const StationBase& station) {
    const OwnStationData& own = Game::save->_ownStation;
    // The own station is matched by name first and takes its place from the save. A station that
    // the catalogue lacks, or whose entry has no system, gets a default point.
    if (station.Name == own._stationName) return {own._secX, own._secY};
    const StationDBItem* entry = DBs::GetStation(station.Name);
    if (!entry || !entry->systemObject) return {};
    return {entry->systemObject->x, entry->systemObject->y};
}

GateRepair::SideSteps CurrentSideSteps() {
    const auto stories = Universe::getInstance()->sideStoryManagers();
    return {stories[0]->storyQuestID, stories[1]->storyQuestID, stories[2]->storyQuestID};
}

}  // namespace

void inGameUI::BindStationActions() {
    // Wraps a service so that the station is looked up at the click, not at the binding, and
    // SelectedStation is filled anew before the service runs. If the selected index does not fit
    // the list of stations, nothing happens.
    const auto service = [this](ActionName action, std::function<void(const StationBase&)> serve) {
        On(action, [this, serve = std::move(serve)] {
            const Ref<StationBase> station = Station(selected_stationID);
            if (!station) return;
            HandOver(*station);
            serve(*station);
        });
    };
    // Open at both kinds of station: neither of the two Require checks is made.
    service(BUTTON_SCREEN_PORT_SHIPYARD, [this](const StationBase&) {
        onSetAttack(false);
        Open(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID);
    });
    service(BUTTON_SCREEN_PORT_SERVICE, [](const StationBase&) {
        if (RequireFacility(Game::save->_ownStation._level_repairStation)) Open(MarketMenu::SCREEN_REPAIR_ID);
    });
    service(BUTTON_SCREEN_PORT_BAR, [](const StationBase&) {
        if (RequireFacility(Game::save->_ownStation._level_bar)) Open(MarketMenu::SCREEN_BAR_ID);
    });
    service(BUTTON_SCREEN_PORT_DISCOVERIES, [](const StationBase&) {
        if (RequirePublicStation()) Open(MarketMenu::SCREEN_DISCOVERIES_ID);
    });
    service(BUTTON_SCREEN_PORT_MISSIONS, [this](const StationBase& station) {
        if (RequirePublicStation()) OpenMissionBoard(station);
    });
    service(BUTTON_SCREEN_PORT_MARKET, [this](const StationBase& station) {
        if (RequirePublicStation()) OpenMarket(station);
    });
    On(BUTTON_SCREEN_OWNSTATION, [] { Open(MarketMenu::SCREEN_OWNSTATION_ID); });
}

// The tests run in a fixed order: a live ship and a station, then the docking rules, then payments
// due. Until these are passed, no action is sent and selected_stationID keeps its former value.
void inGameUI::onStationSelected(int index) {
    const Ship* ship = ShipsManager::LivePlayer();
    const Ref<StationBase> station = Station(index);
    if (!ship || !station) return;
    if (const auto refusal = DockingRefusal(*ship->info, ship->speed, !ship->SlaveShips.empty())) {
        return Refuse(text(*refusal), "stationErr");
    }
    if (HasPaymentsDue(Universe::currSystemName)) return Open(MarketMenu::SCREEN_PAYMENTS_ID);

    const OwnStationData& own = Game::save->_ownStation;
    SendAction(BUTTON_ACTION_SHOW_STATION_MENU);
    SendAction(BUTTON_ACTION_CLICK_STATION_ + station->Name);
    const bool isOwn = station->Name == own._stationName;
    // The own station reports two clicks, one under its name and one under "OWN", so a listener
    // can wait for it whatever its name is.
    if (isOwn) SendAction(BUTTON_ACTION_CLICK_STATION_ + "OWN");
    // Must come before HandOver, which derives stationID from this index and not from the station
    // it is given.
    selected_stationID = index;
    HandOver(*station);

    if (const auto away = isOwn ? OwnStationAwayRefusal(own, GalaxyMap::_instance->PointCurrent) : std::nullopt) {
        return Refuse(text(*away), "stationErr");
    }
    // Set before the menu opens, because the checks behind its buttons read this flag.
    SelectedStation::isOwnStationSelected = isOwn;
    ToggleMenu(isOwn ? *ownStationMenu : *portMenu);
}

StationBase* inGameUI::Station(int index) const {
    return index >= 0 && index < std::ssize(systemStations) ? systemStations[index].get() : nullptr;
}

void inGameUI::HandOver(const StationBase& station) const {
    const auto* orbital = dynamic_cast<const StationOrbital*>(&station);
    const engine::Point inGalaxy = GalaxyPositionOf(station);
    SelectedStation::Name = station.Name;
    // A station that is not a StationOrbital counts as Industrial.
    SelectedStation::StationPurpose = orbital ? orbital->type->purpose : StationPurposeType::Industrial;
    SelectedStation::stationX = toInt(station.x);
    SelectedStation::stationY = toInt(station.y);
    SelectedStation::x_space = toInt(inGalaxy.x);
    SelectedStation::y_space = toInt(inGalaxy.y);
    // Index 3 gives 600 and index 4 gives 800, which leaves each station 200 seeds of its own.
    // OpenMissionBoard passes this number to the mission generator.
    SelectedStation::stationID = selected_stationID * kSeedsPerStation;
}

// Empty when the catalogue lacks the station or the survey lacks its body. The seed comes from the
// body's coordinates, not from the station, so two stations at one body share it.
std::optional<std::vector<MarketSource>> inGameUI::MarketOf(const StationBase& station) const {
    const StationDBItem* entry = DBs::GetStation(station.Name);
    const PlanetConfig* body = survey.Body(station.planetID);
    if (!entry || !body) return std::nullopt;
    return Universe::getInstance()->Markets->Generate(*entry, MarketGenerator::StationSeed(body->x, body->y));
}

void inGameUI::OpenMarket(const StationBase& station) const {
    auto market = MarketOf(station);
    if (!market) return;
    Open(MarketMenu::SCREEN_MARKET_SHOP_ID);
    bus.emit(Events::SET_MARKET, *market);
}

void inGameUI::OpenMissionBoard(const StationBase& station) const {
    const auto market = MarketOf(station);
    const RoutePoint* here = GalaxyMap::_instance->PointCurrent;
    if (!market || !here) return;
    // The stationID was set by HandOver, which the service wrapper runs before this method. The
    // story cards join the generated ones before the event goes out, so the board gets a single
    // list.
    MissionCards cards = MissionGenerator::Generate(*market, here->name, station.Name, SelectedStation::stationID);
    Stories::AddStoryCards(cards, station.Name);
    Open(MarketMenu::SCREEN_MISSIONS_ID);
    bus.emit(Events::SET_MISSIONS, cards);
}

// Only a gate whose currState is unset can be offered for repair. The click is reported even when
// there is no offer. The answer to the dialog arrives in onDialogButtonEnd.
void inGameUI::onGatesSelected() {
    const Ref<Gates> gate = StationsManager::_instance->gate;
    if (!gate || gate->currState) return;
    // The quest is read first: the click may move it on.
    const std::optional<DialogText> offer = GateRepair::Offer(*Game::save, CurrentSideSteps());
    SendAction(BUTTON_ACTION_CLICK_STATION_ + Universe::currSystemName);
    if (!offer) return;
    bus.emit(Events::SHOW_DIALOG, std::vector{*offer});
    if (ShipsManager::player_ship) ShipsManager::player_ship->targetObject = gate;
}

void inGameUI::onDialogButtonEnd(const DialogAnswer& answer) {
    if (answer.stepID != AnswerIds::ANSWER_GATES_REPAIR) return;
    // On this the quest reaches the step that makes the repair free.
    SendAction(BUTTON_ACTION_GATES_REPAIR);
    // The side steps are read afresh, as the action just sent may have changed them. Without a
    // result, the change of the gate, the sound and the report are all left out.
    const auto repaired = GateRepair::Accept(*Game::save, Universe::currSystemName, CurrentSideSteps());
    if (!repaired) return;
    if (Gates* gate = StationsManager::_instance->gate)
        gate->SetState(true, repaired->partnerRepaired, repaired->partner);
    Game::SoundManager->play_effect(EffectsSound::repairOnStation);
    bus.emit(Events::SHOW_DIALOG, std::vector{GateRepair::Report(*repaired)});
}
