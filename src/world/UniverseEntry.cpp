// Entering a star system: at the start of play, after a jump, after a death and on loading another save.
#include "rules/career/DailyTaskProcessor.h"
#include "rules/career/ExpeditionProcessor.h"
#include "rules/career/Respawn.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Rndm.h"
#include "rules/common/StringSupport.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/Nebula.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/quests/MainStory.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"
#include "world/Universe.h"
#include "world/encounters/EventManager.h"
#include "world/missions/MissionManger.h"
#include "world/ownstation/OwnStationManger.h"
#include "world/planets/PlanetManager.h"
#include "world/render/Render.h"
#include "world/ships/FleetManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/Sounds.h"
#include "world/stations/StationsManager.h"
#include "world/story/StoryManager.h"

namespace {

constexpr int kNewWorldCellX = 974;
constexpr int kNewWorldCellY = 1682;
constexpr double kTemperatureAfterLoad = 45;

void UnlockArrivalAchievements(const RoutePoint& point) {
    if (point.name == "Sagittarius A*") Game::CloudAchives->Unlock(Achievement::MassiveAndDangerous);
    if (point.secX == kNewWorldCellX && point.secY == kNewWorldCellY) Game::CloudAchives->Unlock(Achievement::NewWorld);
}

// Runs after EnterSystem, so a renamed system is reported under its new name. The star event goes
// out whatever the star; sorting out the famous ones is left to the listeners.
void ReportExploration(const RoutePoint& point) {
    if (point.Nebula)
        bus.emit(Events::EXPEDITION_TASK_EVENT,
                 ExpeditionEvent{ExpeditionType::NebulaExploration, 1, point.Nebula->Name});
    bus.emit(Events::EXPEDITION_TASK_EVENT, ExpeditionEvent{ExpeditionType::FamousStarExploration, 1, point.name});
}

/// Arrives there as if from a jump.
void WarpTo(const Ref<RoutePoint>& point) {
    // Start and end are the same point, which gives the route the second entry that OnWarped
    // reads.
    GalaxyMap::_instance->SetDirectRoute(point, point);
    bus.emit(Events::WARPED);
}

// Needs the new ship already loaded, as the fee is worked out from its type's base cost.
void ChargeForNewShip() {
    const std::uint32_t fee = ChargeRespawnFee(*Game::save->_cargo, ShipsManager::player_ship->type->baseCost);
    ShowMessage("-" + StringSupport::PriceAddDots(fee, " CR"), 2, TextColor::Red, "deadCost");
    const DialogText notice{
        .text = text("PlayerShipRestoreMessage"), .character = CharacterType::PoliceForces, .showTimeSec = 2};
    bus.emit(Events::SHOW_DIALOG, std::vector{notice});
}

}  // namespace

void Universe::EnterSystem(RoutePoint& point) {
    // On the first entry StartStories has not run yet, so the step comes from the save.
    const int storyStep = storyManager ? storyManager->storyQuestID : Game::save->_progress.storyQuestID;
    if (point.name == "Sol" && storyStep >= MainStory::BlackSol) {
        // The rename must come before the name is copied below. It also means that the next entry
        // at this point no longer matches "Sol", and that the Sol palette is not used.
        point.name = "Black Sol";
        point.star = PlanetType::BlackHole;
        point.security = SystemSafety::Anarchy;
    }
    currSystemName = point.name;
    ShipsManager::security = point.security;
    ShipsManager::currSystem = point.name;
    stationsManager->SetSystemName(point.name);
    eventManager->CheckSystemChange(point);

    // The system's id fixes the random sequence just before the backdrop and planets are made. A
    // draw from Rndm slipped in after this line would shift those that follow.
    Rndm::reseed(point.GlobalId());
    RENDER->SetNebulaBG(point.Nebula, point.star, point.density,
                        point.name == "Sol" ? ColorBackgrounds::kSol : ColorBackgrounds::Palette{});
    planetManager->MakePlanets(point.star, point.GlobalId(), point.name, point.secX, point.secY);
    missionManager->CheckSystemChange(point.name);
    Game::save->_extra.lastVisitedSystem = point.name;
}

void Universe::OnMapCurrentPointChanged(RoutePoint& point) {
    // Only the first current point enters a system here; later arrivals go through OnWarped.
    if (inited) return;
    EnterSystem(point);
    inited = true;
    StartStories();
    fleetManager->InitFleet();
}

void Universe::OnWarped() {
    // Entry 0 is the departure and entry 1 the arrival, so the route needs two points. The Ref
    // keeps the point alive if the route changes during the arrival.
    const Ref<RoutePoint> point = GalaxyMap::_instance->route.at(1);
    UnlockArrivalAchievements(*point);
    EnterSystem(*point);
    // EnterSavedSystem finds the system by these coordinates, so they must be set before SaveGame.
    Game::save->_player.secXf = point->secXf;
    Game::save->_player.secYf = point->secYf;
    ReportExploration(*point);
    Game::save->SaveGame();
    hooks.resetSystemMap();
}

void Universe::CalcJumpFuel(const Route* route) {
    const Ship* player = ShipsManager::LivePlayer();
    if (!player) return;
    ShipInfo& info = *player->info;
    if (route && route->size() >= 2) {
        // Prices only the first leg: on a route A, B, C the distance is A to B, converted by
        // yearsInPixel.
        info.CalcJump(info.FuelMax(), (*route)[0]->DistanceTo(*(*route)[1]) * GalaxyFrame::yearsInPixel);
    } else {
        info.FuelJump = 0;
    }
}

void Universe::ResumeStories() {
    storyManager->ResumeFromSave();
    for (StoryManager* story : sideStoryManagers()) story->ResumeFromSave();
}

void Universe::Respawn() {
    // The losses go into the save first, as the stories are then resumed from it.
    ForfeitOnDeath(*Game::save);
    ResumeStories();
    ShipsManager::LoadShip(true);
    // The arrival saves the game, before the fee is taken.
    WarpTo(RespawnPoint(*GalaxyMap::_instance->PointCurrent));

    // Read after the warp, which hands stationsManager the new system's name. With no station
    // there, the spawn event carries no position.
    const auto& stations = stationsManager->stations;
    bus.emit(Events::SPAWN_PLAYER_SHIP, stations.empty() ? std::nullopt : std::optional(stations.front()->position()));
    Sounds().play_effect(EffectsSound::out_of_station);
    playerShipDestroyedTime = 0;
    hooks.switchWeaponsOff();

    ChargeForNewShip();
    bus.emit(Events::SET_ARROW_TO_OBJECT, ArrowTarget{});
    fleetManager->needInit = true;
    fleetManager->InitFleet();
    fleetManager->canUpdate = true;
}

void Universe::ReLoadGame() {
    isReload = true;
    // Loads the ship before the entry, which sets that ship's temperature and asks for its spawn.
    TakeUpSave();
    EnterSavedSystem();

    playerShipDestroyedTime = 0;
    bus.emit(Events::SET_ARROW_TO_OBJECT, ArrowTarget{});
    hooks.playerShipReloaded();
    fleetManager->InitFleet();
    ShipInfo::neutronCharging = 0;
    OwnStationManger::routesInited = false;

    AnnounceArrival(currSystemName);
    isReload = false;
}

void Universe::AnnounceArrival(const std::string& system) {
    bus.emit(Events::WAPR_END);
    SendAction(ButtonNames::BUTTON_ACTION_WARP_END);
    SendAction(ButtonNames::BUTTON_ACTION_WARP_END_SYSTEM_ + system);
}

void Universe::TakeUpSave() {
    DailyTaskProcessor::CurrentTask.reset();
    ExpeditionProcessor::CurrentExpeditions.reset();
    RequestNetworkTime();

    ShipsManager::ReleasePlayerShip();
    FleetManager::LoadFleet();
    fleetManager->needInit = true;
    ResumeStories();
    ShipsManager::LoadOrMakePlayerShip();

    Game::UpdateMarkets();
    // Play time changes with the save, so the interval is counted from its new value.
    prevTimeKarmaStabilize = Game::PlayTime();
}

void Universe::EnterSavedSystem() {
    PlayerInfo& player = Game::save->_player;
    GalaxyMap::_instance->MoveToPoint(player.secXf, player.secYf);
    // A clone, so that clearing Nebula, or the rename in EnterSystem, leaves the map's own point
    // alone. With Nebula null, loading a save sends no nebula exploration event.
    const Ref<RoutePoint> point = GalaxyMap::_instance->PointSelected->Clone();
    point->Nebula = nullptr;

    // OnWarped calls SaveGame; canSave is off for the warp so that loading does not itself write a
    // save.
    player.canSave = false;
    WarpTo(point);
    player.canSave = true;
    ShipsManager::player_ship->info->Temperature = kTemperatureAfterLoad;
    bus.emit(Events::SPAWN_PLAYER_SHIP, std::nullopt);
}
