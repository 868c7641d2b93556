// A running game in which the player's ship is at rest and alone, far from any star or station.
#pragma once

#include <gmock/gmock.h>

#include "playtest/Playtest.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/PlanetConfig.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "world/Universe.h"
#include "world/planets/AsteroidSpace.h"
#include "world/planets/PlanetManager.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

// Starts a new game, removes the NPC ships and parks the player, so that a test begins with little
// around it but what it brings in itself. Tests place ships with Spawn, let time pass through game
// or PlayUntil, then read the world directly or ask Sent, Shown and Said. Those three search lists
// filled by bus handlers, which are subscribed after the first second of play, so set-up leaves no
// entries in them. Player() follows the global pointer at each call and must not be used while it
// is null.
class EmptySpaceTest : public testing::Test {
protected:
    static constexpr double kFarOut = 60000;

    EmptySpaceTest() {
        game.newGame(true);
        Game::save_settings->_settings2.stickControl = false;
        Game::save_settings->_settings.gameplay_autoAttackAnswer = false;
        Ships().DestroyNPC();
        Park(Player(), 0, 0);
        game.wait(1);

        subscriptions += bus.on(Events::BUTTON_END_TOUCH, [this](const std::string& name) { actions.push_back(name); });
        subscriptions +=
            bus.on(Events::SHOW_MESSAGE, [this](const MessageInfo& line) { messages.push_back(line.msg); });
        subscriptions += bus.on(Events::SHOW_DIALOG, [this](const std::vector<DialogText>& lines) {
            for (const DialogText& line : lines) spoken.push_back(line.text);
        });
    }

    static Ship& Player() { return *ShipsManager::player_ship; }
    static ShipsManager& Ships() { return *Universe::getInstance()->shipsManager; }

    /// Stops the ship, nose up, at an offset from where the player began.
    static void Park(Ship& ship, double dx, double dy) {
        // Up is negative y: Park(ship, 0, -160) puts a ship at (60000, -160), straight ahead of a
        // player parked at (60000, 0).
        ship.setPosition(kFarOut + dx, dy);
        ship.setRotation(0);
        ship.SetEngines(false, false);
        ship.speed = ship.speedX = ship.speedY = ship.rotationInert = ship.AFKTime = 0;
    }

    static Ref<Ship> Spawn(const std::string& name, const NPCType* role, double dx, double dy,
                           const ShipType* model = ShipType::ION, const ShipLevel* level = ShipLevel::Level1) {
        ShipSpawn request;
        request.Name = name;
        request.shipModel = model;
        request.shipLevel = level;
        request.warpEffect = false;
        request.linkRequest = true;
        request.shipBehaivor = role;
        // The handler has to run within emit, because shipLink is dereferenced on the next line.
        bus.emit(Events::SPAWN_SHIP, request);
        request.shipLink->behaivor = role;  // A trader may have been drawn into mining.
        Park(*request.shipLink, dx, dy);
        return request.shipLink;
    }

    /// Plots a jump to the nearest other star.
    static void PlotShortJump() {
        GalaxyMap& map = *GalaxyMap::_instance;
        const RoutePoint& here = *map.PointCurrent;
        map.FocusOn(here.secXf, here.secYf);
        const auto nearest = std::ranges::min_element(map.starsInView, {}, [&](const MarkerInfo& star) {
            // The current star is given a distance of 1e9, so that it does not win as its own
            // nearest neighbour.
            return star.Name == here.name ? 1e9 : here.DistanceTo(star.x_pixel, star.y_pixel);
        });
        map.SetDirectRoute(map.PointCurrent, makeRef<RoutePoint>(*nearest));
        map.AnnounceRoute();
    }

    /// Parks the player in the middle of the system's first belt, among its rocks.
    bool ParkInBelt() {
        const PlanetConfig& belt = *PlanetManager::currentAsteroidBelt;
        Player().setPosition(0, (belt.orbitFrom + belt.orbitTo) / 2 * screen::systemScale);
        game.wait(1);
        for (const auto& rock : SpaceParticalsSystem::_instance->asteroids()) rock->visible = true;
        return SpaceParticalsSystem::_instance->UpdateAsteroids;
    }

    /// Runs the game, tapping dialogs away, until the condition holds.
    bool PlayUntil(const std::function<bool()>& condition, double seconds) {
        // The condition is tested before the first frame, so one that already holds costs no time.
        // It runs once per frame and once more for the return value, so a condition with side
        // effects serves as a per-frame hook but must bear the extra call.
        for (double played = 0; played < seconds && !condition(); played += Playtest::kFrameSeconds) {
            game.frame();
            game.readDialogs();
        }
        return condition();
    }

    bool Sent(const std::string& action) const { return std::ranges::count(actions, action) > 0; }
    bool Shown(const std::string& key) const {
        // Only the start has to match, so a message that goes on after the translated text still
        // counts; Said wants the whole line.
        return std::ranges::any_of(messages, [&](const std::string& line) { return line.starts_with(text(key)); });
    }
    bool Said(const std::string& key) const { return std::ranges::count(spoken, text(key)) > 0; }

    Playtest game;
    std::vector<std::string> actions;
    std::vector<std::string> messages;
    std::vector<std::string> spoken;
    // Declared last and therefore destroyed first, ahead of the lists that the handlers write to.
    Subscriptions subscriptions;
};
