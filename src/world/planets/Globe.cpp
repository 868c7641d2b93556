/*
 * Draws a turning sphere by laying a strip texture over a mesh of its near half. The mesh is built
 * at the first paint for a radius of 1 and shared by all globes; each paint scales it and slides
 * the texture across it by the longitude. Turning changes that one number alone.
 */
#include "world/planets/Globe.h"

#include <cmath>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/display/Painter.h"
#include "rules/common/Gradientmaker.h"

using engine::Point;

namespace {

/// The near half of a sphere, cut along meridians and parallels.
struct Hemisphere {
    static constexpr std::uint32_t kColumns = 24;
    static constexpr std::uint32_t kRows = 32;

    struct Vertex {
        Point position;  ///< For a radius of 1.
        Point surface;   ///< From (0, 0) at the north pole's left to (1, 1).
        double alpha;
        double limb;  ///< 0 in the middle, 1 at the edge.
    };

    /// The sphere fades out over a thin band inside its outline, which smooths the edge.
    static Vertex VertexAt(Point surface, bool onOutline) {
        constexpr double kSolidRadius = 0.993;
        const double parallel = std::sin(kPi * surface.y);
        Point offset{-std::cos(kPi * surface.x) * parallel, -std::cos(kPi * surface.y)};
        // Only outline vertices stay at the full radius, with alpha 0. Inner ones are pulled in to
        // 0.993, so the fade fills the outer 0.7 percent.
        if (!onOutline && offset.length() > kSolidRadius) offset = offset * (kSolidRadius / offset.length());
        return {Point{1, 1} + offset, surface, onOutline ? 0.0 : 1.0, 1 - std::sin(kPi * surface.x) * parallel};
    }

    Hemisphere() {
        for (std::uint32_t row = 0; row <= kRows; ++row) {
            for (std::uint32_t column = 0; column <= kColumns; ++column) {
                const Point surface{1.0 * column / kColumns, 1.0 * row / kRows};
                vertices.push_back(VertexAt(surface, row % kRows == 0 || column % kColumns == 0));
                // The last row and column only close the cells before them: 25 by 33 vertices make
                // 24 by 32 cells.
                if (row == kRows || column == kColumns) continue;

                const std::uint32_t above = row * (kColumns + 1) + column;
                const std::uint32_t below = above + kColumns + 1;
                indices.insert(indices.end(), {above, above + 1, below, above + 1, below + 1, below});
            }
        }
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace

Globe::Globe(Ref<engine::Texture> strip, double diameter) : Image(std::move(strip)), radius_(diameter / 2) {
    readjustSize(diameter, diameter);
}

void Globe::Turn(double distance) {
    longitude_ -= distance / (4 * radius_);
    // Wraps into 0 to 1 in both directions, so -0.25 becomes 0.75; `paint` relies on it to stay
    // within the strip.
    longitude_ -= std::floor(longitude_);
}

engine::DisplayObject* Globe::hitTest(Point local) {
    return distance(local, {radius_, radius_}) < radius_ ? Image::hitTest(local) : nullptr;
}

void Globe::paint(engine::Painter& painter) {
    if (!painter.sees(localBounds())) return;
    static const Hemisphere mesh;
    const engine::Rect& strip = texture()->uv();
    engine::BatchVertex* out = painter.triangles(&texture()->gpu(), smoothing, mesh.vertices.size(), mesh.indices);
    for (const Hemisphere::Vertex& vertex : mesh.vertices) {
        // The strip holds three half turns. At longitude 0.75 the view runs from 1.5 to 2.5 of
        // them, and as the longitude stays below 1 it never passes 3.
        const double thirds = 2 * longitude_ + vertex.surface.x;
        const Point uv{strip.x + strip.width * thirds / 3, strip.y + strip.height * vertex.surface.y};
        const engine::Color shade = Gradientmaker::MakeMiddleColor(engine::kWhite, limbColor, 0, vertex.limb);
        *out++ = painter.vertex(vertex.position * radius_, uv, engine::multiplied(color(), shade), vertex.alpha);
    }
}
