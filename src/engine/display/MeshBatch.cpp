/*
 * Turns shapes into triangles and gathers them in one vertex list and one index list, divided into
 * runs that share a GPU texture. The add methods build a shape's vertices and hand them to
 * append(), which alone extends the lists and keeps the runs in step. Smooth edges are stored as
 * pairs of vertices at the same position, and paint() moves them apart once the scale to pixels is
 * known. A batch can therefore be drawn at another scale without being refilled.
 */
#include "engine/display/MeshBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Painter.h"
#include "engine/display/Triangulate.h"

namespace engine {
namespace {

double alphaAt(std::span<const double> alphas, std::size_t index) {
    // An index past the end takes the last value, which is how a single alpha serves a whole
    // shape.
    return alphas.empty() ? 1 : alphas[std::min(index, alphas.size() - 1)];
}

GpuTexture* gpuOf(const Ref<Texture>& texture) {
    return texture ? &texture->gpu() : nullptr;
}

/// Joins two rows of `count` vertices with a row of quads.
void stitch(std::vector<std::uint32_t>& indices, std::uint32_t firstRow, std::uint32_t secondRow, std::uint32_t count) {
    // Writing the test as i + 1 < count keeps a count of 0 from wrapping around. With rows
    // starting at 0 and 3, the first quad has the corners 0, 1, 3 and 4.
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
        const std::array corners{firstRow + i, firstRow + i + 1, secondRow + i, secondRow + i + 1};
        for (const std::uint32_t corner : kQuadIndices) indices.push_back(corners[corner]);
    }
}

}  // namespace

MeshBatch::Vertex MeshBatch::Vertex::onEdge(Point position, Point outward, double depth, Color color, double alpha) {
    return {position, color, alpha, {}, outward, depth};
}

MeshBatch::Vertex MeshBatch::Vertex::fringe() const {
    return {position, color, 0, {}, outward, depth, true};
}

MeshBatch::Vertex MeshBatch::Vertex::smoothed(double pixelsPerUnit) const {
    // Vertices without an outward direction, such as those of quads, polygons and textures, stay
    // as they are and keep their uv.
    if (outward == Point{}) return *this;
    // A shape thinner than a pixel keeps the width of one and fades instead.
    const double inset = std::min(depth * pixelsPerUnit, 0.5);
    // Normally the inset is 0.5, so the inner vertex moves half a pixel in, the outer one half a
    // pixel out, and alpha is unchanged. With a depth of 0.1 at one pixel per unit, the inner
    // vertex moves 0.1 to the shape's middle, the outer one 0.9 outward, and alpha is multiplied
    // by 0.2.
    return {position + outward * (((outer ? 1 : 0) - inset) / pixelsPerUnit), color, alpha * 2 * inset};
}

void MeshBatch::clear() {
    // Clearing a vector keeps its capacity, so refilling to the same size needs no new memory for
    // these lists. The tint and the smoothing stay too.
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    onlyCircle_.reset();
}

void MeshBatch::append(const Ref<Texture>& texture, std::span<const Vertex> vertices,
                       std::span<const std::uint32_t> indices) {
    // The sum is finite only if both coordinates are, so one test serves for the two.
    const auto finite = [](const Vertex& vertex) { return std::isfinite(vertex.position.x + vertex.position.y); };
    // One bad vertex rejects the whole shape before anything is stored, so the lists never hold
    // part of it.
    if (indices.empty() || !std::ranges::all_of(vertices, finite)) return;
    onlyCircle_.reset();
    // Runs are compared by GPU texture, so different regions of one atlas share a run. Only the
    // last run is looked at: textures that alternate start a new run each time, which preserves
    // the drawing order.
    if (runs_.empty() || gpuOf(runs_.back().texture) != gpuOf(texture)) {
        runs_.push_back({texture, vertices_.size(), indices_.size()});
    }
    // Indices count from the run's first vertex, and this must be worked out before the vertices
    // are inserted. The second quad of a run gets first = 4, so its indices 0 to 3 become 4 to 7,
    // wherever the run starts.
    const auto first = static_cast<std::uint32_t>(vertices_.size() - runs_.back().firstVertex);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) indices_.push_back(first + index);
}

void MeshBatch::addQuad(const std::array<Point, 4>& corners, Color color, const std::array<double, 4>& alphas) {
    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {corners[i], color, alphas[i]};
    append(nullptr, vertices, kQuadIndices);
}

void MeshBatch::addRect(const Rect& rect, Color color, double alpha) {
    addQuad({{rect.topLeft(), {rect.right(), rect.y}, {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}}}, color,
            {alpha, alpha, alpha, alpha});
}

void MeshBatch::addRibbon(std::span<const Point> left, std::span<const Point> right, Color color,
                          std::span<const double> alphas) {
    // Surplus points in the longer row are ignored.
    const auto count = static_cast<std::uint32_t>(std::min(left.size(), right.size()));
    // Four rows: the left fringe, the left edge, the right edge, the right fringe.
    std::vector<Vertex> vertices(std::size_t{4} * count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t before = i > 0 ? i - 1 : i;
        const std::size_t after = i + 1 < count ? i + 1 : i;
        // The direction runs from the previous pair of points to the next, or from the point
        // itself at an end. If it is zero, as with a single pair, the whole ribbon is left out;
        // nothing has been appended yet.
        const Point along = left[after] + right[after] - left[before] - right[before];
        if (along == Point{}) return;
        const Point normal = Point{along.y, -along.x} * (1 / along.length());
        // The width is signed: it is negative when the rows are given the other way round, and the
        // sign then turns leftward so that it still points from right to left.
        const double width = dot(left[i] - right[i], normal);
        // At the two ends the smoothing follows the end's own edge, so that ribbons laid end to end leave no seam.
        const bool atEnd = before == i || after == i;
        // On a slanted end this vector is longer than 1, so that its part across the ribbon stays
        // 1. For left - right = (3, -4) and the normal (0, -1), the width is 4 and the vector
        // (0.75, -1).
        const Point leftward =
            atEnd && width != 0 ? (left[i] - right[i]) * (1 / std::abs(width)) : normal * (width < 0 ? -1 : 1);
        const double depth = std::abs(width) / 2;
        const Vertex leftEdge = Vertex::onEdge(left[i], leftward, depth, color, alphaAt(alphas, 2 * i));
        const Vertex rightEdge = Vertex::onEdge(right[i], leftward * -1, depth, color, alphaAt(alphas, 2 * i + 1));
        const std::array rows{leftEdge.fringe(), leftEdge, rightEdge, rightEdge.fringe()};
        for (std::size_t row = 0; row < rows.size(); ++row) vertices[row * count + i] = rows[row];
    }
    std::vector<std::uint32_t> indices;
    for (std::uint32_t row = 0; row < 3; ++row) stitch(indices, row * count, (row + 1) * count, count);
    append(nullptr, vertices, indices);
}

void MeshBatch::addCircle(Point center, double radius, Color color, double alpha, int segments) {
    constexpr double kFewestSegments = 20;
    constexpr double kMostSegments = 160;
    // Written this way, the test also turns away a radius that is not a number.
    if (!(radius > 0)) return;
    // A radius of 9 gives 12 * 3 = 36 segments, while a radius of 1 would give 12 and is raised to
    // 20.
    if (segments < 3) segments = toInt(std::clamp(12 * std::sqrt(radius), kFewestSegments, kMostSegments));

    // The edge and its fringe, each closed by repeating its first point, and then the centre.
    const std::uint32_t count = segments + 1;
    // With 20 segments, the edge is 0 to 20, the fringe 21 to 41 and the centre 42.
    const std::uint32_t hub = 2 * count;
    std::vector<Vertex> vertices(hub + 1, {center, color, alpha});
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The remainder makes the last point use angle 0 again, so it matches the first exactly
        // and the outline closes without a rounding gap.
        const double angle = kTwoPi * (i % segments) / segments;
        const Point outward{std::cos(angle), std::sin(angle)};
        vertices[i] = Vertex::onEdge(center + outward * radius, outward, radius, color, alpha);
        vertices[count + i] = vertices[i].fringe();
        if (i > 0) indices.insert(indices.end(), {hub, i - 1, i});
    }
    stitch(indices, 0, count, count);

    // This is read before append() fills the batch, and onlyCircle_ is set after it because
    // append() resets it. Coarser outlines, such as a hexagon, do not count as circles.
    const bool first = empty();
    append(nullptr, vertices, indices);
    if (first && segments >= kFewestSegments) onlyCircle_ = {Rect{center.x, center.y, 0, 0}.inflated(radius), true};
}

void MeshBatch::addPolygon(std::span<const Point> points, Color color, std::span<const double> alphas) {
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const Point point : points) vertices.push_back({point, color, alphaAt(alphas, vertices.size())});
    append(nullptr, vertices, triangulate(points));
}

// Takes the image's full texture, stretched from its nominal size to the image's local size and
// then put through its transform. Nine-slice, material and smoothing settings are not carried
// over.
void MeshBatch::addImage(const Image& image) {
    const Ref<Texture>& texture = image.texture();
    if (!texture) return;
    const Rect size = image.localBounds();
    const Matrix stretch = Matrix::scaling(size.width / texture->width(), size.height / texture->height());
    addTexture(texture, image.transform() * stretch, image.color(), image.alpha());
}

void MeshBatch::addTexture(const Ref<Texture>& texture, const Matrix& matrix, Color tint, double alpha) {
    const Rect& uv = texture->uv();
    const auto corner = [&](double across, double down) {
        return Vertex{matrix.apply(Point{across * texture->width(), down * texture->height()}),
                      tint,
                      alpha,
                      {uv.x + across * uv.width, uv.y + down * uv.height}};
    };
    append(texture, std::array{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)}, kQuadIndices);
}

std::span<const MeshBatch::Vertex> MeshBatch::verticesOf(std::size_t run) const {
    const std::size_t end = run + 1 < runs_.size() ? runs_[run + 1].firstVertex : vertices_.size();
    return std::span(vertices_).first(end).subspan(runs_[run].firstVertex);
}

std::span<const std::uint32_t> MeshBatch::indicesOf(std::size_t run) const {
    const std::size_t end = run + 1 < runs_.size() ? runs_[run + 1].firstIndex : indices_.size();
    return std::span(indices_).first(end).subspan(runs_[run].firstIndex);
}

Rect MeshBatch::boundsUnder(const Matrix& matrix) const {
    // The exact circle is used here because its polygon can fall short: with 30 segments and a
    // radius of 100, the topmost vertex reaches only about 99.5.
    if (onlyCircle_ && matrix.upright()) return matrix.apply(onlyCircle_->rect);
    // Starting from a real vertex keeps the origin out of the bounds. An empty batch gives a
    // rectangle of no size where the matrix puts the origin.
    Point least = matrix.apply(vertices_.empty() ? Point{} : vertices_.front().position);
    Point most = least;
    for (const Vertex& vertex : vertices_) {
        const Point point = matrix.apply(vertex.position);
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

bool MeshBatch::covers(Point local) const {
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        const auto vertices = verticesOf(run);
        const auto indices = indicesOf(run);
        // Indices are relative to their run, so they must be looked up in the same run's vertices.
        const auto corner = [&](std::size_t i) { return vertices[indices[i]].position; };
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            if (triangleContains(corner(i), corner(i + 1), corner(i + 2), local)) return true;
        }
    }
    return false;
}

std::optional<SimpleShape> MeshBatch::simpleShape() const {
    return onlyCircle_;
}

void MeshBatch::paint(Painter& painter) {
    const double pixelsPerUnit = painter.matrix().meanScale();
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        const auto vertices = verticesOf(run);
        // Room is requested for exactly this run's vertices, and the loop below must fill all of
        // it. The tint is applied there too, so changing the colour needs no refill.
        BatchVertex* out = painter.triangles(gpuOf(runs_[run].texture), smoothing, vertices.size(), indicesOf(run));
        for (const Vertex& stored : vertices) {
            const Vertex vertex = stored.smoothed(pixelsPerUnit);
            *out++ = painter.vertex(vertex.position, vertex.uv, multiplied(vertex.color, color_), vertex.alpha);
        }
    }
}

}  // namespace engine
