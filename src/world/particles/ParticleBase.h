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

    Ref<engine::Image> _img;

protected:
    enum class Pivot { Corner, Centre, Bottom };
    enum class Touch { Takes, Ignores };

    explicit ParticleBase(std::string_view textureKey, Pivot pivot = Pivot::Centre, Touch touch = Touch::Takes);

    /// One frame of a live particle.
    virtual void Step(double dt) = 0;
    /// Lets go of other objects when the particle is destroyed.
    virtual void Release() {}

    /// Adds a further picture on top.
    Ref<engine::Image> AddImage(std::string_view textureKey, Pivot pivot = Pivot::Centre, Touch touch = Touch::Takes);
    /// Swaps the picture for another, at scale 1.
    void Reskin(std::string_view textureKey, Pivot pivot);

    /// Ends the particle when nothing is left of it.
    void FadeOut(double amount);
    void FadeIn(double amount, double cap = 1);
    /// Rises from 0 to `peak` over the first half of the lifetime and falls back over the second.
    double Triangle(double lifetime, double peak = 1) const;

    double LiveTime = 0;  ///< Seconds since it left the pool, for the classes that count them.

private:
    friend class ParticlePool;

    ParticlePool* pool = nullptr;
    int timesUsed = 0;
    bool idle = false;
};
