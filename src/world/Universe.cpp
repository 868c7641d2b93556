/*
 * Builds the world's renderer and managers, wires bus events to system entry, quest checks and
 * jump fuel, and takes it all apart again. ownedManagers holds the managers' lifetimes, while
 * MANAGERS lists just those in the frame's update order. The story managers come later, with the
 * first system entered, so code that runs before then must allow for null pointers. Teardown does
 * its work once, whether Destroy or the destructor comes first.
 */
#include "world/Universe.h"

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "rules/career/DailyTaskProcessor.h"
#include "rules/career/ExpeditionProcessor.h"
#include "rules/career/MarketGenerator.h"
#include "rules/career/TimeServer.h"
#include "rules/common/Events.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/quests/QuestSettings.h"
#include "world/encounters/EventManager.h"
#include "world/missions/MissionManger.h"
#include "world/ownstation/OwnStationManger.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetManager.h"
#include "world/render/Render.h"
#include "world/ships/FleetManager.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/Sounds.h"
#include "world/stations/StationsManager.h"
#include "world/story/DialogManager.h"
#include "world/story/Stories.h"
#include "world/story/StoryManager.h"

// The two optionals stay empty until near the constructor's end, so those processors start only
// once the constructor's managers exist.
struct Universe::Services {
    MarketGenerator markets;
    std::optional<DailyTaskProcessor> dailyTasks;
    std::optional<ExpeditionProcessor> expeditions;
};

template <class Manager, class... Args>
Manager* Universe::Own(Args&&... args) {
    auto manager = std::make_unique<Manager>(std::forward<Args>(args)...);
    return static_cast<Manager*>(ownedManagers.emplace_back(std::move(manager)).get());
}

template <class Manager, class... Args>
Manager* Universe::AddManager(Args&&... args) {
    Manager* manager = Own<Manager>(std::forward<Args>(args)...);
    MANAGERS.push_back(manager);
    return manager;
}

Universe::Universe() : services(std::make_unique<Services>()) {
    // Set ahead of the managers, so getInstance already works inside their constructors.
    _instance = this;
    mainStoryID = -1;
    movementSeed = toUint(unseededRandom() * 4294967296.0);
    Markets = &services->markets;
    RENDER = add<Render>();

    // This is the order of their updates, and of their turns on the bus, all ahead of the world's own.
    planetManager = AddManager<PlanetManager>(*RENDER);
    shipsManager = AddManager<ShipsManager>(*RENDER);
    fleetManager = AddManager<FleetManager>();
    stationsManager = AddManager<StationsManager>(*RENDER);
    particalManager = AddManager<ParticalsManager>(*RENDER);
    missionManager = AddManager<MissionManger>();
    eventManager = AddManager<EventManager>();
    ownStationManager = AddManager<OwnStationManger>();
    // Owned but not in MANAGERS, so the frame's update list passes it by.
    dialogManager = Own<DialogManager>();
    Listen();

    Sounds().StopMenuMusic();
    Sounds().onCompleteMusic();
    hooks.worldCreated();
    prevTimeKarmaStabilize = Game::PlayTime();

    DailyTaskProcc = &services->dailyTasks.emplace();
    ExpeditionTaskProcc = &services->expeditions.emplace();
    RequestNetworkTime();
}

Universe::~Universe() {
    TearDown();
}

void Universe::Listen() {
    onFrame([this](double seconds) { onEnterFrame(seconds); });
    keep(bus.on(Events::WAPR_END, [] { Stories::CheckRandomSpaceQuest(RandomQuestTrigger::WarpEnd); }));
    keep(bus.on(Events::WARPED, [this] { OnWarped(); }));
    keep(bus.on(Events::ROUTE_CHANGED, [](const ROUTE_Data& data) { CalcJumpFuel(data.route); }));
    keep(bus.on(Events::MAP_CURRENT_POINT, [this](const Ref<RoutePoint>& point) { OnMapCurrentPointChanged(*point); }));
    // Prices the map's present route again; with no map, the null route sets the player's jump
    // fuel to 0.
    keep(bus.on(Events::RECALC_JUMP,
                [] { CalcJumpFuel(GalaxyMap::_instance ? &GalaxyMap::_instance->route : nullptr); }));
    keep(bus.on(Events::PLANET_SCAN_COMPLETED_ID,
                [] { Stories::CheckRandomSpaceQuest(RandomQuestTrigger::PlanetScan); }));
}

void Universe::RequestNetworkTime() {
    guarded("asking for the time", TimeServer::GetTime);
}

// The main story joins MANAGERS behind the managers made in the constructor; the side stories are
// only owned.
void Universe::StartStories() {
    storyManager = AddManager<StoryManager>(StoryManager::MainStoryID);
    sideStoryManager1 = Own<StoryManager>(0);
    sideStoryManager2 = Own<StoryManager>(1);
    sideStoryManager3 = Own<StoryManager>(2);
}

std::array<StoryManager*, 3> Universe::sideStoryManagers() const {
    return {sideStoryManager1, sideStoryManager2, sideStoryManager3};
}

void Universe::setPause(bool pause) {
    paused = pause;
    visible = !pause;
}

void Universe::Destroy() {
    dispose();
}

void Universe::TearDown() {
    // services doubles as the mark of a finished teardown, since both disposing and the destructor
    // come here.
    if (!services) return;
    // Both statics point into services and must be cleared before it goes.
    DailyTaskProcc = nullptr;
    ExpeditionTaskProcc = nullptr;
    services.reset();

    for (const auto& manager : ownedManagers) manager->Destroy();
    // A second loop, so that every manager's Destroy has run, and all managers still exist, when
    // the first object is destroyed.
    for (const auto& manager : ownedManagers) manager->DestroyObjectsNow();
    RENDER->Destroy();
    // These raw pointers go before their owners, which are then released last made first.
    MANAGERS.clear();
    while (!ownedManagers.empty()) ownedManagers.pop_back();
    if (_instance == this) _instance = nullptr;
}
