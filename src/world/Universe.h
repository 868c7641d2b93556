// The in-flight world: owns the renderer and the managers, advances them once a frame, enters star systems and
// brings the player back after a death. The start of play makes the one instance, which lives for the rest of the run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/display/Container.h"
#include "rules/common/WorldState.h"

class DailyTaskProcessor;
class DialogManager;
class EventManager;
class ExpeditionProcessor;
class FleetManager;
class ManagerBase;
class MarketGenerator;
class MissionManger;
class OwnStationManager;
class ParticalsManager;
class PlanetManager;
class Render;
class ShipsManager;
class StationsManager;
class StoryManager;
struct RoutePoint;

/// What the world asks of the screens above it. `app/` fills these in; each does nothing until then.
struct WorldHooks {
    std::function<void()> worldCreated = [] {};  ///< The settings may offer the story's buttons from now on.
    std::function<void()> destroyPlanetSurface = [] {};
    std::function<void()> switchWeaponsOff = [] {};    ///< After a respawn.
    std::function<void()> resetSystemMap = [] {};      ///< On arrival: hide it, zoom 1, position (0, 0).
    std::function<void()> playerShipReloaded = [] {};  ///< Rebuild the HUD's weapon and enemy lists.
};

class Universe : public engine::Container, public WorldState {
public:
    static constexpr int depthPlanets = 0;
    static constexpr int depthStations = 1;
    static constexpr int depthShips = 2;
    static constexpr int depthEffects = 3;

    Universe();
    ~Universe() override;

    /// Null before the first game is loaded. Inside a manager's constructor, the managers after it do not exist yet.
    static Universe* getInstance() { return _instance; }

    /// True while the planet surface is open: the world is hidden, and only dialogs and side quests run.
    bool pause() const { return paused; }
    void setPause(bool pause);

    /// Puts the live save, which has just been replaced, into the running world.
    void ReLoadGame();
    void Destroy();

    /// The three side-quest managers in slot order; null before the first system entry.
    std::array<StoryManager*, 3> sideStoryManagers() const;

    inline static WorldHooks hooks;
    inline static DailyTaskProcessor* DailyTaskProcc = nullptr;
    inline static ExpeditionProcessor* ExpeditionTaskProcc = nullptr;

    Ref<Render> RENDER;
    PlanetManager* planetManager = nullptr;
    ShipsManager* shipsManager = nullptr;
    FleetManager* fleetManager = nullptr;
    StationsManager* stationsManager = nullptr;
    ParticalsManager* particalManager = nullptr;
    MissionManger* missionManager = nullptr;
    EventManager* eventManager = nullptr;
    OwnStationManager* ownStationManager = nullptr;
    DialogManager* dialogManager = nullptr;
    StoryManager* storyManager = nullptr;  ///< The story managers exist from the first system entry on.
    StoryManager* sideStoryManager1 = nullptr;
    StoryManager* sideStoryManager2 = nullptr;
    StoryManager* sideStoryManager3 = nullptr;
    MarketGenerator* Markets = nullptr;

    bool inited = false;         ///< The first system has been entered.
    bool destroyPlanet = false;  ///< Set on take-off: the next running frame tears the planet surface down.

private:
    inline static Universe* _instance = nullptr;

    bool paused = false;
};
