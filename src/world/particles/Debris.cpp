/*
 * Launches broken pieces and ages them until they fade. A DebrisPiece gets its direction, speed
 * and start from Throw and then flies straight; the classes built on it vary its picture, scale or
 * spin. For a wreck field, GetWreckParts runs a WreckBuilder over the rings of parts and adds the
 * astronauts last. Those parts then brake, turn and fade by ShipwreckPart::Step.
 */
#include "world/particles/Debris.h"

#include <fmt/format.h>

#include <cmath>

#include "rules/common/Rndm.h"
#include "world/Chance.h"
#include "world/particles/ParticalsManager.h"
#include "world/particles/ParticlePool.h"

using engine::Point;

namespace {

constexpr int kFragmentVariants = 8;
constexpr double kChunkSeconds = 8;
constexpr double kWreckSpin = kTwoPi / 180;
constexpr double kMaxUnseenSeconds = 60;

/// The parts of one size in a wreck field.
struct WreckRing {
    const char* family;
    int variants;
    int count;
    double nearest;  ///< Distances from the centre, for each half unit of the field's spread.
    double farthest;
    double scale;
};

// clang-format off
//                              family                 variants count nearest farthest scale
constexpr WreckRing kBig       {"shipWreckPartBig",    6,       6,    90,     150,     0.6};
constexpr WreckRing kMedium    {"shipWreckPartMedium", 2,       4,    30,     90,      0.8};
constexpr WreckRing kSmall     {"shipWreckPartSmall",  4,       8,    20,     120,     1.3};
constexpr WreckRing kAstronauts{"astpnaut",            3,       3,    20,     120,     0.2};
// clang-format on

class WreckBuilder {
public:
    WreckBuilder(const WreckField& field, double fadeTime) : field(field), fadeTime(fadeTime) {}

    void AddShipParts(const WreckRing& ring, bool evenlySpaced) {
        for (int i = 0; i < ring.count; ++i) {
            // Even spacing closes the ring, with 6 parts standing 60 degrees apart; otherwise each
            // part draws its own angle and parts may overlap.
            const double angle = evenlySpaced ? i * kTwoPi / ring.count : kTwoPi * Rndm::float_(0, 1);
            Add(ring, i, angle, Polar(angle, DrawDistance(ring)), ring.scale * field.scale)._img->setColor(field.color);
        }
    }

    void AddAstronauts(int count) {
        for (int i = 0; i < count; ++i) {
            // Divides by the ring's full 3 and not by the number asked for, so two astronauts
            // stand 120 degrees apart and the third place stays empty.
            const double angle = i * kTwoPi / kAstronauts.count;
            const Point farthest = Polar(angle, DrawDistance(kAstronauts));
            // Each axis gets its own random factor, so an astronaut need not lie on the line of
            // its angle.
            Add(kAstronauts, i, angle, {farthest.x * unseededRandom(), farthest.y * unseededRandom()},
                kAstronauts.scale);
        }
    }

    std::vector<Ref<ShipwreckPart>> parts;

private:
    int DrawDistance(const WreckRing& ring) const {
        // The ring's distances are per half unit of spread, hence the factor of two: with a spread
        // of 1.5, the big ring's 90 to 150 becomes 270 to 450.
        const double reach = 2 * field.spread;
        return Rndm::integer(toInt(ring.nearest * reach), toInt(ring.farthest * reach));
    }

    ShipwreckPart& Add(const WreckRing& ring, int index, double angle, Point offset, double scale) {
        // Picture names count from 1 and the index wraps, so the 8 small parts show each of their
        // 4 pictures twice.
        const auto part =
            ParticlePool::TakeShowing<ShipwreckPart>(fmt::format("{}{}", ring.family, index % ring.variants + 1));
        part->UpdateParams(Point{field.x, field.y} + offset, scale, fadeTime);
        // Parts fly outward along the angle they were placed at. The separate factors per axis
        // bend that course a little, and the field's own speed is added on top.
        const Point outward = Polar(angle, field.speed);
        part->speedX = outward.x * RandomBetween(0.5, 1) + field.speedX;
        part->speedY = outward.y * RandomBetween(0.5, 1) + field.speedY;
        // Refers to the pooled part and not to the vector's slot, so it stays valid when the
        // vector grows.
        return *parts.emplace_back(part);
    }

    // Held by reference: the builder must not outlive the field. GetWreckParts keeps it within one
    // call.
    const WreckField& field;
    double fadeTime;
};

}  // namespace

void DebrisPiece::UpdateParams(Point origin, double lifetime, double shift) {
    Throw(origin, lifetime, shift, 0.8);
}

void DebrisPiece::Throw(Point origin, double lifetime, double shift, double minReach) {
    maxTime = lifetime;
    // With a minReach of 0.8 and a lifetime of 2, the piece covers 48 to 108 units at 24 to 54 per
    // second. A lifetime of zero or less counts as 1 here, which avoids dividing by zero.
    _speed = RandomBetween(minReach, minReach + 1) * 60 / (lifetime > 0 ? lifetime : 1);
    _direction = RandomAngle();
    // Serves both as the picture's rotation and as the bearing of the shift; the flight direction
    // is drawn separately.
    const double turn = RandomAngle();
    _img->setRotation(turn);
    setPosition(origin.x + shift * std::sin(turn), origin.y + shift * std::cos(turn));
}

void DebrisPiece::Step(double dt) {
    MoveAlong(_direction, _speed * dt);
    LiveTime += dt;
    // The lifetime ends the full brightness, not the flight: the piece keeps moving while it
    // fades.
    if (LiveTime > maxTime) FadeOut(3 * dt);
}

ShipPartParticle::ShipPartParticle(std::string_view textureKey) : DebrisPiece(textureKey, kCorner) {
    _img->scaleX = RandomBetween(0.2, 0.5);
    _img->scaleY = RandomBetween(0.2, 0.5);
}

AsteroidPartPartical::AsteroidPartPartical() : DebrisPiece(fmt::format("asterBreakPart{}", textureIndex + 1), kCorner) {
    // The initializer has already read the index, so successive objects take pictures 1 to 8 and
    // then start over.
    textureIndex = (textureIndex + 1) % kFragmentVariants;
}

ShipPartBigParticle::ShipPartBigParticle(std::string_view textureKey) : DebrisPiece(textureKey) {
    _img->setScale(RandomBetween(0.5, 0.7));
}

void ShipPartBigParticle::UpdateParams(Point origin, double shift) {
    Throw(origin, kChunkSeconds, shift, 0.3);
    rotationDir = RandomBetween(-0.4, 0.6);
}

void ShipPartBigParticle::Step(double dt) {
    rotate(rotationDir * dt);
    DebrisPiece::Step(dt);
}

ShipwreckPart::ShipwreckPart(std::string_view textureKey) : ParticleBase(textureKey), textureName(textureKey) {}

std::vector<Ref<ShipwreckPart>> ShipwreckPart::GetWreckParts(const WreckField& field, double fadeTime) {
    WreckBuilder wreck(field, fadeTime);
    if (field.big) wreck.AddShipParts(kBig, true);
    if (field.medium) wreck.AddShipParts(kMedium, false);
    if (field.small) wreck.AddShipParts(kSmall, false);
    // The largest size present decides the number, and a field without any parts still gets one
    // astronaut.
    wreck.AddAstronauts(field.big ? 3 : field.medium ? 2 : 1);
    // The vector is a member of a local object, so without the move it would be copied.
    return std::move(wreck.parts);
}

void ShipwreckPart::UpdateParams(Point position, double imageScale, double fadeTime) {
    MoveTo(position);
    _img->setScale(imageScale);
    _img->setRotation(RandomAngle());
    // Parts with a fade time start transparent and are brought up by FadeIn in Step; lasting ones
    // show at once.
    setAlpha(fadeTime > 0 ? 0 : 1);
    maxAliveTime = fadeTime;
    unVisibleTime = 0;
    rotationDirection = Rndm::boolean() ? kWreckSpin : -kWreckSpin;
}

void ShipwreckPart::Step(double dt) {
    const bool fades = maxAliveTime > 0;
    MoveBy(speedX * dt, speedY * dt);
    // Braking is slower than the lifetime, so a fading part still has about half its speed when
    // the fade begins.
    const double brakingSeconds = fades ? 1.5 * maxAliveTime : 10;
    speedX -= speedX * dt / brakingSeconds;
    speedY -= speedY * dt / brakingSeconds;
    _img->rotate(rotationDirection * dt);

    LiveTime += dt;
    if (fades && LiveTime > maxAliveTime) {
        FadeOut(dt / 2);
    } else {
        FadeIn(dt);
    }
    // Only an unbroken minute out of sight counts. This is the one way in which Step ends a part
    // that never fades.
    unVisibleTime = visible ? 0 : unVisibleTime + dt;
    if (unVisibleTime > kMaxUnseenSeconds) killMe = true;
}
