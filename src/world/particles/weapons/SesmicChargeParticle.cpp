/*
 * Flies seismic charges to asteroids, holds them there and sets them off together. A charge that
 * catches on a rock joins the shared list `all`, and from then on it turns with the rock, counts
 * toward its cover and takes part in the countdown. When a charge's time runs out, Boom fires the
 * whole list, and a rock with full cover cracks and drops its loot. Positions of rocks are
 * relative to the player's ship, so the attached charges end when there is no live player.
 */
#include "world/particles/weapons/SesmicChargeParticle.h"

#include <fmt/format.h>

#include <algorithm>

#include "rules/common/Events.h"
#include "rules/common/Rndm.h"
#include "rules/common/globalSettings.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/GoodsType.h"
#include "rules/ships/DamageTable.h"
#include "rules/ships/SeismicCover.h"
#include "rules/ships/ShipInfo.h"
#include "world/Chance.h"
#include "world/encounters/MinerPirates.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/AsteroidSpace.h"
#include "world/planets/PlanetManager.h"
#include "world/render/Render.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/Sounds.h"

using engine::Point;

namespace {

constexpr double kChargeScale = 0.4;
constexpr double kSeatDivisor = 1.5;  ///< A charge sits at the asteroid's radius over this.
constexpr double kBlastGapSeconds = 0.2;

constexpr std::uint32_t kDarkOre = 0xFF444444;
constexpr std::uint32_t kRedOre = 0xFFA83632;
constexpr std::uint32_t kPaleOre = 0xFF999999;
constexpr double kPiratesAfterCore = 0.1;
constexpr double kPiratesAfterOre = 0.08;
constexpr double kPiratesAfterBang = 0.1;

struct CoreMineral {
    const GoodsType* goods;
    std::uint32_t tint;
};

CoreMineral LocalCoreMineral() {
    const RoutePoint& here = *GalaxyMap::_instance->PointCurrent;
    // Only the last digit of the sum counts: sector (3, 8) gives 11 and so the first mineral,
    // while (2, 3) gives 5 and no core at all.
    switch ((here.secX + here.secY) % 10) {
        case 1: return {GoodsType::VoidOpal, kDarkOre};
        case 2: return {GoodsType::Musgravite, kRedOre};
        default: return {nullptr, kDarkOre};
    }
}

void ReleaseLoot(const AsteroidSpace& rock, Point centre) {
    const auto drop = [&](const GoodsType* goods, std::uint32_t tint) {
        // A place without a core mineral passes null here, and nothing is dropped for it.
        if (goods) Particles().AddAsteroidCargo(nullptr, centre.x, centre.y, goods->_typeName, 1, tint);
    };
    const CoreMineral core = LocalCoreMineral();
    // Both are needed: a rock with deep materials in a sector without a core mineral yields
    // ordinary belt goods instead.
    const bool hasCore = core.goods && rock.deepMaterials > 0;
    if (hasCore) {
        for (int i = 0; i < rock.deepMaterials; ++i) drop(core.goods, core.tint);
    } else if (const auto& belt = PlanetManager::currentAsteroidBelt) {
        // An emptied rock still gives 2 boxes, one with 5 materials gives 7, and from 8 on it
        // stays at 10.
        const int boxes = std::clamp(rock.availableMaterials + 2, 2, 10);
        for (int i = 0; i < boxes; ++i) drop(GoodsType::GetRandomGoods(belt->_prop_Materials), core.tint);
    }
    if (RandomChance(hasCore ? kPiratesAfterCore : kPiratesAfterOre)) SpawnPirateToMiner();
    drop(GoodsType::LithiumHydroxide, kPaleOre);
    drop(GoodsType::Bromellite, kPaleOre);
}

void RaiseDust(Point centre) {
    constexpr int kFragments = 8;
    constexpr int kSmallClouds = 5;
    constexpr int kCloudSpread = 53;

    Particles().AddColorSmoke(centre.x, centre.y, 8, engine::kWhite, 3.1);
    for (int i = 0; i < kFragments; ++i)
        Particles().AddAsteroidPart(centre.x, centre.y, 30, 25, SpaceParticalsSystem::asteroidsColor);
    if (EffectQuality() < Quality::High) return;
    for (int i = 0; i < kSmallClouds; ++i) {
        const int dx = Rndm::integer(0, 2 * kCloudSpread) - kCloudSpread;
        const int dy = Rndm::integer(0, 2 * kCloudSpread) - kCloudSpread;
        const int lifetime = Rndm::integer(3, 10);
        const double scale = 1.2 + Rndm::float_(0, 1);
        Particles().AddColorSmoke(centre.x + dx, centre.y + dy, lifetime, engine::kWhite, scale);
    }
}

}  // namespace

SesmicChargeParticle::SesmicChargeParticle() : Projectile("seimicMineOff"), _img2(AddImage("seimicMineOn")) {
    _img->setScale(kChargeScale);
    _img2->setScale(kChargeScale);
}

void SesmicChargeParticle::UpdateParams(Ship& launcher, GameObject& target, double launchSpeed, Point shift) {
    Launch(launcher, target, launchSpeed, shift);
    // The time runs from the launch in whole seconds, not from the moment the charge attaches. A
    // launch at 100.9 counts as 100.
    timeInstall = toUint(Game::PlayTime());
    setRotation(_direction - kPi / 2);
    trail.Begin(position(), 1);
}

void SesmicChargeParticle::Release() {
    // Keeps a released charge from staying in the list, where it would still count toward cover
    // and explode once reused.
    std::erase_if(all, [this](const auto& charge) { return charge.get() == this; });
    asteroid.reset();
    Projectile::Release();
}

void SesmicChargeParticle::Step(double dt) {
    // Asteroids are placed relative to the player's ship: without one there is nothing to hold on to.
    const Ref<Ship> player = ShipsManager::LivePlayer();
    if (!player) EndAll();
    // Whatever is attached is also in `all`, so without a player EndAll has just marked it. That
    // makes it certain that a charge with an asteroid has a player to dereference below.
    if (killMe) return;

    if (!asteroid && player && HasTarget()) TryToAttach(*player);
    if (asteroid) {
        RideAsteroid(*player);
    } else {
        Fly(dt, maxDistanceLs);
        trail.Extend(_direction, distanceDone);
    }
    if (player && SecondsLeft() < 0) Boom(*player);
    Blink();
}

void SesmicChargeParticle::TryToAttach(const Ship& player) {
    AsteroidSpace* rock = SpaceParticalsSystem::CheckAsteroidCollision(x - player.x, y - player.y);
    // The charge must first have flown more than two radii of the rock, so it does not catch on
    // one right beside the launcher.
    if (!rock || distanceDone <= 2 * rock->realRadius) return;
    const Point centre = rock->position() + player.position();
    // The seat is on the side from which the charge comes. For a radius of 60 it lies 40 from the
    // centre, and the charge must come within 30 of it to catch.
    const Point seat = centre + Polar(_direction - kPi, rock->realRadius / kSeatDivisor);
    if (DistanceToPoint(x, y, seat.x, seat.y) >= rock->realRadius / 2) return;

    asteroid = rock;
    hitAngel = rock->rotation();
    // The charge joins the list, with its asteroid already set, before the cover is worked out
    // below, so the percentage shown includes it.
    all.emplace_back(this);
    Sounds().PlaySound(centre.x, centre.y, EffectsSound::shields_impact);

    const std::string percent = std::to_string(CheckAsteroidDamageAngle(*rock));
    ShowMessage(text("AsteroidCover") + percent + "%", 2, TextColor::Blue, "asterCover");
    SendAction(ButtonNames::BUTTON_ACTION_SESMIC_CHRG_ + percent);
}

void SesmicChargeParticle::RideAsteroid(const Ship& player) {
    // Adds what the rock has turned since the impact. The rotation has to be set before the move,
    // which derives the seat from it; at zero turn this is the seat found in TryToAttach.
    setRotation(_direction - kPi / 2 + asteroid->rotation() - hitAngel);
    MoveTo(asteroid->position() + player.position() + Polar(rotation() - kPi / 2, asteroid->realRadius / kSeatDivisor));
}

void SesmicChargeParticle::Blink() {
    const int second = toInt(Game::PlayTime());
    // Passes once per whole second of play time, whatever the frame rate.
    if (std::exchange(prevBlinkTime, second) == second) return;
    _img2->visible = !_img2->visible;
    // Only one charge announces the countdown, so several on the rocks do not post rival messages.
    if (oldestPart() == this)
        ShowMessage(fmt::format("{}...", toInt(SecondsLeft())), 2, TextColor::BlueLight, "asterCoverBoom");
}

double SesmicChargeParticle::SecondsLeft() const {
    return timeInstall - Game::PlayTime() + globalSettings2::timeCoreMining;
}

const SesmicChargeParticle* SesmicChargeParticle::oldestPart() {
    // Of charges installed in the same second, the first in the list wins. An empty list gives
    // null.
    const auto oldest = std::ranges::min_element(all, {}, [](const auto& charge) { return charge->timeInstall; });
    return oldest == all.end() ? nullptr : oldest->get();
}

int SesmicChargeParticle::CheckAsteroidDamageAngle(const AsteroidSpace& rock) {
    std::vector<double> angles;
    for (const auto& charge : all) {
        // The rotation serves as the charge's place around the rock, as each charge is turned
        // along with its seat. Charges on other rocks are left out.
        if (charge->asteroid.get() == &rock) angles.push_back(charge->rotation());
    }
    return SeismicCoverPercent(std::move(angles));
}

void SesmicChargeParticle::Boom(Ship& player) {
    double delay = 0;
    // Goes over a copy, while `all` itself stays full until EndAll because the cover test below
    // still needs each charge on the rock.
    for (const auto& charge : std::vector(all)) {
        // Only the explosions are staggered, the third by 0.4 s; damage and cracking happen at
        // once.
        Particles().AddAsteroidExplosion(*charge, charge->rotation(), delay);
        delay += kBlastGapSeconds;
        charge->Hurt(player);
        const AsteroidSpace& rock = *charge->asteroid;
        // Crack hides the rock, so the other charges on it find it invisible and do not release
        // its loot again.
        if (rock.visible && CheckAsteroidDamageAngle(rock) == 100) charge->Crack(rock.position() + player.position());
    }
    EndAll();
}

void SesmicChargeParticle::EndAll() {
    for (const auto& charge : all) charge->killMe = true;
    all.clear();
}

void SesmicChargeParticle::Hurt(Ship& player) const {
    // Asked for each charge, since the blast of an earlier one in the same loop may have killed
    // the player.
    if (!player.IsAlive()) return;
    const int distance = Distance(*this, player);
    const std::optional<Blow> blast = Blows::SeismicBlast(distance, player.info->HullMax);
    if (!blast) return;
    player.AddDamage(blast->damage, blast->kind, nullptr);
    Sounds().play_effect(EffectsSound::hullImpact1);
    Sounds().play_effect(EffectsSound::shields_impact);
}

void SesmicChargeParticle::Crack(Point centre) {
    asteroid->visible = false;
    // Has to come before deepMaterials is cleared, as that number decides whether core minerals
    // drop and how many.
    ReleaseLoot(*asteroid, centre);
    asteroid->deepMaterials = 0;

    Particles().AddExplosionWaveEffect(*this, 0.7);
    RaiseDust(centre);
    Sounds().playOrContinue_effect_with_distance(centre.x, centre.y, EffectsSound::asteroidbang);
    Render::SHAKE = 4;
    SendAction(ButtonNames::BUTTON_ACTION_SEISMIC_BOOM_S);
    // A separate draw from the one in ReleaseLoot, so one cracked rock can call for pirates twice.
    if (RandomChance(kPiratesAfterBang)) SpawnPirateToMiner();
}
