/*
 * Keeps a fixed number of particles drifting in a square around the camera, so that a few sprites
 * pass for endless space. The constructor builds each group and hands its particles to `Scatter`,
 * which sets their parallax, place and recycling margin. `Update` computes `flow` first, since
 * `Move` reads it for each particle it drifts, shifts and wraps. The storm period and the
 * starlight in `bg_brightness` then decide whether storm clouds gather and lightning strikes.
 */
#include "world/render/SpaceParticalsSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "engine/display/Filters.h"
#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "rules/common/MathE.h"
#include "rules/common/Rndm.h"
#include "rules/save/SettingsSave.h"
#include "world/Chance.h"
#include "world/EffectQuality.h"
#include "world/render/SpacePartical.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/Sounds.h"

using namespace engine;

namespace {

constexpr double kStreakSpeed = 10;  ///< Faster than this, dust is drawn as streaks.
constexpr std::array<Color, 4> kWarpLineTints{0xFF76F768, 0xFF32BEFA, 0xFFF52F8B, 0xFFFFE32E};
constexpr double kBoltRiseSeconds = 0.2;
constexpr double kBoltFallSeconds = 0.4;
constexpr double kBoltPeakAlpha = 0.6;

/// Half the side of the square around the camera in which the particles live.
double borderSize() {
    return screen::maxSide;
}

double AnywhereAcross() {
    return RandomSpread(2 * borderSize());
}

/// Undoes the station atlas's own scale, and follows the interface's.
double CloudScale() {
    return Game::save_settings->_settings2.UIScale / Game::VECTOR_SPRITES_STATIONS_scale;
}

Ref<SpacePartical> MakeDrifter(const Ref<Texture>& texture, double maxDrift) {
    auto part = makeRef<SpacePartical>(texture);
    part->touchable = false;
    part->_x_speed = RandomSpread(2 * maxDrift);
    part->_y_speed = RandomSpread(2 * maxDrift);
    return part;
}

Ref<SpacePartical> MakeGlow(const Ref<Texture>& texture, double scale, double alpha) {
    auto part = MakeDrifter(texture, 1);
    part->alignPivot();
    part->setScale(scale);
    part->setRotation(RandomAngle());
    part->setAlpha(alpha);
    part->blend = Blend::Add;
    part->visible = false;
    return part;
}

Ref<SpacePartical> MakeCloud(int index, double alpha) {
    return MakeGlow(Game::VECTOR_SPRITES_STATIONS->texture(fmt::format("cloud{}", index % 3 + 1)), 2.5 * CloudScale(),
                    alpha);
}

/// Brings a coordinate that has left the field back in at the far side, anywhere along that side.
bool Wrap(double& along, double& across, int size) {
    if (std::abs(along) <= borderSize() + size) return false;
    // Re-entry is halfway into the far margin, so the particle is not recycled again at once: with
    // a border of 1000 and a size of 40, one that passes 1040 comes back at -1020.
    along = std::copysign(borderSize() + size / 2.0, -along);
    across = AnywhereAcross();
    return true;
}

}  // namespace

SpaceParticalsSystem::SpaceParticalsSystem(int starsCount, double speedCoefMin, int smokeCount, double speedCoefMax,
                                           std::uint32_t starTint, double scaleMin, double scaleMax)
    : borderMaxSize(5 * screen::maxSide) {
    _instance = this;
    const auto speck = Game::VECTOR_SPRITES->texture("SpaceStar");
    // These fix the field's bounds, from which the hyperspace distortion is placed.
    for (const Point corner : {Point{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        add<SpacePartical>(speck)->MoveTo(corner * borderMaxSize);

    for (int i = 0; i < starsCount; ++i) {
        // One draw sets both size and parallax, so the two go together and a large star looks
        // near.
        const double nearness = unseededRandom();
        const auto& star = stars.emplace_back(MakeDrifter(speck, 2));
        star->baseScale = std::lerp(scaleMin, scaleMax, nearness) * 0.35;
        star->setScale(star->baseScale);
        star->setAlpha(0.5);
        star->_image->setColor(starTint);
        Scatter(star, std::lerp(speedCoefMin, speedCoefMax, nearness));
    }
    AddClouds(smokeCount, speedCoefMax);
    AddWarpLines(speedCoefMax);
    AddAsteroids();

    lightingPart = MakeGlow(Game::VECTOR_SPRITES_ANOMALIES->texture("lighting_bolt"), 1, 0);
    Scatter(lightingPart, speedCoefMax * RandomBetween(1, 1.25) / 30);

    keep(bus.on(Events::ASTEROID_BELT_IN, [this](const AsteroidInfo& belt) {
        // The colour is taken only inside a belt, so it stays when the player leaves. The rocks
        // themselves change later, as `Restock` recycles each one.
        UpdateAsteroids = belt.distance <= 0;
        if (UpdateAsteroids) asteroidsColor = belt.color;
    }));
}

SpaceParticalsSystem::~SpaceParticalsSystem() {
    // A newer field may have replaced this one, and must stay registered.
    if (_instance == this) _instance = nullptr;
}

void SpaceParticalsSystem::AddClouds(int smokeCount, double speedCoefMax) {
    // The filter below measures the first smoke cloud, so there must be one.
    if (smokeCount <= 0) return;
    // Clouds are their pictures stretched several times over, which coarser pixels show as well, for less filling.
    const auto layer = add<Container>();
    for (int i = 0; i < smokeCount; ++i) {
        const auto& cloud = smokeClouds.emplace_back(MakeCloud(i, RandomBetween(0.15, 0.35)));
        cloud->visible = EffectQuality() >= Quality::High;
        Scatter(cloud, speedCoefMax * RandomBetween(1, 1.25) / 30, *layer);
    }
    for (int i = 0; i < smokeCount * 3 / 2; ++i)
        Scatter(stormClouds.emplace_back(MakeCloud(i, 0)), RandomBetween(0.5, 1.5), *layer);
    // The smoke clouds share one scale, so the first speaks for the rest. At a UIScale of 1 the
    // atlas scale cancels out and leaves 2.5.
    const SpacePartical& cloud = *smokeClouds.front();
    // A pixel of the cloud pictures, which the station atlas packs at its scale.
    layer->setFilter(makeRef<CoarseFilter>(cloud.scaleX * Game::VECTOR_SPRITES_STATIONS_scale));
}

void SpaceParticalsSystem::AddWarpLines(double speedCoefMax) {
    for (int i = 0; i < warpLinesCount; ++i) {
        const auto& line =
            warpLines.emplace_back(MakeGlow(Game::VECTOR_SPRITES->texture("neutronStarPart"), 4.5 * CloudScale(), 0.5));
        line->scaleX *= 1.3;
        line->_image->setColor(Rndm::pick(kWarpLineTints));
        Scatter(line, speedCoefMax * RandomBetween(1, 1.25));
    }
}

void SpaceParticalsSystem::Scatter(const Ref<SpacePartical>& part, double speedCoef) {
    Scatter(part, speedCoef, *this);
}

// Call this once the particle has its scale, because the margin comes from its size: a 64 by 40
// picture gets 64, a speck of 3 keeps the default 10. `Destroy` reaches it through `allParts`.
void SpaceParticalsSystem::Scatter(const Ref<SpacePartical>& part, double speedCoef, Container& into) {
    part->_speed_coef = speedCoef;
    part->setPosition(AnywhereAcross(), AnywhereAcross());
    part->size = std::max({toInt(part->width()), toInt(part->height()), part->size});
    allParts.push_back(part);
    into.addChild(part);
}

void SpaceParticalsSystem::ChangeSmokeColor(std::uint32_t color) {
    for (const auto& cloud : smokeClouds) cloud->_image->setColor(color);
}

void SpaceParticalsSystem::Destroy() {
    if (_instance == this) _instance = nullptr;
    // The list is emptied before the loop, so nothing that a particle's `Destroy` sets off can
    // change what is being walked.
    for (const auto& part : std::exchange(allParts, {})) part->Destroy();
    dispose();
}

void SpaceParticalsSystem::Update(double dt, double vx, double vy) {
    // At 1/60 s the factor is 1/3: a velocity of -6 gives a flow of -2, which moves a parallax of
    // 1.5 by -3 and one of 3 by the full -6.
    flow = Point{vx, vy} * (dt * 60 / 3);
    const double fastest = std::max(std::abs(vx), std::abs(vy));
    // A speed of 25 stretches dust 2.5 times; up to 10 it keeps its shape and lies unrotated.
    const double stretch = std::max(fastest / kStreakSpeed, 1.0);
    const double streakAngle = fastest > kStreakSpeed ? MathE::CalcAngle(0, vx, 0, vy) : 0;

    for (const auto& star : stars) {
        Move(*star, dt);
        star->scaleX = star->baseScale * stretch;
        star->setRotation(streakAngle);
    }
    for (const auto& cloud : smokeClouds) Move(*cloud, dt);
    for (const auto& line : warpLines) {
        line->visible = ShipsManager::warpIn && EffectQuality() == Quality::VeryHigh;
        // A hidden line loses only its own drift; `flow` already holds the time step, so it still
        // slides and wraps with the camera.
        Move(*line, line->visible ? dt : 0);
        if (ShipsManager::warpIn) line->setRotation(streakAngle + kPi / 2);
    }
    UpdateStormClouds(dt);
    UpdateLightning(dt);
    UpdateBelt(dt);
}

bool SpaceParticalsSystem::Move(SpacePartical& part, double dt) const {
    part.Update(dt);
    part.MoveTo(part.position() + flow * part._speed_coef);
    // Both axes must be tested, so this result is kept and the second call comes before the `||`,
    // which would otherwise skip it.
    const bool leftSideways = Wrap(part.x, part.y, part.size);
    return Wrap(part.y, part.x, part.size) || leftSideways;
}

// With no storm a cloud keeps its alpha and vanishes only when recycled, out at the border. In a
// storm it gains 1/3 a second where the starlight is right, from 0 to 0.5 in 1.5 s, and elsewhere
// loses 1/10 a second until it is hidden below 0.01.
void SpaceParticalsSystem::UpdateStormClouds(double dt) {
    const bool storm = updateLighting > 0;
    lightingActive = storm && bg_brightness > 0.03 && bg_brightness < 0.8;
    for (const auto& cloud : stormClouds) {
        const bool recycled = Move(*cloud, dt);
        if (!storm) {
            if (recycled) cloud->visible = false;
        } else if (lightingActive && EffectQuality() >= Quality::High) {
            if (cloud->alpha() < 0.5) cloud->setAlpha(cloud->alpha() + dt / 3);
            cloud->visible = true;
        } else if (cloud->visible) {
            cloud->setAlpha(cloud->alpha() - dt / 10);
            cloud->visible = cloud->alpha() >= 0.01;
        }
    }
}

// `lightingTimeWait` counts from the last flash. Once past the set time it stays past, so a flash
// held back by warp or by the light strikes in the first update that allows it. Before that it
// shapes the bolt's alpha: 0.3 at 0.1 s, 0.6 at 0.2 s, 0.3 again at 0.4 s, and hidden from 0.6 s.
void SpaceParticalsSystem::UpdateLightning(double dt) {
    lightingTimeWait += dt;
    if (lightingTimeWait > lightingTimeToFlash && !ShipsManager::warpIn && !ShipsManager::warpOut) {
        // This range lies inside that of `lightingActive`, so lightning strikes only while that
        // holds.
        if (updateLighting > 0 && bg_brightness > 0.1 && bg_brightness < 0.69) Flash();
    } else if (lightingTimeWait < kBoltRiseSeconds) {
        lightingPart->setAlpha(lightingTimeWait / kBoltRiseSeconds * kBoltPeakAlpha);
    } else if (lightingTimeWait < kBoltRiseSeconds + kBoltFallSeconds) {
        lightingPart->setAlpha((1 - (lightingTimeWait - kBoltRiseSeconds) / kBoltFallSeconds) * kBoltPeakAlpha);
    } else {
        lightingPart->visible = false;
    }
    Move(*lightingPart, dt);
}

void SpaceParticalsSystem::Flash() {
    // A storm period of 20 puts the next flash 20 to 30 s away.
    lightingTimeToFlash = updateLighting * RandomBetween(1, 1.5);
    lightingTimeWait = 0;
    SpacePartical& bolt = *lightingPart;
    bolt.visible = true;
    bolt.setAlpha(0);
    bolt.setPosition(RandomSpread(bolt.width() / 2), RandomSpread(bolt.height() / 2));
    bolt.setScale(RandomBetween(0.4, 0.8));
    bolt.setRotation(RandomAngle());
    bus.emit(Events::LIGHTING_FLASH);
    Sounds().play_effect(SoundLite::GetRandomSound(Sounds().stormArray));
}
