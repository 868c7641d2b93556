// The outcome of generating one star or planet: its properties, and the values from which its picture is made.
// The same request always gives the same body, which is what keeps a system the same on every visit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Numbers.h"
#include "rules/galaxy/BodyProperties.h"

struct PlanetType;

/// ARGB colours.
using Palette = std::vector<uint32_t>;

/// How a surface is painted.
enum class SurfaceKind { Earth, GasGiant, Star, Ice };

/// The displacement maps that swirl a surface or its clouds.
enum class WarpMap { Rocky, Icy, GasGiant1, GasGiant2, GasGiant3, GasGiant4, Star, Atmosphere };

struct BodyLook {
    SurfaceKind GenType = SurfaceKind::Earth;
    uint32_t noiseSeed = 0;
    int temperature = 273;
    int h = 0;  ///< Height of the texture; once round the globe is twice that.

    Palette surfacePalette;
    double seaLevel = 0;
    int seaBands = 2;  ///< How many colours at the start of the palette are sea.
    double noiseScale = 2;
    double starStretch = 1;
    WarpMap warpMap = WarpMap::Rocky;
    double warpStrength = 200;

    Palette cloudPalette{0x00000000, 0x22FFFFFF, 0x44FFFFFF, 0x88FFFFFF, 0xAAFFFFFF};
    double cloudThreshold = 0.5;  ///< The noise level up to which the sky is clear.
    double cloudWarpStrength = 10;
    double cloudAlpha = 1;

    uint32_t tint = 0xFFFFFFFF;  ///< The atmosphere's colour.
    double tintWeight = 0.4;     ///< Its share in the surface colours.

    double ringChance = 0;  ///< Percent.
    int ringImage = 0;      ///< 1 to 3, or 0 for no rings.

    uint32_t starNeonStartColor = 0;
    uint32_t starNeonEndColor = 0;
    double starNeonAlpha = 1;
    double PlanetLightAlpha = 0.5;
    double glowWarmUp = 1;  ///< How long a star's glow has run when first seen, in units of 10 s.
    bool bendsLight = false;

    bool operator==(const BodyLook&) const = default;
};

struct BodyRequest {
    const PlanetType* type = nullptr;  ///< Null leaves a random planet type.
    int temperature = 273;             ///< Of the orbit, in kelvin.
    int rings = -1;                    ///< The ring image, 0 for none, or -1 to leave it to chance.
    std::string_view name = {};        ///< The bodies of Sol and two black holes are known by name.
    uint32_t seed = 0;                 ///< 0 continues the generator's current sequence.
    int forceSize = -1;
    bool forceClouds = false;  ///< Rocky and icy planets always get an atmosphere.
    double quality = 0.5;      ///< The planet quality setting, on which the size depends a little.
};

struct PlanetBody : BodyProperties {
    /// Takes the body's draws from `Rndm`, in an order that is part of the galaxy's content.
    static PlanetBody Generate(const BodyRequest& request);

    const PlanetType* planetType = nullptr;
    int planetSize = 100;      ///< Diameter in world units.
    double rotationSpeed = 0;  ///< World units that the surface moves in a sixtieth of a second.

    /// A jet's direction, the half-width and speed of its sweep, and its particles' speed.
    double neutronBaseAngle = 0;
    double neutronAngleDelta = kPi / 18;
    double neutronAngleSpeed = 2.1 * kPi;
    int neutronParSpeed = 8;

    bool blackHoleHalo = false;
    uint32_t blackHoleColor = 0;

    /// What a star lends to the system's backdrop.
    uint32_t bg_color = 0;
    double bg_brightness = 1;

    BodyLook look;

    bool operator==(const PlanetBody&) const = default;
};
