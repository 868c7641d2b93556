/*
 * Holds the rectangle and matrix operations that must cope with turned, disjoint or degenerate
 * input.
 */
#include "engine/display/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

// An empty rectangle is not skipped: its corner still stretches the result.
Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

// Spans 0..10 and 20..30 overlap by 10 - 20 = -10, which becomes a plain zero rectangle, never a
// negative size.
Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect overlap{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return empty() || other.empty() || overlap.empty() ? Rect{} : overlap;
}

Rect Matrix::apply(const Rect& rect) const {
    // Worked from the edges' vectors, so that a size stays exact however far out the rectangle lies.
    const Point corner = apply(rect.topLeft());
    // A quarter turn (0, 1, -1, 0) of a 4 x 2 rectangle at the origin gives across (0, 4) and down
    // (-2, 0), so the result starts at (-2, 0) and measures 2 x 4.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    // NaN spreads to all six values, where dividing by 0 could leave infinities.
    const double det = determinant() != 0 ? determinant() : std::numeric_limits<double>::quiet_NaN();
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
