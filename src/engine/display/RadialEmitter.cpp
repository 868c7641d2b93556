/*
 * Simulates and draws particles that move between two radii around the object's origin while
 * turning. advance() ages the living, drops the dead and turns elapsed time into births; emit()
 * then draws each newborn's numbers from config through vary(). paint() keeps no state of its own:
 * it works out place, size, colour and opacity from a particle's age. The settings may come from
 * XML through EmitterConfig::fromXml. No particle is born before start(), since emitting_ begins
 * as false.
 */
#include "engine/display/RadialEmitter.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

#include "engine/core/Numbers.h"
#include "engine/display/Painter.h"

namespace engine {
namespace {

// A fixed seed, so emitters with equal settings that are stepped equally show the same particles.
// It must not be 0, because the shifts in vary() would then yield 0 for ever.
constexpr std::uint32_t kFirstRandom = 0x9E3779B9;

// Pairs each attribute name with the field it fills. A new double field is read from XML only once
// it has a row here; the cap, the blend flag and the colours are handled separately in fromXml().
constexpr std::pair<const char*, double EmitterConfig::*> kNumbers[] = {
    {"lifespan", &EmitterConfig::lifespan},
    {"lifespanVariance", &EmitterConfig::lifespanVariance},
    {"startSize", &EmitterConfig::startSize},
    {"startSizeVariance", &EmitterConfig::startSizeVariance},
    {"endSize", &EmitterConfig::endSize},
    {"endSizeVariance", &EmitterConfig::endSizeVariance},
    {"angle", &EmitterConfig::angle},
    {"angleVariance", &EmitterConfig::angleVariance},
    {"maxRadius", &EmitterConfig::maxRadius},
    {"maxRadiusVariance", &EmitterConfig::maxRadiusVariance},
    {"minRadius", &EmitterConfig::minRadius},
    {"minRadiusVariance", &EmitterConfig::minRadiusVariance},
    {"rotatePerSecond", &EmitterConfig::rotatePerSecond},
    {"rotatePerSecondVariance", &EmitterConfig::rotatePerSecondVariance},
};

// An absent attribute leaves the value alone, so defaults survive a partial document. A null node
// has no attributes either, which is why fromXml() can pass on a missing colour element unchecked.
void readNumber(const pugi::xml_node& node, const char* name, double& value) {
    if (const auto attribute = node.attribute(name)) value = parseNumber(attribute.value());
}

void readColor(const pugi::xml_node& node, ParticleColor& color) {
    readNumber(node, "red", color.red);
    readNumber(node, "green", color.green);
    readNumber(node, "blue", color.blue);
    readNumber(node, "alpha", color.alpha);
}

// Clamps after interpolating, since configured channels may lie outside 0 to 1 and would not fit a
// byte. Alpha is left at 0 here because paint() hands the opacity over separately.
Color between(const ParticleColor& from, const ParticleColor& to, double t) {
    const auto channel = [t](double a, double b) { return toUint(std::clamp(a + (b - a) * t, 0.0, 1.0) * 255); };
    return argb(0, channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue));
}

}  // namespace

ParticleColor ParticleColor::fromRgb(std::uint32_t rgb, double alpha) {
    return {redOf(rgb) / 255.0, greenOf(rgb) / 255.0, blueOf(rgb) / 255.0, alpha};
}

std::optional<EmitterConfig> EmitterConfig::fromXml(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node root = document.child("emitter");
    if (!root) return std::nullopt;
    EmitterConfig config;
    config.maxParticles = root.attribute("maxParticles").as_int(config.maxParticles);
    config.additive = root.attribute("additive").as_bool(config.additive);
    for (const auto& [name, field] : kNumbers) readNumber(root, name, config.*field);
    readColor(root.child("startColor"), config.startColor);
    readColor(root.child("endColor"), config.endColor);
    return config;
}

RadialEmitter::RadialEmitter(const EmitterConfig& config, Ref<Texture> picture)
    : config(config), picture_(std::move(picture)), random_(kFirstRandom) {
    touchable = false;
    onFrame([this](double seconds) { advance(seconds); });
}

void RadialEmitter::stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) clear();
}

// Advances the state by one xorshift step and scales it to a factor between -1 and 1: a state of
// 2147483648 gives 0. A value of 2 with a variance of 0.5 thus falls between 1.5 and 2.5. The
// state moves on even when the variance is 0.
double RadialEmitter::vary(double value, double variance) {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return value + variance * (random_ / 2147483648.0 - 1);
}

// Braced initialisers run from left to right, so the order of the fields fixes which draw each one
// gets. The draws happen even for a particle that is then turned away, so the cap does not alter
// the random sequence.
void RadialEmitter::emit(double age) {
    const Particle particle{age,
                            vary(config.lifespan, config.lifespanVariance),
                            vary(config.angle, config.angleVariance),
                            vary(config.rotatePerSecond, config.rotatePerSecondVariance),
                            vary(config.maxRadius, config.maxRadiusVariance),
                            vary(config.minRadius, config.minRadiusVariance),
                            vary(config.startSize, config.startSizeVariance),
                            vary(config.endSize, config.endSizeVariance),
                            config.startColor,
                            config.endColor};
    // A varied lifespan may come out at or below the starting age, even negative. Refusing those
    // keeps the division by lifespan in paint() away from 0.
    if (particle.age < particle.lifespan && numParticles() < config.maxParticles) particles_.push_back(particle);
}

void RadialEmitter::advance(double seconds) {
    for (Particle& particle : particles_) particle.age += seconds;
    // Done before the births, so that the dead make room under maxParticles for newborns.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    // The negated comparison also stops a lifespan that is NaN. Past this point the interval is a
    // positive number.
    if (!emitting_ || config.maxParticles <= 0 || !(config.lifespan > 0)) return;

    // Spreads the cap over one lifespan: 2 seconds and 100 particles give a birth every 0.02
    // seconds.
    const double interval = config.lifespan / config.maxParticles;
    // Births further back than the longest possible life would be dead already, so the backlog is
    // cut there. With a lifespan of 2, no variance and an interval of 0.02 it stops at 2.02, or
    // about 101 turns of the loop, however long the pause was.
    sinceBirth_ = std::min(sinceBirth_ + seconds, config.lifespan + std::abs(config.lifespanVariance) + interval);
    while (sinceBirth_ >= interval) {
        sinceBirth_ -= interval;
        // What remains is the time since this birth, so it serves as the newborn's age. A backlog
        // of 0.05 with an interval of 0.02 gives ages 0.03 and 0.01, which spaces particles evenly
        // even when frames are long.
        emit(sinceBirth_);
    }
}

void RadialEmitter::paint(Painter& painter) {
    // Particles swell into view over this part of their life, where they would otherwise pop.
    constexpr double kFadeIn = 0.15;
    if (!picture_) return;
    if (config.additive) painter.setBlend(Blend::Add);
    for (const Particle& particle : particles_) {
        const double t = particle.age / particle.lifespan;
        // Turning goes by age in seconds, whereas radius, size and colour go by the fraction of
        // life.
        const double angle = particle.angle + particle.turnRate * particle.age;
        const double radius = std::lerp(particle.startRadius, particle.endRadius, t);
        const double size = std::max(0.0, std::lerp(particle.startSize, particle.endSize, t));
        const double opacity = std::lerp(particle.startColor.alpha, particle.endColor.alpha, t);
        // An empty rectangle at the particle's place, inflated by half the size, becomes a square
        // centred there. At t = 0.075 the fade-in factor is 0.5.
        painter.rectangle(Rect{radius * std::cos(angle), radius * std::sin(angle), 0, 0}.inflated(size / 2),
                          &picture_->gpu(), picture_->uv(), Smoothing::Bilinear,
                          between(particle.startColor, particle.endColor, t), opacity * std::min(t / kFadeIn, 1.0));
    }
}

}  // namespace engine
