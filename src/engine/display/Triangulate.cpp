/*
 * Cuts a polygon by ear clipping: it keeps removing a corner whose triangle holds no other
 * remaining point, until fewer than three points are left.
 */
#include "engine/display/Triangulate.h"

#include <algorithm>
#include <numeric>

namespace engine {

// Multiplying by the winding makes the signs agree for triangles wound either way.
bool triangleContains(Point a, Point b, Point c, Point point) {
    const double winding = cross(b - a, c - a);
    return winding != 0 && cross(b - a, point - a) * winding >= 0 && cross(c - b, point - b) * winding >= 0 &&
           cross(a - c, point - c) * winding >= 0;
}

std::vector<std::uint32_t> triangulate(std::span<const Point> points) {
    // Sums to twice the signed area. Its sign tells isEar() which way the outline runs, and so
    // which corners bulge outward.
    double winding = 0;
    for (std::size_t i = 2; i < points.size(); ++i) winding += cross(points[i - 1] - points[0], points[i] - points[0]);

    std::vector<std::uint32_t> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    // Points that coincide with a corner are skipped by value, so repeated points in the outline
    // do not block an ear.
    const auto isEar = [&](Point a, Point b, Point c) {
        return cross(b - a, c - b) * winding >= 0 && std::ranges::none_of(ring, [&](std::uint32_t index) {
                   const Point other = points[index];
                   return other != a && other != b && other != c && triangleContains(a, b, c, other);
               });
    };

    std::vector<std::uint32_t> indices;
    std::size_t at = 0;
    std::size_t misses = 0;
    while (ring.size() >= 3) {
        at %= ring.size();
        const std::uint32_t before = ring[(at + ring.size() - 1) % ring.size()];
        const std::uint32_t after = ring[(at + 1) % ring.size()];
        // An outline that crosses itself may have no ear left; any corner then has to do.
        if (misses++ < ring.size() && !isEar(points[before], points[ring[at]], points[after])) {
            ++at;
            continue;
        }
        indices.insert(indices.end(), {before, ring[at], after});
        // The next corner slides into this place, so `at` stays put and is wrapped at the top of
        // the loop.
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
        // A cut changes the neighbouring corners, so all of them may be tried again. Since a full
        // round of misses forces a cut, the loop ends, with 3 triangles for 5 points.
        misses = 0;
    }
    return indices;
}

}  // namespace engine
