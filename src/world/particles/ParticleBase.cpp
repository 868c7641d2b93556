/*
 * Gives particles their pictures, fades and life cycle. Update runs Step, whose fade helpers only
 * set `killMe`; Destroy later returns the particle to its pool, or disposes of it if it has none.
 */
#include "world/particles/ParticleBase.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Faults.h"
#include "rules/common/Game.h"
#include "world/particles/ParticlePool.h"

namespace {

// The first atlas holding the key wins and unloaded atlases are skipped. A missing picture is
// reported and replaced by a star.
Ref<engine::Texture> ParticleTexture(std::string_view key) {
    for (const auto& atlas : {Game::VECTOR_SPRITES, Game::VECTOR_SPRITES_STATIONS, Game::VECTOR_SPRITES_ANOMALIES,
                              Game::VECTOR_SPRITES_SHIPS3}) {
        if (auto texture = atlas ? atlas->find(key) : nullptr) return texture;
    }
    reportMissing("picture", key);
    return Game::VECTOR_SPRITES->texture("SpaceStar");
}

}  // namespace

ParticleBase::ParticleBase(std::string_view textureKey, Pivot pivot, Touch touch)
    : _img(AddImage(textureKey, pivot, touch)) {}

void ParticleBase::Update(double dt) {
    // Many effects start and end at alpha 0, and would take a step of no time for their end.
    if (!killMe && dt > 0) Step(dt);
}

void ParticleBase::Destroy() {
    // A second call does nothing, so a particle cannot enter its pool twice.
    if (std::exchange(idle, true)) return;
    killMe = true;
    Release();
    if (!pool) {
        dispose();
        return;
    }
    // The cache takes its reference before the parent lets go, which might otherwise free the
    // particle here.
    pool->cache.emplace_back(this);
    removeFromParent();
    expireWeakRefs();
}

Ref<engine::Image> ParticleBase::AddImage(std::string_view textureKey, Pivot pivot, Touch touch) {
    auto image = add<engine::Image>(ParticleTexture(textureKey));
    image->alignPivot(pivot.x, pivot.y);
    image->touchable = touch == Touch::Takes;
    return image;
}

void ParticleBase::Reskin(std::string_view textureKey, Pivot pivot) {
    _img->setTexture(ParticleTexture(textureKey));
    _img->readjustSize();
    // Clears the old picture's scale before the pivot is aligned to the new one.
    _img->setScale(1);
    _img->alignPivot(pivot.x, pivot.y);
}

void ParticleBase::FadeOut(double amount) {
    setAlpha(alpha() - amount);
    if (alpha() <= 0) killMe = true;
}

void ParticleBase::FadeIn(double amount, double cap) {
    if (alpha() < cap) setAlpha(std::min(alpha() + amount, cap));
}

void ParticleBase::RiseAndFall(double dt, const AlphaCurve& curve) {
    LiveTime += dt;
    if (LiveTime > curve.seconds) {
        FadeOut(curve.fall * dt);
    } else {
        FadeIn(curve.rise * dt, curve.cap);
    }
}

void ParticleBase::Flash(double dt, double lifetime, double peak) {
    LiveTime += dt;
    setAlpha(peak * Triangle(lifetime));
    if (LiveTime > lifetime) killMe = true;
}

double ParticleBase::Triangle(double lifetime) const {
    // For a lifetime of 1, time 0.25 gives 0.5, 0.5 gives 1 and 1 gives 0. The lifetime must not
    // be zero.
    return 1 - std::abs(LiveTime / (lifetime / 2) - 1);
}

double ParticleBase::Eased(double value, double goal, double rate, double dt) {
    // Capping the share at 1 stops a long step from overshooting the goal.
    return value + (goal - value) * std::min(rate * dt, 1.0);
}

bool ParticleBase::TrailDue(double& timer, double dt) const {
    constexpr double kPeriod = 0.05;
    constexpr double kCarriedOver = 0.03;
    timer += dt;
    if (timer <= kPeriod || !visible) return false;
    // A timer of 0.07 keeps 0.01; after a long gap the remainder still stays under 0.03, so one
    // puff comes and not a burst.
    timer = std::fmod(timer, kCarriedOver);
    return true;
}
