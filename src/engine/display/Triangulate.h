// Cuts polygons into triangles.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/display/Geometry.h"

namespace engine {

/// Three indices into `points` for each triangle of a simple polygon, concave or not, wound either way.
std::vector<std::uint32_t> triangulate(std::span<const Point> points);

/// Edges count as inside; a triangle of no area contains nothing.
bool triangleContains(Point a, Point b, Point c, Point point);

}  // namespace engine
