// What generated and catalogue systems have in common: how stars circle each other, how warm an orbit is, what a
// belt holds and how bodies are called.
#pragma once

#include <string>
#include <vector>

#include "engine/display/Geometry.h"
#include "rules/galaxy/PlanetConfig.h"
#include "rules/galaxy/StarConfig.h"

namespace Orbits {

/// A group's stars are spaced, and arrivals kept clear of them, by this multiple of the largest star's size.
inline constexpr double kStarClearance = 1.3;
inline constexpr double kMultipleStarClearance = 1.5;

/// The point at `radius` from `centre` for an orbit angle: x follows the sine and y the cosine.
engine::Point OnOrbit(engine::Point centre, double radius, double angle);

/// The stars of one group, evenly spread around their common centre; a single star sits on it.
struct StarRing {
    engine::Point centre;
    double angle = 0;
    int count = 1;
    int largestSize = 0;  ///< World units.

    /// Draws the star's seed.
    Ref<PlanetConfig> Place(int index, const StarConfig& star) const;
};

/// Whole kelvin at a distance from a star of that luminosity, in suns.
int Temperature(double luminosity, double lightSeconds);

/// Draws a belt's three minerals; `forced`, if any, is the first.
std::vector<const GoodsType*> DrawMinerals(const GoodsType* forced = nullptr);

/// The group's letter and a number: "A3".
std::string ShortName(int group, int number);

}  // namespace Orbits
