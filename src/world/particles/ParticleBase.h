// The base of every projectile and effect: a world object with one picture. ParticalsManager owns it while it is
// live; when it is destroyed it goes back to the pool it came from, if any, picture and all.
#pragma once

#include <string_view>

#include "engine/display/Image.h"
#include "world/GameObject.h"

class ParticlePool;

class ParticleBase : public GameObject {
public:
    /// A class whose idle particles are kept into the next star system hides this with `true`.
    static constexpr bool kOutlastsSystem = false;

    void Update(double dt) final;
    void Destroy() final;

    /// Whether it has been through its pool before.
    bool reused() const { return timesUsed > 1; }

    const Ref<engine::Image> _img;

protected:
    /// The point of a picture that sits on the particle, as fractions of its size.
    using Pivot = engine::Point;
    static constexpr Pivot kCorner{0, 0}, kCentre{0.5, 0.5}, kBottom{0.5, 1};
    enum class Touch { Takes, Ignores };
    /// Alpha rises up to `cap` for `seconds`, and falls from then on. The rates are per second.
    struct AlphaCurve {
        double seconds, rise, cap, fall;
    };

    explicit ParticleBase(std::string_view textureKey, Pivot pivot = kCentre, Touch touch = Touch::Takes);

    /// One frame of a live particle.
    virtual void Step(double dt) = 0;
    /// Lets go of other objects when the particle is destroyed.
    virtual void Release() {}

    /// Adds a further picture on top.
    Ref<engine::Image> AddImage(std::string_view textureKey, Pivot pivot = kCentre, Touch touch = Touch::Takes);
    /// Swaps the picture for another, at scale 1.
    void Reskin(std::string_view textureKey, Pivot pivot);

    /// Ends the particle when nothing is left of it.
    void FadeOut(double amount);
    void FadeIn(double amount, double cap = 1);
    /// Ages the particle along the curve, and ends it when it has faded.
    void RiseAndFall(double dt, const AlphaCurve& curve);
    /// Ages the particle along `Triangle`, and ends it with its lifetime.
    void Flash(double dt, double lifetime, double peak = 1);
    /// Rises from 0 to 1 over the first half of the lifetime and falls back over the second.
    double Triangle(double lifetime) const;

    /// `value` after closing on `goal` at `rate` times the gap per second. A long step stops at the goal.
    static double Eased(double value, double goal, double rate, double dt);
    /// Runs `timer` and tells when a smoke trail, which is only laid in sight of the camera, gets its next puff.
    bool TrailDue(double& timer, double dt) const;

    double LiveTime = 0;  ///< Seconds since it left the pool, for the classes that count them.

private:
    friend class ParticlePool;

    ParticlePool* pool = nullptr;
    int timesUsed = 0;
    bool idle = false;
};
