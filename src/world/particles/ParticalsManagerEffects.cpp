/*
 * Builds the purely visual effects: explosions, debris, smoke, sparks, flashes and warps. A
 * typical call checks the effect quality, plays a sound at the source, takes a particle from its
 * pool, sets it up and shows it, then adjusts scale or colour through the returned pointer. Those
 * adjustments come last because the particle is reused and its set-up may have overwritten or left
 * behind such values. Counters and gates kept in the manager carry over between calls, so
 * successive effects vary their pictures or thin out evenly.
 */
#include <fmt/format.h>

#include <array>

#include "rules/common/Rndm.h"
#include "rules/ships/ShipType.h"
#include "world/Chance.h"
#include "world/particles/Debris.h"
#include "world/particles/Explosions.h"
#include "world/particles/Flashes.h"
#include "world/particles/ParticalsManager.h"
#include "world/particles/ParticlePool.h"
#include "world/particles/Smoke.h"
#include "world/particles/Sparks.h"
#include "world/particles/StarEffects.h"
#include "world/particles/WarpEffects.h"
#include "world/render/Render.h"
#include "world/ships/Ship.h"
#include "world/sound/Sounds.h"

using engine::Point;

namespace {

constexpr std::uint32_t kBlueTrace = 0xFF00CCFF;
constexpr double kWreckFadeSeconds = 10;
constexpr int kChunkVariants = 3;
constexpr int kFlareVariants = 3;

// Gives null for anything that is not a ship, which the helpers below use to choose their fallback
// size and colour.
const Ship* AsShip(const GameObject& object) {
    return dynamic_cast<const Ship*>(&object);
}

/// The ship's radius over `divisor`, or `otherwise` for anything else.
double ByRadius(const GameObject& source, double divisor, double otherwise) {
    const Ship* ship = AsShip(source);
    return ship ? ship->shipRadius / divisor : otherwise;
}

void PaintLike(ParticleBase& piece, const GameObject& source) {
    const Ship* ship = AsShip(source);
    // White is set explicitly for other sources, so a reused piece does not keep the tint of an
    // earlier ship.
    piece._img->setColor(ship ? ship->_colorReduced() : engine::kWhite);
}

template <class Chip>
Ref<Chip> GetChip(std::string_view family, const GameObject& source, double lifetime, double shift) {
    auto chip = ParticlePool::Take<Chip>(fmt::format("{}{}", family, Rndm::integer(1, 3)));
    chip->UpdateParams(source.position(), lifetime, shift);
    PaintLike(*chip, source);
    return chip;
}

// Steps through the three pictures in turn. The counter belongs to the caller and outlives the
// call: from 0, two chunks use pictures 1 and 2 and leave it at 2, so the next chunk uses 3 and
// the counter wraps to 0.
template <class Chunk>
Ref<Chunk> GetChunk(std::string_view family, int& counter, const GameObject& source, double scale) {
    auto chunk = ParticlePool::Take<Chunk>(fmt::format("{}{}", family, counter + 1));
    counter = (counter + 1) % kChunkVariants;
    chunk->UpdateParams(source.position(), ByRadius(source, 3, 0));
    chunk->setScale(scale);
    return chunk;
}

// Cuts each offset to a whole number towards zero, so 12.7 becomes 12 and -12.7 becomes -12.
Point WholeSpread(double width) {
    return {std::trunc(RandomSpread(width)), std::trunc(RandomSpread(width))};
}

}  // namespace

void ParticalsManager::AddExplosion(const GameObject& source, double delay) {
    // A ship of radius 60 gets scale 1.5; anything that is not a ship gets 0.8.
    Show(ParticlePool::Get<ExplosionPartical>(source, delay))->setScale(ByRadius(source, 40, 0.8));
}

void ParticalsManager::AddAsteroidExplosion(const GameObject& source, double direction, double delay) {
    Show(ParticlePool::Get<ExplosionAsteroidPartical>(source, delay))->_img->setRotation(direction);
}

void ParticalsManager::AddTorpedoExplosionEffect(const GameObject& source, double size) {
    Show(ParticlePool::Get<ExplosionTorpedoPartical>(source, 0))->setScale(size + 0.2);
}

void ParticalsManager::AddExplosionWaveEffect(const GameObject& source, double size) {
    Show(ParticlePool::Get<ExplosionWavePartical>(source))->setScale(size + 0.2);
}

GameObject* ParticalsManager::AddSimpleSmokeToPos(double x, double y) {
    if (!smokeSimpleHalfUsed.Passes(Quality::Medium)) return nullptr;
    return Show(ParticlePool::Get<SmokeSimpleParticle>(Point{x, y}));
}

ShipPartParticle* ParticalsManager::AddTempShipPart(const GameObject& source, int count, double lifetime) {
    // Tested before the sound, so a dropped or empty call is silent as well as invisible.
    if (EffectQuality() < Quality::Medium || count < 1) return nullptr;
    PlayAnySoundAt(source, std::array{EffectsSound::hullImpact1, EffectsSound::hullImpact2, EffectsSound::hullImpact3});
    ShipPartParticle* last = nullptr;
    for (int i = 0; i < count; ++i) {
        last = Show(GetChip<ShipPartParticle>("particalShipPart", source, lifetime, ByRadius(source, 2.5, 0)));
    }
    return last;
}

GameObject* ParticalsManager::AddShipPartBio(const GameObject& source, int count, double lifetime) {
    if (EffectQuality() < Quality::Medium || count < 1) return nullptr;
    PlayAnySoundAt(source, Sounds().freshHitArray);
    GameObject* last = nullptr;
    // The shift is 0 here, where hull chips get the ship's radius over 2.5.
    for (int i = 0; i < count; ++i) last = Show(GetChip<ShipPartParticleBio>("bioDamagePart", source, lifetime, 0));
    return last;
}

void ParticalsManager::AddHullDebris(const Ship& ship, int count) {
    // The ship type's smoke flag doubles as the mark of a metal hull; types without it shed flesh.
    // Either way the pieces get the default lifetime of 2 seconds.
    if (ship.type->smokeOnLowHull) {
        AddTempShipPart(ship, count);
    } else {
        AddShipPartBio(ship, count);
    }
}

// Has no quality check, so the big pieces appear at every setting. The sound plays once per call,
// after the loop, even when `count` is 0.
void ParticalsManager::AddTempShipBigPart(const GameObject& source, int count) {
    for (int i = 0; i < count; ++i) {
        const auto chunk =
            GetChunk<ShipPartBigParticle>("shipBigDestroyedPart", TempShipBigPart, source, ByRadius(source, 120, 1));
        PaintLike(*Show(chunk), source);
    }
    PlaySoundAt(source, EffectsSound::shipDestroyed);
}

void ParticalsManager::AddTempAnglerBigPart(const GameObject& source, int count) {
    for (int i = 0; i < count; ++i) {
        // Unlike the ship chunks these are neither tinted nor given a sound, and they come out
        // three times larger for the same radius: at 120 the scale is 3 instead of 1.
        Show(GetChunk<AnglerPartBigParticle>("anglerBigDestroyedPart", TempAnglerBigPart, source,
                                             ByRadius(source, 40, 2)));
    }
}

GameObject* ParticalsManager::AddAsteroidPart(double x, double y, double lifetime, double spread, std::uint32_t color) {
    auto* fragment = Show(ParticlePool::Get<AsteroidPartPartical>(Point{x, y}, lifetime, spread));
    fragment->_img->setColor(color);
    return fragment;
}

void ParticalsManager::AddBigShipWreck(const WreckField& field) {
    AddWreck(field, kWreckFadeSeconds);
}

void ParticalsManager::AddShipwreck(double x, double y) {
    // All other fields keep their defaults, so every size of part is included and the field does
    // not drift. A fade time of 0 selects the lasting kind of wreck.
    AddWreck({.x = x, .y = y}, 0);
}

void ParticalsManager::AddWreck(const WreckField& field, double fadeTime) {
    for (const auto& part : ShipwreckPart::GetWreckParts(field, fadeTime)) AddObject(part);
}

void ParticalsManager::AddImpact(double x, double y, std::uint32_t color, double alpha, double scale, double lifetime) {
    // Impacts are the first effect to go: any setting below VeryHigh drops them.
    if (EffectQuality() < Quality::VeryHigh) return;
    // UpdateParams does not touch the colour, so it has to be set here on each use or the particle
    // would show its previous one.
    Show(ParticlePool::Get<ImpactParticle>(Point{x, y}, alpha, scale, lifetime))->_img->setColor(color);
}

void ParticalsManager::AddShipShieldDamagePart(Ship& ship, double angle) {
    PlaySoundAt(ship, EffectsSound::shields_impact);
    Show(ParticlePool::Get<ShipShieldDamage>(ship, angle));
}

void ParticalsManager::AddChaff(const GameObject& source) {
    // The gate is shared with AddChaffToCoords, so below Medium the two methods' calls alternate
    // as one sequence. It also comes before the sound, which a dropped call therefore does not
    // play.
    if (!chafHalfUsed.Passes(Quality::Medium)) return;
    Sounds().playOrContinue_effect_with_distance(source.x, source.y, EffectsSound::flares);
    AddChaffSpark(source.position(), 50, {source.speedX, source.speedY});
}

void ParticalsManager::AddChaffToCoords(double x, double y, double spread) {
    // Chaff placed by coordinates has no source to follow, so it gets no drift and no sound.
    if (chafHalfUsed.Passes(Quality::Medium)) AddChaffSpark({x, y}, spread, {});
}

void ParticalsManager::AddChaffSpark(Point centre, double spread, Point drift) {
    Show(ParticlePool::Get<SparkStarParticle>(centre + WholeSpread(spread), drift));
}

void ParticalsManager::AddShieldRestore(GameObject& source) {
    Sounds().playOrContinue_effect_with_distance(source.x, source.y, EffectsSound::shieldCellBank);
    Show(ParticlePool::Get<ShieldCellPartical>(source, ByRadius(source, 50, 1)));
}

void ParticalsManager::AddShipEngineSmoke(const Ship& ship, double dx, double dy) {
    if (EffectQuality() < Quality::Medium) return;
    // Polar takes an angle and a length. At rotation 0 the quarter turn points along +y, so a
    // positive `dy` lies behind the ship and the sideways offset runs along x.
    const Point stern = ship.position() + Polar(ship.rotation() + kPi / 2, dy);
    const auto astern = [&](double sideways) { return stern + Polar(ship.rotation(), sideways); };

    const bool boosting = ship.enginesBoost > 1;
    const std::uint32_t color = boosting ? ship.type->enginesFrontColor : engine::kWhite;
    // Only a boosting ship throws this extra spark, at a random spot across the stern; the trails
    // below are drawn in either case.
    if (boosting) Show(ParticlePool::Get<SparkParticleStatic>(astern(RandomSpread(ship.shipRadius / 2.0)), color));
    // The trails turn with the direction of travel, not the ship's heading, so they stay true when
    // it slides sideways. They start at alpha 0, while the blue and white traces start at 1.
    for (const double sideways : {dx, -dx}) AddTrace(astern(sideways), ship.SpeedAngle + kPi / 2, 0.3, color, 0);
}

void ParticalsManager::AddSpark(std::uint32_t color, GameObject& ship, const GameObject& star) {
    if (sparkHalfUsed.Passes(Quality::Medium))
        Show(ParticlePool::Get<SparkParticle>(star.position() + WholeSpread(90), ship, color));
}

void ParticalsManager::AddSmoke(const GameObject& source) {
    // Two thresholds apply in turn. From High on each call makes smoke, at Medium every other one
    // does, and below Medium the callee drops those that the gate let through.
    if (smokeHalfUsed.Passes(Quality::High)) AddSmokeToPosWithParams(source.x, source.y);
}

void ParticalsManager::AddSmokeToPosWithParams(double x, double y, double alpha, double scale, double lifetime) {
    if (EffectQuality() >= Quality::Medium) Show(ParticlePool::Get<SmokeParticle>(Point{x, y}, alpha, scale, lifetime));
}

GameObject* ParticalsManager::AddColorSmoke(double x, double y, double lifetime, std::uint32_t color, double scale,
                                            double maxAlpha) {
    // There is no quality check, so the caller can use the returned cloud without testing for
    // null.
    return Show(ParticlePool::Get<SmokeColorParticle>(Point{x, y}, lifetime, color, scale, maxAlpha));
}

void ParticalsManager::AddBlueSmoke(const GameObject& source, double angle, double lifetime) {
    AddTrace(source.position(), angle, lifetime, kBlueTrace, 1);
}

void ParticalsManager::AddWhiteSmokeTrace(const GameObject& source, double angle, double lifetime) {
    AddTrace(source.position(), angle, lifetime, engine::kWhite, 1);
}

void ParticalsManager::AddTrace(Point position, double angle, double lifetime, std::uint32_t color, double alpha) {
    // Alpha is set after UpdateParams has run, so the caller's value is the one the trace starts
    // with.
    if (EffectQuality() >= Quality::Medium)
        Show(ParticlePool::Get<SmokeBlueParticle>(position, angle, lifetime, color))->setAlpha(alpha);
}

void ParticalsManager::AddRailgunTail(double x, double y, double angle, double width) {
    Show(ParticlePool::Get<RailgunTailParticial>(Point{x, y}, angle, width));
}

void ParticalsManager::AddLightingParticle(double x, double y, double angle, double scale) {
    Show(ParticlePool::Get<LightingParticle>(Point{x, y}, angle, scale));
}

void ParticalsManager::AddWarpEffect(const GameObject& source) {
    const double nearness = PlayAnySoundAt(source, std::array{EffectsSound::warpNPC1, EffectsSound::warpNPC2});
    // Replaces the current shake instead of adding to it: a nearness of 0.5 gives 1.5. At 0 the
    // shake already under way is left alone.
    if (nearness > 0) Render::SHAKE = 3 * nearness;
    Show(ParticlePool::Get<WarpPartical>(source));
}

GameObject* ParticalsManager::AddShipLocalWarp(const GameObject& source, double duration) {
    // Made fresh and without a pool, so Destroy disposes of it instead of keeping it for reuse.
    return Show(makeRef<ShipLocalWarp>(source, duration));
}

void ParticalsManager::AddSpaceStationWarpPrepare(const GameObject* station) {
    if (station) Show(makeRef<SpaceStationWarp>(*station));
}

void ParticalsManager::AddGateParticle(const GameObject& gate, double x, double y) {
    Show(ParticlePool::Get<GateParticle>(Point{x, y}, gate.rotation()));
}

void ParticalsManager::AddNeutronPart(double speed, double angle, double x, double y, bool bright) {
    Show(ParticlePool::Get<NeutronPart>(speed, angle, Point{x, y}, bright));
}

void ParticalsManager::AddStarTailPart(double angle, double x, double y, bool bright, double baseScale,
                                       std::uint32_t color) {
    // Runs 1, 2, 3, 1 from a start of 0, matching the numbers in the texture names.
    prevFlare = prevFlare % kFlareVariants + 1;
    const std::string texture = fmt::format("star_tail{}", prevFlare);
    const auto flare = ParticlePool::Take<StarTailPart>(texture, baseScale);
    // The texture goes in again here although Take already received it as the key, because the
    // set-up needs it too.
    flare->UpdateParams(texture, angle, {x, y}, bright, baseScale);
    Show(flare)->_img->setColor(color);
}

void ParticalsManager::AddBlackHoleDisk(PlanetNew& blackHole, const DiskLook& look) {
    Show(makeRef<BlackHoleDisk>(blackHole, look));
}
