/*
 * Applies the effects of the nearest star to the player's ship for one tick: heat, gravity, a
 * neutron star's jet, fuel scooping and hull loss. Update bundles ship, star and proximity into an
 * Encounter and hands it to one function per effect. Heat runs before Burn, so the hull suffers by
 * the temperature just raised. The looping sounds outlast a tick and go on until an effect ends or
 * Silence is called.
 */
#include "world/ships/StarHazards.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "rules/common/MathE.h"
#include "rules/flight/StarExposure.h"
#include "rules/galaxy/PlanetType.h"
#include "world/particles/Debris.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/PlanetNew.h"
#include "world/planets/PlanetSputAst.h"
#include "world/render/Render.h"
#include "world/ships/Flight.h"

namespace {

// Proximity reaches 0 at 1 / 0.036, about 27.8 system units, and is 0.5 at about 13.9.
constexpr double kFalloffPerUnit = 0.036;
// The proximities from which each effect sets in.
constexpr double kScoopProximity = 0.15;
constexpr double kPullProximity = 0.2;
constexpr double kFullScoopProximity = 0.32;
constexpr double kTearProximity = 0.5;

constexpr double kSlowSpeed = 2;  // Slower than this, a ship is lingering.
constexpr double kJetMargin = kPi / 18;
constexpr double kSecondsToOvercharge = 6;
constexpr double kScoopSpinUpSeconds = 10;
constexpr double kScoopSpinDownSeconds = 2;
constexpr int kEndlessLoops = 9999999;
// Stops the build if the ship's overheating limit and the one in the exposure rules ever differ.
static_assert(Ship::kOverheatTemperature == StarExposure::kOverheatTemperature);

/// One tick of the ship beside the star.
struct Encounter {
    Ship& ship;
    PlanetSputAst& star;
    double elapsed;
    double proximity;  ///< 1 on the star's disc, falling to 0 where the star is no longer felt.
};

double Proximity(const Ship& ship, const PlanetSputAst& star) {
    const double radius = star.planet->planetSize / 2.0;
    // This is the length of the tangent to the disc, not the gap to its rim: at 500 from the
    // centre of a star of radius 300 it is 400, not 200. Inside the disc the difference is
    // negative, and the clamp keeps the root valid and the proximity at 1.
    const double beyondRim = std::sqrt(std::max(0.0, ship.SquaredDistanceTo(star) - radius * radius));
    return std::max(0.0, 1 - ToSystemUnits(beyondRim) * kFalloffPerUnit);
}

bool InJet(const Encounter& at) {
    const PlanetNew& body = *at.star.planet;
    // The remainder by pi folds the two opposite jets into one, so 190 degrees off the axis counts
    // as 10. It also makes the direction of AngleTo, ship to star or back, irrelevant.
    const double offAxis = std::abs(std::remainder(at.ship.AngleTo(at.star) - body.neutronBaseAngle, kPi));
    return body.planetType->IsNeutronStar() && offAxis < body.neutronAngleDelta + kJetMargin;
}

void LoseHull(ShipInfo& ship, double share) {
    ship.SetHull(StarExposure::HullAfterLoss(ship.Hull(), ship.HullMax, share));
}

void Heat(const Encounter& at) {
    if (at.proximity <= 0) {
        Sounds().stop_effect(EffectsSound::star);
        return;
    }
    const double rate = StarExposure::HeatingRate(at.ship.info->TemperatureIncrease, at.proximity, at.ship.speed);
    at.ship.info->Temperature += rate * at.elapsed;
    Render::SHAKE = 4 * at.proximity;
    Sounds().playOrContinue_effect(EffectsSound::star, kEndlessLoops);
}

void Overcharge(double elapsed) {
    double& charge = ShipsManager::neutronCharging;
    // The charge goes on growing past 1 while the message stops at 100%, so the earlier state is
    // kept to announce the full charge just once, after six seconds from empty.
    const bool wasFull = charge >= 1;
    charge += elapsed / kSecondsToOvercharge;
    if (!wasFull && charge >= 1) bus.emit(Events::RECALC_JUMP);
    ShowMessage(fmt::format("{}{}%", text("Overcharge"), toInt(std::min(1.0, charge) * 100)), 3, TextColor::BlueLight,
                "overch");
}

void Pull(const Encounter& at, bool inJet) {
    Ship& ship = at.ship;
    const double dynamics = Controls().game_dynamic;
    // Off the disc one running engine is enough to resist; on it, at proximity 1, both are needed.
    const bool resisting = at.proximity < 1 ? ship.AnyEngineOn() : ship.BothEnginesOn();

    const double spin = at.elapsed * at.proximity * dynamics * (resisting ? 1 : 2);
    ship.rotationInert = std::min(ship.rotationInert + spin, ship.rotationInertMax * 1.5 * dynamics);

    // Resisting weakens the pull, and so does distance. With dynamics 1, acceleration 9 and
    // proximity 0.5 outside a jet, a resisting ship is drawn in at 9 / 1.8 = 5, a passive one at
    // 10.
    double pull = ship.info->Acceleration * (resisting ? dynamics : dynamics + 1);
    if (inJet && at.proximity < 0.7) pull /= 2;
    if (!inJet && at.proximity < 0.6) pull /= 1.8;
    const double inward = ship.AngleTo(at.star);
    ship.speedX += std::cos(inward) * pull * at.elapsed;
    ship.speedY += std::sin(inward) * pull * at.elapsed;
    ShowMessage(text("BlackHoleForceAlert"), 1, TextColor::Red, "gravity");

    // Only a ship that lingers deep in is torn: proximity above 0.5 and speed below 2.
    if (at.proximity <= kTearProximity || ship.speed >= kSlowSpeed) return;
    if (unseededRandom() < 0.2) {
        if (ShipPartParticle* chip = Particles().AddTempShipPart(ship, 1, 1)) chip->_direction = inward;
    }
    LoseHull(*ship.info, StarExposure::TornShare(at.elapsed));
}

void Scoop(const Encounter& at) {
    ShipInfo& info = *at.ship.info;
    const PlanetType& starType = *at.star.planet->planetType;
    const bool possible = starType.fuel && at.proximity > kScoopProximity && info.Fuel() < info.FuelMax();
    // A negative index means there is no scoop, and the test keeps it from reaching isOnModule.
    const bool working = info.FuelScoopIndex >= 0 && at.ship.modules->isOnModule(info.FuelScoopIndex);
    double& rate = info.FuelScoping;

    if (possible && working) {
        // A rate of 0 marks the start of scooping, so the looping sound is started once and not on
        // each tick.
        if (rate == 0) {
            Sounds().play_effect(EffectsSound::fuelScoopOpen);
            Sounds().play_effect(EffectsSound::fuelScoop, kEndlessLoops);
        }
        if (rate < info.FuelScopingMax) {
            // Climbs to the maximum in ten seconds, but no higher than proximity allows: at 0.16,
            // half of 0.32, the ceiling is half the maximum.
            rate = std::min(rate + info.FuelScopingMax * at.elapsed / kScoopSpinUpSeconds,
                            info.FuelScopingMax * std::min(at.proximity / kFullScoopProximity, 1.0));
        }
        Particles().AddSpark(starType.color, at.ship, at.star);
    } else if (!possible && rate > 0) {
        // Runs down within two seconds. Until then a working scoop still delivers fuel below, with
        // the tank's capacity as the limit.
        rate -= info.FuelScopingMax * at.elapsed / kScoopSpinDownSeconds;
        if (rate <= 0 || info.FuelScoopIndex < 0) {
            rate = 0;
            Sounds().stop_effect(EffectsSound::fuelScoop);
            bus.emit(Events::RECALC_JUMP);
        }
    }
    if (working && rate > 0) info.SetFuel(std::min(info.Fuel() + rate * at.elapsed, info.FuelMax()));
}

void Burn(ShipInfo& ship, double elapsed) {
    // An empty result means that there is no burn damage this tick.
    if (const auto share = StarExposure::BurntShare(ship.Temperature, elapsed)) LoseHull(ship, *share);
}

}  // namespace

void StarHazards::Update(Ship& player, double elapsed) const {
    const auto nearest = std::ranges::min_element(
        nearStars, {}, [&](const PlanetSputAst* star) { return player.SquaredDistanceTo(*star); });
    if (nearest == nearStars.end() || !(*nearest)->planet) return;
    const Encounter at{player, **nearest, elapsed, Proximity(player, **nearest)};

    Heat(at);
    // The jet test looks only at direction, so the proximity check is what gives the jet an end.
    const bool inJet = at.proximity > 0 && InJet(at);
    if (inJet) Overcharge(elapsed);
    // Set anew each tick, so the flag falls again once the ship has moved beyond the star's pull.
    player.forcePush = at.star.planet->planetType->IsCompact() && at.proximity > kPullProximity;
    if (player.forcePush) Pull(at, inJet);
    Scoop(at);
    Burn(*player.info, elapsed);
}

void StarHazards::Silence() {
    // ReleasePlayerShip calls this for any ship it drops, so it must also cope with there being no
    // sound manager.
    if (!Game::SoundManager) return;
    Sounds().stop_effect(EffectsSound::star);
    Sounds().stop_effect(EffectsSound::fuelScoop);
}
