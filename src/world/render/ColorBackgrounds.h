// The palettes of the coloured space backdrops, and the kinds of star that each of them suits.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct PlanetType;

class ColorBackgrounds {
public:
    /// ARGB key colours in ramp order; empty means no colour.
    using Palette = std::span<const std::uint32_t>;

    /// The blue palette, which Sol always has.
    static constexpr std::uint32_t kSol[] = {0xFF0A0D10, 0xFF1B2F3E, 0xFF1B3F5D, 0xFF246E8C};

    ColorBackgrounds();

    /// One of the palettes that suit the star, by a seeded draw; none, and no draw, for anything but a star.
    Palette GetBG(const PlanetType* starType) const;

private:
    /// From `first` to `last` in the order of the type table.
    struct Stars {
        const PlanetType* first;
        const PlanetType* last = first;
    };
    struct Background {
        std::vector<std::uint32_t> colors;
        std::vector<Stars> starTypes;
    };

    std::vector<Background> backgrounds;
};
