// Shorthands that the flight code shares. For the source files of this folder only.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/globalSettings.h"
#include "rules/common/lang.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/Sounds.h"

using Ships = std::vector<Ref<Ship>>;

/// Velocities are per sixtieth of a second.
inline constexpr double kSpeedToPixelsPerSecond = 60;

inline const SettingsData& Settings() {
    return Game::save_settings->_settings;
}
inline const SettingsData2& Controls() {
    return Game::save_settings->_settings2;
}

inline double ToSystemUnits(double pixels) {
    return pixels / screen::systemScale;
}
inline double UnitsBetween(const GameObject& a, const GameObject& b) {
    return ToSystemUnits(GameObject::Distance(a, b));
}

template <class T, class... Options>
bool IsOneOf(T value, Options... options) {
    return ((value == options) || ...);
}

template <class Kind>
bool Is(const GameObject* object) {
    return dynamic_cast<const Kind*>(object) != nullptr;
}

/// The ship nearest to `origin` among those that `fits` accepts; the first one on a tie.
template <class Test>
Ship* NearestShip(const Ships& ships, const GameObject& origin, Test fits) {
    Ship* nearest = nullptr;
    int least = std::numeric_limits<int>::max();
    for (Ship* ship : ships) {
        if (!ship->IsAlive() || !fits(*ship)) continue;
        const int distance = GameObject::Distance(origin, *ship);
        if (distance >= least) continue;
        least = distance;
        nearest = ship;
    }
    return nearest;
}

/// A short red line on the HUD.
inline void ShowWarning(std::string message, std::string kind) {
    ShowMessage(std::move(message), 2, TextColor::Red, std::move(kind));
}

inline void PointArrowAt(GameObject& object) {
    bus.emit(Events::SET_ARROW_TO_OBJECT, ArrowTarget{object.x, object.y, &object, object.Name});
}

/// The absolute angle between the ship's nose and the direction to `object`.
double AngleOffBow(const Ship& ship, const GameObject& object);

/// The patch of the galaxy map where the Zentarks live.
bool InZentarksArea(const RoutePoint& point);

inline bool OutOfChaseRange(double pixels) {
    return ToSystemUnits(pixels) > globalSettings::toFarDistanceForNPC;
}

/// Calls `handler` whenever a finger is lifted from the ship.
void OnTap(Ship& ship, std::function<void()> handler);

/// The bodies and belts of the current system.
const std::vector<Ref<PlanetConfig>>& CurrentSystemObjects();

/// Whether an unseeded draw in [0, 100) is above `threshold`.
inline bool RollAbove(double threshold) {
    return unseededRandom() * 100 > threshold;
}

inline bool IsTrader(const NPCType* role) {
    return IsOneOf(role, NPCType::Trader, NPCType::TraderNoWeapons);
}
