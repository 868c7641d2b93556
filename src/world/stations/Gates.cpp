/*
 * Shows a jump gate and carries the player's ship through it. While the gate is repaired, each
 * `Update` emits particles and tests the ship's place, speed and heading. A passage selects the
 * partner system on the map, sets a two-star route and emits `WARPED`, then puts the ship at the
 * gate that the manager holds by then. `SetState` supplies the repair state and destination that
 * this relies on.
 */
#include "world/stations/Gates.h"

#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Clock.h"
#include "engine/display/Filters.h"
#include "engine/display/Image.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/MathE.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/ships/ShipInfo.h"
#include "world/Taps.h"
#include "world/Universe.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"
#include "world/stations/StationsManager.h"

namespace {

/// A system has at most one gate, so a tap needs no index.
constexpr int kGatesID = -1;
constexpr double kFadeTime = 2;
constexpr double kWidestAngle = 10 * kPi / 180;
constexpr double kSlowestShareOfTopSpeed = 0.3;
constexpr double kPauseAfterPassage = 5;
constexpr double kExitSpeed = 5;

/// Selects the star on the map; false if the map does not show it.
bool SelectOnMap(GalaxyMap& map, const std::string& systemName) {
    const RealStar* star = DBs::GetSystem(systemName);
    if (!star) return false;
    map.MoveToPoint(star->x_pixel, star->y_pixel);
    map.SelectStarByName(systemName);
    return map.PointSelected->name == systemName;
}

// Called after `WARPED`, when the manager's gate is the partner. Without a gate there the ship is
// left as it is.
void LeaveThroughNewGate() {
    Ship* ship = ShipsManager::LivePlayer();
    const Gates* exit = StationsManager::_instance->gate;
    if (!ship || !exit) return;
    ship->MoveTo(*exit);
    // Rotation 0 points up the screen, hence the quarter turn: a ship at rotation 0 gets speedX 0
    // and speedY -5.
    ship->speedX = kExitSpeed * std::cos(ship->rotation() - kPi / 2);
    ship->speedY = kExitSpeed * std::sin(ship->rotation() - kPi / 2);
}

}  // namespace

Gates::Gates(std::string systemName) : currentSystem(std::move(systemName)) {
    setScale(0.8);
    ShowPicture();
    OnSingleTouchEnd(*this, [] { bus.emit(Events::GATES_SELECTED, int{kGatesID}); });
}

void Gates::SetState(bool ready, bool partnerRepaired, const std::string& partnerSystem) {
    repairedSecondSide = partnerRepaired;
    destination = partnerSystem;
    // The partner's data is stored on every call, but only a change of this end swaps the picture
    // and restarts the fade.
    if (ready == currState) return;
    currState = ready;
    ShowPicture();
}

void Gates::ShowPicture() {
    disposeChildren();
    picture =
        add<engine::Image>(Game::VECTOR_SPRITES_STATIONS->texture(currState ? "WarpGatesReady" : "WarpGatesBuild"));
    picture->alignPivot();
    filterTime = kFadeTime;
}

void Gates::Update(double dt) {
    // The delay and the fade run on an unrepaired gate too, so they come before the early return.
    if (antiWarpDelay > 0) antiWarpDelay -= dt;
    if (filterTime > 0) FadeIn(dt);
    if (!currState || killMe) return;
    EmitParticles(dt);
    const Ship* ship = ShipsManager::LivePlayer();
    // This stays the last step: the passage can replace the manager's gate and stations while this
    // `Update` is still running.
    if (ship && LetsThrough(*ship)) TakePlayerThrough();
}

void Gates::FadeIn(double dt) {
    filterTime -= dt;
    // Blocks shrink from 6 to 1 during the fade: halfway, with 1 second left, they measure 3.5. At
    // the end the filter is removed.
    const double blockSize = filterTime / kFadeTime * 5 + 1;
    picture->setFilter(filterTime > 0 ? makeRef<engine::PixelateFilter>(blockSize, blockSize) : nullptr);
}

void Gates::EmitParticles(double dt) {
    lastPart += dt;
    if (lastPart <= 0.08) return;
    // Taking off more than the threshold can leave a small debt, 0.09 becoming -0.01, so particles
    // average one per 0.1 seconds. At most one appears per call.
    lastPart -= 0.1;
    // Spreads the particles over the middle half of the picture's width, along the gate's own
    // cross axis.
    const double across = (unseededRandom() - 0.5) * picture->width() / 2;
    Particles().AddGateParticle(*this, x + across * std::cos(rotation()), y + across * std::sin(rotation()));
}

bool Gates::LetsThrough(const Ship& ship) const {
    // The ship must be within half the picture's height of the centre. With a `SpeedMax` of 100 it
    // must fly faster than 30, and head within 10 degrees of the gate's rotation.
    const double radius = picture->height() / 2;
    return repairedSecondSide && antiWarpDelay <= 0 && visible && SquaredDistanceTo(ship) < radius * radius &&
           ship.speed > kSlowestShareOfTopSpeed * ship.info->SpeedMax &&
           std::abs(MathE::TwoAnglesSign(ship.rotation(), rotation())) < kWidestAngle;
}

void Gates::TakePlayerThrough() {
    ShowMessage(text("WarpTo") + destination, 2, TextColor::Blue, "warp");
    GalaxyMap& map = *GalaxyMap::_instance;
    map.route = {map.PointCurrent->Clone()};
    // If the destination cannot be selected, the passage ends here: no `WARPED` is sent and the
    // ship stays.
    if (!SelectOnMap(map, destination)) return;
    map.route.push_back(map.PointSelected->Clone());
    antiWarpDelay = kPauseAfterPassage;
    map.AnnounceRoute();

    // From here on this gate belongs to the system left behind, and the manager's gate is its partner.
    bus.emit(Events::WARPED);
    SoundLite& sound = *Game::SoundManager;
    sound.play_effect(EffectsSound::warpOut);
    sound.stop_effect(EffectsSound::hyperspace);
    sound.play_effect(EffectsSound::warpStop);
    // This and the next call come after `WARPED` because they read the current star and gate as
    // the event left them.
    Universe::AnnounceArrival(map.PointCurrent->name);
    LeaveThroughNewGate();
}

void Gates::Destroy() {
    picture = nullptr;
    GameObject::Destroy();
}
