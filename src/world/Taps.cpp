#include "world/Taps.h"

#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/input/Touch.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

/// How far past its hull a finger still takes the player's ship, in units of space. Any more, and a small station
/// that the ship lies over could no longer be tapped beside it.
constexpr double kEdgeReach = 5;

/// Whether a point of space lies just past the hull's rectangle, where a finger also touches the ship.
bool OnTheEdge(const Ship& ship, engine::Point point) {
    const engine::Point away = point - ship.position();
    const double turn = ship.rotation();
    const double along = away.x * std::cos(turn) + away.y * std::sin(turn);
    const double across = away.y * std::cos(turn) - away.x * std::sin(turn);
    return std::abs(along) < ship.shipHalfWidth + kEdgeReach && std::abs(across) < ship.shipHalfHeight + kEdgeReach;
}

}  // namespace

void OnSingleTouchEnd(engine::DisplayObject& object, std::function<void()> tapped) {
    object.onTouch([tapped = std::move(tapped)](engine::TouchEvent& event) {
        const auto touches = event.touches();
        if (touches.size() == 1 && touches[0].phase == engine::TouchPhase::Ended && !touches[0].cancelled) tapped();
    });
}

engine::DisplayObject* ObjectLayer::hitTest(engine::Point local) {
    if (!visible || !touchable || !admits(local)) return nullptr;
    Ship* own = ShipsManager::LivePlayer();
    if (own && own->parent() == this && own->visible && own->touchable) {
        if (engine::DisplayObject* hit = own->hitTest(own->transform().inverted().apply(local))) return hit;
        if (OnTheEdge(*own, local)) return own;
    }
    return Container::hitTest(local);
}
