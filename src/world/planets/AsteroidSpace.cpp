/*
 * Sets a belt rock drifting and turning, counts the touches on it and turns laser power into smoke
 * and cargo. Each update takes one of two paths: while there is power the rock is mined, and
 * without it a timer runs until the end of mining is reported. The rock's position is an offset
 * from the player's ship, so the ship's position is added wherever something is put into the
 * world.
 */
#include "world/planets/AsteroidSpace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Clock.h"
#include "engine/core/Interval.h"
#include "engine/core/Numbers.h"
#include "engine/input/Touch.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/globalSettings.h"
#include "rules/common/lang.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/SettingsSave.h"
#include "world/particles/CargoBox.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"

namespace {

constexpr double kSmokeInterval = 0.1;
constexpr double kSmokeSpread = kPi / 6;
constexpr double kSmokeSpeed = 1;
constexpr double kCargoSpeed = 10 * kSmokeSpeed;
/// Seconds without power after which mining counts as ended.
constexpr double kCoolDownTime = 1;

Ref<engine::Texture> DrawPicture(bool blurred) {
    return Game::VECTOR_SPRITES->texture(fmt::format("asteroid{}{}", Rndm::integer(0, 3) + 1, blurred ? "_blur" : ""));
}

/// Unseeded, from minus half the width to plus half.
double Spread(double width) {
    return (unseededRandom() - 0.5) * width;
}

void Throw(GameObject& object, double angle, double speed) {
    object.speedX = speed * std::cos(angle);
    object.speedY = speed * std::sin(angle);
}

}  // namespace

AsteroidSpace::AsteroidSpace(bool isBackground)
    : SpacePartical(DrawPicture(isBackground)), isBGSteroid(isBackground), rotationSpeed(Spread(0.1)) {
    const double drift = isBackground ? 0.15 : 0.5;
    _x_speed = Spread(drift);
    _y_speed = Spread(drift);
    _image->alignPivot();
    _image->setScale(isBackground ? 0.7 : 1);
    realWidth = _image->width();
    realHeight = _image->height();
    realRadius = (realWidth + realHeight) / 4;

    touchable = _image->touchable = !isBackground;
    onTouch([this](engine::TouchEvent& event) {
        const engine::Touch* touch = event.touch(*_image);
        // A hold that began before the controls were changed must still end.
        if (!touch || (Game::save_settings->_settings2.stickControl && !touched)) return;
        if (touch->phase == engine::TouchPhase::Began) SetTouched(true);
        if (touch->phase == engine::TouchPhase::Ended) SetTouched(false);
        event.stopPropagation();
    });
}

void AsteroidSpace::SetTouched(bool held) {
    // Only a change counts, so a second release, such as the one in `Destroy`, cannot take the
    // shared count below the rocks still held.
    if (held != touched) touchedCount += held ? 1 : -1;
    touched = held;
}

void AsteroidSpace::Update(double dt) {
    SpacePartical::Update(dt);
    rotate(rotationSpeed * dt);
    // With power left but no live player neither path runs, and the power and the timers stand
    // still.
    if (miningPower <= 0) {
        CoolDown(dt);
    } else if (const Ship* ship = ShipsManager::LivePlayer()) {
        Mine(dt, *ship);
    }
}

void AsteroidSpace::CoolDown(double dt) {
    // Past the limit the timer stays put until `Mine` clears it, so each spell without power sends
    // the event once.
    if (miningPowerAtZeroTime >= kCoolDownTime) return;
    miningPowerAtZeroTime += dt;
    if (miningPowerAtZeroTime < kCoolDownTime) return;
    miningPower = 0;
    bus.emit(Events::MINING_END, MiningInfo{this});
    if (Game::SoundManager) Game::SoundManager->stop_effect(EffectsSound::rockMining);
}

void AsteroidSpace::Mine(double dt, const GameObject& ship) {
    miningPowerAtZeroTime = 0;
    // Capped before use, whatever the laser has added. At power 0.5 a step of 0.1 s adds 0.05 to
    // the mining time and leaves 0.4.
    miningPower = std::min(miningPower, 1.0);
    miningTime += dt * miningPower;
    miningPower = std::max(miningPower - dt, 0.0);

    if (intervalPassed(particleTimer, dt, kSmokeInterval)) Smoke(ship);
    if (miningTime > globalSettings::miningOneItemSec && availableMaterials > 0) {
        // The remainder is dropped, so one step yields at most one unit. That unit is spent even
        // if `Yield` then finds no mineral to throw.
        miningTime = 0;
        --availableMaterials;
        Yield(ship);
    }
}

void AsteroidSpace::Smoke(const GameObject& ship) {
    GameObject* puff = Particles().AddSimpleSmokeToPos(ship.x + x, ship.y + y);
    if (!puff) return;
    // The ship is at (0, 0) in the rock's coordinates, so puffs head for it, up to 15 degrees to
    // either side.
    smokeAngle = AngleTo(0, 0) + Spread(kSmokeSpread);
    Throw(*puff, smokeAngle, kSmokeSpeed);
}

void AsteroidSpace::Yield(const GameObject& ship) {
    const PlanetConfig* belt = PlanetManager::currentAsteroidBelt;
    const GoodsType* mineral = belt ? GoodsType::GetRandomGoods(belt->_prop_Materials) : nullptr;
    if (!mineral) return;
    CargoBox* box = Particles().AddAsteroidCargo(this, ship.x + x, ship.y + y, mineral->_typeName, 1, _image->color());
    Throw(*box, smokeAngle, kCargoSpeed);
    ShowMessage(text("MaterialMinedMessage") + mineral->Name(), 2, TextColor::BlueLight, "mining" + mineral->Name());
}

void AsteroidSpace::Destroy() {
    // The count is static and outlives the rock; a rock destroyed while held would leave it one
    // too high.
    SetTouched(false);
    SpacePartical::Destroy();
}
