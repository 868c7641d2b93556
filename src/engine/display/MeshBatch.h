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

class MeshBatch : public DisplayObject {
public:
    Smoothing smoothing = Smoothing::Bilinear;

    /// Tints the whole batch. Only the low 24 bits are kept.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = rgbOf(color); }

    void clear();
    bool empty() const { return indices_.empty(); }

    /// The triangles (0, 1, 2) and (1, 3, 2). Shapes with a coordinate that is not finite are left out.
    void addQuad(const std::array<Point, 4>& corners, Color color, const std::array<double, 4>& alphas = {1, 1, 1, 1});
    /// The band between two rows of as many points, with smooth long edges that stay even however thin it is drawn.
    /// `alphas` holds none (opaque), one for all, or one for each point: left and right in turn.
    void addRibbon(std::span<const Point> left, std::span<const Point> right, Color color,
                   std::span<const double> alphas = {});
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
    std::optional<SimpleShape> simpleShape() const override;

private:
    struct Vertex {
        Point position;
        Color color = kWhite;
        double alpha = 1;
        Point uv;
        /// On a smooth edge: the unit vector out of the shape, and the distance to the shape's middle. Each point of
        /// such an edge is there twice, and the two are drawn a pixel apart, the outer one transparent.
        Point outward;
        double depth = 0;
        bool outer = false;

        static Vertex onEdge(Point position, Point outward, double depth, Color color, double alpha);
        Vertex fringe() const;
        Vertex smoothed(double pixelsPerUnit) const;
    };
    /// Triangles that follow each other and share a GPU texture.
    struct Run {
        Ref<Texture> texture;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
    };
    void append(const Ref<Texture>& texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    std::span<const Vertex> verticesOf(std::size_t run) const;
    std::span<const std::uint32_t> indicesOf(std::size_t run) const;

    std::vector<Vertex> vertices_;
    /// Counted from their run's first vertex.
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    Color color_ = kWhite;
    /// Set while the batch holds one circle and nothing else.
    std::optional<SimpleShape> onlyCircle_;
};

}  // namespace engine
