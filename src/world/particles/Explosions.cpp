/*
 * Swells a picture toward full size and then fades it, letting off the bang and the smoke once
 * each on the way. Explosion::Step holds that course, and the classes built on it choose the
 * picture and growth rate or add rays and sparks. ExplosionWavePartical stands apart, with a
 * steady growth and no delay.
 */
#include "world/particles/Explosions.h"

#include <cmath>

#include "world/Chance.h"
#include "world/particles/ParticalsManager.h"
#include "world/sound/Sounds.h"

namespace {

constexpr double kFullSize = 0.9;
constexpr double kFireballGrowth = 20;
constexpr double kPlumeGrowth = 12;
constexpr double kRayGrowth = 15;
constexpr int kSmokePuffs = 3;
constexpr int kPlumeSparks = 12;

}  // namespace

Explosion::Explosion(std::string_view textureKey, Pivot pivot, double growthRate, bool smokes)
    : ParticleBase(textureKey, pivot), growthRate(growthRate), smokes(smokes) {}

void Explosion::UpdateParams(const GameObject& source, double delay) {
    MoveTo(source);
    _delay = delay;
    soundPlayed = false;
    // Keeps it unseen during the delay, and tells ExplosionPartical::Step that the bang is still
    // to come.
    _img->setScale(0);
}

void Explosion::Step(double dt) {
    _delay -= dt;
    if (_delay > 0) return;
    if (!std::exchange(soundPlayed, true)) Bang();

    const double prevScale = _img->scale();
    _img->setScale(Eased(prevScale, 1, growthRate, dt));
    // Growth slows as the scale nears 1, so 0.9 already counts as full size; waiting for 1 itself
    // would hold up the fade.
    if (_img->scale() <= kFullSize) return;
    // Holds only in the frame that crosses 0.9, for example from 0.85 to 0.92, so the puffs come
    // once.
    if (smokes && prevScale <= kFullSize && EffectQuality() == Quality::VeryHigh) AddSmoke();
    FadeOut(dt);
}

void Explosion::Bang() {
    PlayAnySoundAt(*this, Sounds().ExplosionArray);
}

void Explosion::AddSmoke() const {
    const double reach = 0.8 * scale();
    for (int i = 0; i < kSmokePuffs; ++i) {
        // The two axes use separate random angles, so the puffs scatter over an area and not along
        // an ellipse.
        Particles().AddSmokeToPosWithParams(x + _img->pivotX * reach * std::cos(RandomAngle()),
                                            y + _img->pivotY * reach * std::sin(RandomAngle()), RandomBetween(0.2, 0.5),
                                            1.3, RandomBetween(0.7, 1.3));
    }
}

ExplosionPartical::ExplosionPartical() : Explosion("ExplosionPartical", kCentre, kFireballGrowth, true) {
    for (Ray& ray : rays) ray.image = AddImage("ExplosionParticalPart", kBottom);
    addChild(_img);
}

void ExplosionPartical::UpdateParams(const GameObject& source, double delay) {
    Explosion::UpdateParams(source, delay);
    for (Ray& ray : rays) {
        // Set on each use, so a change of quality shows from the next explosion on.
        ray.image->visible = EffectQuality() == Quality::VeryHigh;
        ray.image->setRotation(RandomAngle());
        ray.image->scaleY = 0;
        ray.length = RandomBetween(0.5, 1.3);
    }
}

void ExplosionPartical::Step(double dt) {
    Explosion::Step(dt);
    // The delay is still running, and the rays must not grow ahead of the fireball.
    if (_img->scale() <= 0) return;
    for (const Ray& ray : rays) ray.image->scaleY = Eased(ray.image->scaleY, ray.length, kRayGrowth, dt);
}

ExplosionTorpedoPartical::ExplosionTorpedoPartical() : Explosion("ExplosionTorpedo", kCentre, kFireballGrowth, false) {}

ExplosionAsteroidPartical::ExplosionAsteroidPartical()
    : Explosion("asteroidBoomEffect", {0.5, 0.9}, kPlumeGrowth, true) {}

void ExplosionAsteroidPartical::Bang() {
    Explosion::Bang();
    // The sound plays at any quality; only the sparks are left out below High.
    if (EffectQuality() < Quality::High) return;
    for (int i = 0; i < kPlumeSparks; ++i) Particles().AddChaffToCoords(x, y, 40);
}

void ExplosionWavePartical::UpdateParams(const GameObject& source) {
    MoveTo(source);
    setAlpha(0.4);
    _img->setScale(0);
}

void ExplosionWavePartical::Step(double dt) {
    _img->setScale(_img->scale() + 2 * dt);
    // Reached after half a second at 2 per second. Growth goes on during the fade, so the ring has
    // no final size.
    if (_img->scale() > 1) FadeOut(dt / 3);
}
