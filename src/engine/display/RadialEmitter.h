// Particles that are born on one circle and travel to another while turning about the centre: a star's corona.
// It runs by itself on the engine's clock while it is on the stage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace engine {

/// Channels from 0 to 1.
struct ParticleColor {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    /// The low 24 bits, with an opacity.
    static ParticleColor fromRgb(std::uint32_t rgb, double alpha = 1);
};

/// Each `...Variance` is how far a particle may differ either way. Angles are radians, times seconds.
struct EmitterConfig {
    int maxParticles = 100;
    double lifespan = 2;
    double lifespanVariance = 0;
    double startSize = 20;
    double startSizeVariance = 0;
    double endSize = 20;
    double endSizeVariance = 0;
    double angle = 0;
    double angleVariance = 3.141592653589793;
    /// Particles are born at `maxRadius` and end at `minRadius`, so a larger minimum sends them outward.
    double maxRadius = 50;
    double maxRadiusVariance = 0;
    double minRadius = 0;
    double minRadiusVariance = 0;
    double rotatePerSecond = 0;
    double rotatePerSecondVariance = 0;
    ParticleColor startColor;
    ParticleColor endColor{1, 1, 1, 0};
    bool additive = true;

    /// Reads `<emitter maxParticles="80" lifespan="3" ...><startColor red="1" .../><endColor .../></emitter>`,
    /// with attributes named as the fields. Nothing when the text is no such document.
    static std::optional<EmitterConfig> fromXml(const std::string& xml);
};

class RadialEmitter : public DisplayObject {
public:
    RadialEmitter(const EmitterConfig& config, Ref<Texture> picture);

    /// Changes apply to the particles born afterwards.
    EmitterConfig config;

    void start() { emitting_ = true; }
    /// The living particles play out, unless they are cleared.
    void stop(bool clearParticles = false);
    void clear() { particles_.clear(); }
    int numParticles() const { return static_cast<int>(particles_.size()); }
    /// Any span at once, at no more cost than one lifetime.
    void advance(double seconds);

    /// An emitter has no size and takes no touches.
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(Rect{}); }
    void paint(Painter& painter) override;

private:
    struct Particle {
        double age, lifespan;
        double angle, turnRate;
        double startRadius, endRadius;
        double startSize, endSize;
        ParticleColor startColor, endColor;
    };
    void emit(double age);
    double vary(double value, double variance);

    Ref<Texture> picture_;
    std::vector<Particle> particles_;
    double sinceBirth_ = 0;
    /// Its own random state, so that a corona never shifts the game's draws.
    std::uint32_t random_;
    bool emitting_ = false;
};

}  // namespace engine
