// Many shapes, or many copies of the pictures of one atlas, as a single object drawn in one call. Cheap to clear
// and refill every frame. As a mask it covers exactly its triangles; as a touch target, its bounds.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/display/Color.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"

namespace engine {

class Image;

struct MeshVertex {
    Point position;
    /// AARRGGBB.
    Color color = 0xFFFFFFFF;
    /// Below 0 the vertex takes no texture.
    float u = -1;
    float v = -1;
};

class MeshBatch : public DisplayObject {
public:
    Smoothing smoothing = Smoothing::Bilinear;

    /// Tints the whole batch. Only the low 24 bits are kept.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = rgbOf(color); }

    void clear();
    bool empty() const { return indices_.empty(); }
    int numTriangles() const { return static_cast<int>(indices_.size() / 3); }

    /// The triangles (0, 1, 2) and (1, 3, 2). Shapes with a coordinate that is not finite are left out.
    void addQuad(const std::array<Point, 4>& corners, Color color, const std::array<double, 4>& alphas = {1, 1, 1, 1});
    void addRect(const Rect& rect, Color color, double alpha = 1);
    /// With fewer than three `segments` the count follows the radius.
    void addCircle(Point center, double radius, Color color, double alpha = 1, int segments = -1);
    /// A simple polygon, concave or not. `alphas` holds none (opaque), one for all, or one for each point.
    void addPolygon(std::span<const Point> points, Color color, std::span<const double> alphas = {});
    /// A copy of the image as it stands: its texture, transform, tint and alpha.
    void addImage(const Image& image);
    /// A copy of the texture, whose nominal rectangle goes through `matrix`.
    void addTexture(const Ref<Texture>& texture, const Matrix& matrix, Color tint = kWhite, double alpha = 1);

    Rect boundsUnder(const Matrix& matrix) const override;
    void paint(Painter& painter) override;

protected:
    bool covers(Point local) const override;

private:
    /// Triangles that follow each other and share a GPU texture.
    struct Run {
        Ref<Texture> texture;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
    };
    void append(const Ref<Texture>& texture, std::span<const MeshVertex> vertices,
                std::span<const std::uint32_t> indices);

    std::vector<MeshVertex> vertices_;
    /// Counted from their run's first vertex.
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    Color color_ = kWhite;
};

}  // namespace engine
