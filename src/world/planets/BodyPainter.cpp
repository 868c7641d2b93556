#include "world/planets/BodyPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "engine/core/Parallel.h"
#include "engine/display/Noise.h"
#include "rules/common/Gradientmaker.h"
#include "rules/galaxy/PlanetType.h"
#include "world/planets/WarpMaps.h"

using BodyPainter::RowsOf;
using engine::Color;
using engine::PixelBuffer;

namespace {

constexpr int kLevels = 256;
constexpr int kFreezing = 273;
constexpr int kMostRows = 1031;

/// The colour that each grey level of the noise takes.
using LevelColors = std::array<Color, kLevels>;

/// `weight` is the share of `b`, out of 256.
Color Mixed(Color a, Color b, uint32_t weight) {
    constexpr uint32_t kEvenBytes = 0x00FF00FF;
    const auto mix = [&](uint32_t x, uint32_t y) {
        return (x & kEvenBytes) * (256 - weight) + (y & kEvenBytes) * weight;
    };
    return (mix(a, b) >> 8 & kEvenBytes) | (mix(a >> 8, b >> 8) & ~kEvenBytes);
}

/// A grid once round the globe, twice as wide as high.
class NoiseGrid {
public:
    /// The periods are fractions of the grid's width and height.
    NoiseGrid(const BodyLook& look, double periodX, double periodY, int octaves) : rows(RowsOf(look)) {
        levels = engine::gradientNoise({2 * rows, rows, 2 * rows * periodX, rows * periodY, octaves, look.noiseSeed});
        const auto [low, high] = std::ranges::minmax(levels);
        lowest = low;
        range = std::max(high - low, 1);
    }

    uint8_t At(int column, int row) const { return levels[static_cast<size_t>(row) * 2 * rows + column]; }

    double ValueOf(int level) const { return static_cast<double>(level - lowest) / range; }

    /// Reads the levels as heights and digs round pits with raised rims into them, most of them small.
    void AddCraters(int count, uint32_t seed) {
        std::minstd_rand random(seed);
        const auto fraction = [&] { return static_cast<double>(random()) / std::minstd_rand::max(); };
        for (int crater = 0; crater < count; ++crater) {
            const int column = toInt(fraction() * 2 * rows);
            const int row = toInt((0.15 + 0.7 * fraction()) * rows);
            AddCrater(column, row, rows * (0.008 + 0.055 * std::pow(fraction(), 4)));
        }
    }

    /// Reads the levels as heights: a slope is lightened or darkened by which way it faces.
    Color InRelief(Color color, int column, int row) const {
        constexpr int kStep = 2;
        const int east = column + kStep < 2 * rows ? column + kStep : column + kStep - 2 * rows;
        const int rise = At(east, std::max(row - kStep, 0)) - At(column, row);
        const int shade = std::clamp(-rise * 3, -96, 96);
        return shade < 0 ? Mixed(color, 0xFF000000, -shade) : Mixed(color, 0xFFFFFFFF, shade / 3);
    }

    /// Colours each level by its value, from 0 at the grid's lowest to 1 at its highest.
    template <class ColorOf>
    LevelColors Colors(ColorOf colorOf) const {
        LevelColors colors{};
        for (int level = lowest; level <= std::min(lowest + range, kLevels - 1); ++level) {
            colors[level] = colorOf(static_cast<double>(level - lowest) / range);
        }
        return colors;
    }

    const int rows;

private:
    void AddCrater(int column, int row, double radius) {
        constexpr double kReach = 1.5;
        // Parallels shrink towards the poles, where a round crater covers more columns.
        const double radiusX = radius / std::sin(kPi * row / rows);
        const double depth = std::min(radius * 7, 90.0);
        const int reachX = toInt(radiusX * kReach);
        const int reachY = toInt(radius * kReach);
        for (int dy = -reachY; dy <= reachY; ++dy) {
            for (int dx = -reachX; dx <= reachX; ++dx) {
                const double out = std::min(std::hypot(dx / radiusX, dy / radius), kReach);
                const double height = out < 1 ? out * out - 0.75 : (kReach - out) * (kReach - out);
                uint8_t& level =
                    levels[static_cast<size_t>(row + dy) * 2 * rows + (column + dx + 2 * rows) % (2 * rows)];
                level = static_cast<uint8_t>(std::clamp(level + height * depth, 0.0, 255.0));
            }
        }
    }

    std::vector<uint8_t> levels;
    int lowest;
    int range;
};

/// The first colour whose even share of 0 to 1 reaches `value`.
Color Banded(std::span<const Color> colors, double value) {
    const int band = static_cast<int>(std::ceil(value * static_cast<double>(colors.size()))) - 1;
    return colors[std::clamp(band, 0, static_cast<int>(colors.size()) - 1)];
}

Palette Tinted(Palette colors, const BodyLook& look) {
    for (Color& color : colors) color = BodyPainter::GetResultColor(color, look.tint, look.tintWeight);
    return colors;
}

/// How a grid is laid on the globe: stretched past both poles by `strength`, so that the warp has room to shift it.
struct Warp {
    WarpMap map;
    double strength;  ///< World units.
    double top;       ///< World units of the stretched grid that lie above the north pole.
};

/// Makes the strip from the grid's colours, `colorAt(column, row)`, shifted up and down by the warp.
template <class ColorAt>
PixelBuffer WarpedStrip(const PlanetBody& body, const Warp& warp, ColorAt colorAt) {
    const int rows = RowsOf(body.look);
    const int columns = 2 * rows;
    const WarpField& field = WarpField::Of(warp.map);
    const double rowsPerUnit = (rows - 1) / (body.planetSize + 2 * warp.strength);
    const auto shiftRows = static_cast<float>(warp.strength * rowsPerUnit);
    // Bodies share the few maps, so each meets its map at another longitude.
    const int firstColumn = static_cast<int>(body.look.noiseSeed % columns);

    std::vector<float> acrosses(columns);
    for (int column = 0; column < columns; ++column) {
        acrosses[column] = static_cast<float>(firstColumn + column) / static_cast<float>(columns);
    }

    PixelBuffer strip(columns + rows, rows);
    parallelFor(rows, [&](int row) {
        const float down = static_cast<float>(row) / static_cast<float>(rows - 1);
        const auto unshifted = static_cast<float>((warp.top + down * body.planetSize) * rowsPerUnit);
        Color* line = &strip.pixels()[static_cast<size_t>(row) * strip.width()];
        for (int column = 0; column < columns; ++column) {
            const float across = acrosses[column];
            const float source = unshifted + field.At(across, down) * shiftRows;
            const int fixed = std::clamp(static_cast<int>(source * 256), 0, (rows - 1) * 256 - 1);
            line[column] = Mixed(colorAt(column, fixed / 256), colorAt(column, fixed / 256 + 1), fixed % 256);
        }
        std::copy_n(line, rows, line + columns);
    });
    return strip;
}

Warp SurfaceWarp(const BodyLook& look) {
    return {look.warpMap, look.warpStrength, look.warpStrength};
}

PixelBuffer IceSurface(const PlanetBody& body) {
    const NoiseGrid noise(body.look, 0.4, 0.2, 6);
    NoiseGrid heights(body.look, 0.1, 0.2, 5);
    // Weather wears craters away.
    heights.AddCraters(body._prop_Atmosphere.empty() ? 150 : 40, body.look.noiseSeed);
    const Palette palette = Tinted(body.look.surfacePalette, body.look);
    const LevelColors colors = noise.Colors([&](double value) { return Banded(palette, value); });
    return WarpedStrip(body, SurfaceWarp(body.look),
                       [&](int x, int y) { return heights.InRelief(colors[noise.At(x, y)], x, y); });
}

PixelBuffer StarSurface(const PlanetBody& body) {
    // A star's granules keep their size, so a larger star has more of them.
    const double granules = body.look.h / 10.0;
    const NoiseGrid noise(body.look, body.look.starStretch / granules / 2, 1 / granules, 6);
    const LevelColors colors = noise.Colors([&](double value) { return Banded(body.look.surfacePalette, value); });
    return WarpedStrip(body, SurfaceWarp(body.look), [&](int x, int y) { return colors[noise.At(x, y)]; });
}

PixelBuffer GasGiantSurface(const PlanetBody& body) {
    const Palette& keys = body.look.surfacePalette;
    const Palette bands =
        Gradientmaker::MakeGradient(keys, RowsOf(body.look) / (static_cast<int>(keys.size()) - 1) + 2);
    return WarpedStrip(body, SurfaceWarp(body.look), [&](int, int y) { return bands[y]; });
}

/// Sea, land and ice by height and latitude.
class Terrain {
public:
    explicit Terrain(const BodyLook& bodyLook)
        : look(bodyLook),
          ground(Tinted(look.surfacePalette, look)),
          ice(Tinted({0xFFD8D8D8, 0xFFE5E5E5, 0xFFF6F6F6}, look)) {}

    /// The warmth of a latitude, 0 to 255, where 127 is freezing. `down` runs from 0 to 1, pole to pole.
    double Warmth(double down) const {
        constexpr std::array kProfile{50, 113, 135, 195, 135, 135, 135, 195, 135, 113, 50};
        const auto level = [&](size_t i) { return std::clamp(kProfile[i] + look.temperature - kFreezing, 0, 255); };
        const double position = down * (kProfile.size() - 1);
        const size_t zone = std::min(static_cast<size_t>(position), kProfile.size() - 2);
        return level(zone) + (level(zone + 1) - level(zone)) * (position - static_cast<double>(zone));
    }

    Color ColorAt(double height, double down, double warmth) const {
        const double sea = look.seaLevel;
        if (height > sea) {
            // Coasts rise steeply, and cold latitudes lift the land while warm ones lower it, but never into the sea.
            if (height < sea + 0.1) height += 0.05;
            height = std::clamp(height + (1 - warmth / 128) * std::abs(down - 0.5), sea + 1e-8, 1.0);
        }
        const int frost = kFreezing - toInt(warmth - 127 + kFreezing + 100 - 100 * height);
        if (frost > 0) return ice[frost > 25 ? 2 : frost > 15 ? 1 : 0];

        const std::span<const Color> colors = ground;
        const double shallows = 0.85 * sea;
        if (height > sea) return Banded(colors.subspan(look.seaBands), (height - sea) / (1 - sea));
        if (height > shallows) return colors[look.seaBands - 1];
        return Banded(colors.first(look.seaBands - 1), height / shallows);
    }

private:
    const BodyLook& look;
    const Palette ground;
    const Palette ice;
};

PixelBuffer EarthSurface(const PlanetBody& body) {
    const BodyLook& look = body.look;
    const NoiseGrid noise(look, 1 / (2 * look.noiseScale), 1 / look.noiseScale, 6);
    const Terrain terrain(look);
    std::vector<LevelColors> rowColors(noise.rows);
    parallelFor(noise.rows, [&](int row) {
        const double down = static_cast<double>(row) / (noise.rows - 1);
        const double warmth = terrain.Warmth(down);
        rowColors[row] = noise.Colors([&](double height) { return terrain.ColorAt(height, down, warmth); });
    });
    const bool hasLand = body.planetType != PlanetType::planetWaterWorld;
    std::array<bool, kLevels> land{};
    for (int level = 0; level < kLevels; ++level) land[level] = hasLand && noise.ValueOf(level) > look.seaLevel;
    return WarpedStrip(body, SurfaceWarp(look), [&](int x, int y) {
        const uint8_t level = noise.At(x, y);
        const Color color = rowColors[y][level];
        return land[level] ? noise.InRelief(color, x, y) : color;
    });
}

}  // namespace

int BodyPainter::RowsOf(const BodyLook& look) {
    // A sphere magnifies the middle of its strip and can fill the screen, so strips are finer than `look.h`.
    return std::min(look.h * (look.GenType == SurfaceKind::Star ? 8 : 3), kMostRows);
}

PixelBuffer BodyPainter::Surface(const PlanetBody& body) {
    const BodyLook& look = body.look;
    switch (look.GenType) {
        case SurfaceKind::Earth: return EarthSurface(body);
        case SurfaceKind::GasGiant: return GasGiantSurface(body);
        case SurfaceKind::Star: return StarSurface(body);
        case SurfaceKind::Ice: return IceSurface(body);
    }
    return {};
}

PixelBuffer BodyPainter::Clouds(const PlanetBody& body) {
    const BodyLook& look = body.look;
    const NoiseGrid noise(look, 0.1, 0.1, 4);
    const Palette ramp = Gradientmaker::MakeGradient(look.cloudPalette, 10);
    const LevelColors colors = noise.Colors(
        [&](double value) { return Banded(ramp, (value - look.cloudThreshold) / (1 - look.cloudThreshold)); });
    // Unlike the surface, the band starts at the north pole and so sits a little low.
    const Warp warp{WarpMap::Atmosphere, std::trunc(look.cloudWarpStrength * body.planetSize / 60), 0};
    return WarpedStrip(body, warp, [&](int x, int y) { return colors[noise.At(x, y)]; });
}

uint32_t BodyPainter::GetResultColor(uint32_t color, uint32_t tint, double tintWeight) {
    using namespace engine;
    const auto mixed = [&](unsigned (*channel)(Color)) {
        return toUint(channel(color) * (1 - tintWeight) + channel(tint) * tintWeight);
    };
    const unsigned red = mixed(redOf), green = mixed(greenOf), blue = mixed(blueOf);
    const unsigned brightest = std::max({red, green, blue});
    if (brightest == 0) return argb(0xFF, 0, 0, 0);

    const unsigned brightestBefore = std::max({redOf(color), greenOf(color), blueOf(color)});
    const double factor = ((1 - tintWeight) * brightestBefore / brightest + alphaOf(tint) / 255.0) / 2;
    return argb(0xFF, toUint(red * factor), toUint(green * factor), toUint(blue * factor));
}
