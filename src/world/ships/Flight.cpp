/*
 * Holds the few shared flight helpers that need more than their header includes, among them the
 * tap handling for ships.
 */
#include "world/ships/Flight.h"

#include "engine/input/Touch.h"
#include "rules/common/MathE.h"
#include "rules/galaxy/RoutePoint.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"

double AngleOffBow(const Ship& ship, const GameObject& object) {
    return MathE::TwoAngles2(ship.AngleTo(object), ship.Heading());
}

bool InZentarksArea(const RoutePoint& point) {
    return point.secXf > 977.74 && point.secXf < 979.01 && point.secYf > 1437.44 && point.secYf < 1438.72;
}

void OnTap(Ship& ship, std::function<void()> handler) {
    // The closure keeps a reference to the ship, so the handler must not outlive it. A cancelled
    // touch does not count as a tap.
    ship.onTouch([&ship, handler = std::move(handler)](const engine::TouchEvent& event) {
        const engine::Touch* touch = event.touch(ship);
        if (touch && touch->phase == engine::TouchPhase::Ended && !touch->cancelled) handler();
    });
}

const SystemObjects& CurrentSystemObjects() {
    return Universe::getInstance()->planetManager->systemObjects;
}
