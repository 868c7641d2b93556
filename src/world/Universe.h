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
#include "engine/display/Container.h"
#include "rules/common/WorldState.h"
#include "rules/galaxy/RoutePoint.h"

class DailyTaskProcessor;
class DialogManager;
class EventManager;
class ExpeditionProcessor;
class FleetManager;
class ManagerBase;
class MarketGenerator;
class MissionManger;
class OwnStationManger;
class ParticalsManager;
class PlanetManager;
class Render;
class Ship;
class ShipsManager;
class StationsManager;
class StoryManager;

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
    /// Ends an arrival in `system`, however it came about: the world settles in, and then the stories hear the
    /// arrival's action names, for which their steps wait.
    static void AnnounceArrival(const std::string& system);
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
    OwnStationManger* ownStationManager = nullptr;
    DialogManager* dialogManager = nullptr;
    StoryManager* storyManager = nullptr;  ///< The story managers exist from the first system entry on.
    StoryManager* sideStoryManager1 = nullptr;
    StoryManager* sideStoryManager2 = nullptr;
    StoryManager* sideStoryManager3 = nullptr;
    MarketGenerator* Markets = nullptr;

    bool inited = false;         ///< The first system has been entered.
    bool destroyPlanet = false;  ///< Set on take-off: the next running frame tears the planet surface down.

protected:
    void disposing() override { TearDown(); }

private:
    struct Services;

    // Universe.cpp
    template <class Manager, class... Args>
    Manager* Own(Args&&... args);
    /// Also puts it at the end of the frame's update order.
    template <class Manager, class... Args>
    Manager* AddManager(Args&&... args);
    void Listen();
    static void RequestNetworkTime();
    void StartStories();
    void TearDown();

    // UniverseFrame.cpp
    void onEnterFrame(double seconds);
    void KeepTime(double dt);
    void WatchPlayer(double dt);
    bool InSlowMotion() const;
    void Simulate(double dt);
    void AnnounceDistance(const Ship& player);

    // UniverseEntry.cpp
    /// May rename the point, which the galaxy map shares.
    void EnterSystem(RoutePoint& point);
    void OnMapCurrentPointChanged(RoutePoint& point);
    void OnWarped();
    static void CalcJumpFuel(const Route* route);
    void ResumeStories();
    void Respawn();
    void TakeUpSave();
    void EnterSavedSystem();

    inline static Universe* _instance = nullptr;

    std::unique_ptr<Services> services;
    std::vector<std::unique_ptr<ManagerBase>> ownedManagers;
    std::vector<ManagerBase*> MANAGERS;  ///< Those that the frame updates, in order.
    bool paused = false;
    unsigned updateCounter = 0;
    int perfomanceCounter = 0;  ///< Frames and seconds since the last once-a-second tick.
    double perfomanceTimer = 0;
    double prevTimeKarmaStabilize = 0;
    double playerShipDestroyedTime = 0;
    double musicCheckTime = 0;
    int prevPlayerStepPosition = 0;
};
