// Walks the display tree and turns it into batches, applying transforms, alpha, blends, clips, masks and filters.
// The Engine owns the one painter; nodes meet it in `paint`, where coordinates are their own units.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/display/Batcher.h"
#include "engine/display/DisplayObject.h"

namespace engine {

/// A filtered object's bounds in its parent's units, and the way from those units to the surface's pixels.
struct FilterArea {
    Rect bounds;
    Matrix toPixels;

    Rect pixels() const { return toPixels.apply(bounds); }
};

inline constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 1, 3, 2};

class Painter {
public:
    /// Runs `drawing` with the surface as its target. `toPixels` maps the units of what it paints.
    void onto(const Surface& surface, const Matrix& toPixels, const std::function<void()>& drawing);
    void clear(Color color) { batcher_.clearColor(color); }
    /// Paints an object, placed by `transform` within the one being painted.
    void paint(DisplayObject& object, const Matrix& transform, double alpha = 1);

    /// From the units of the object being painted to the surface's pixels.
    const Matrix& matrix() const { return state_.matrix; }
    /// The opacity of the object being painted, with that of those that hold it.
    double alpha() const { return state_.alpha; }
    /// Whether any of a rectangle may show.
    bool sees(const Rect& rect) const;
    void setBlend(Blend blend) { state_.blend = blend; }

    /// `uv` is in fractions of the GPU texture; without one the rectangle is a plain colour.
    void rectangle(const Rect& rect, GpuTexture* texture, const Rect& uv, Smoothing smoothing, Color color,
                   double alpha = 1);
    /// The same, given in the surface's pixels.
    void pixelRectangle(const Rect& rect, GpuTexture* texture, const Rect& uv, Smoothing smoothing, Color color);
    /// Returns the place for the triangles' vertices, to be filled with `vertex` at once.
    BatchVertex* triangles(GpuTexture* texture, Smoothing smoothing, std::size_t vertexCount,
                           std::span<const std::uint32_t> indices);
    BatchVertex vertex(Point position, Point uv, Color color, double alpha) const;
    void withEffect(const Effect& effect, const std::function<void()>& drawing);

    /// For filters: paints the object aside, then shows that picture through the effect, which may look up to
    /// `reach` pixels away.
    void paintThrough(DisplayObject& object, const Rect& pixels, double reach, Effect effect);
    void paintUnder(DisplayObject& object, const Spotlight& spotlight);
    /// Runs `drawing` with each pixel that it draws covered by the light, and what it draws laid over that: a light
    /// and a picture over it in one drawing, which is cheaper to fill than two.
    void paintOver(const Spotlight& light, const std::function<void()>& drawing);
    /// For filters: paints the object aside in pixels of `step` by `step` of the surface's, then stretches that
    /// picture smoothly over those of its pixels that show.
    void paintCoarse(DisplayObject& object, const Rect& pixels, int step);

    Batcher& batcher() { return batcher_; }
    /// Counted from the start of a frame.
    int filterPasses = 0;
    /// Before each frame is painted. A scratch picture that no filter has used for a few seconds goes, and with it its
    /// room on the card: one the size of the screen is several megabytes.
    void startFrame();
    /// The scratch pictures it keeps for filters.
    std::size_t scratchHeld() const { return scratch_.size(); }

private:
    struct State {
        Matrix matrix;
        double alpha = 1;
        Blend blend = Blend::Normal;
    };
    class CanvasScope;

    void paintClipped(DisplayObject& object, const Matrix& parentMatrix, const Matrix& transform);
    void paintFiltered(DisplayObject& object, const Matrix& parentMatrix, const Matrix& transform);
    void stencil(DisplayObject& mask, const Matrix& matrix, Canvas canvas, StencilUse use);
    void quad(const Matrix& matrix, const Rect& rect, GpuTexture* texture, const Rect& uv, Smoothing smoothing,
              std::array<std::uint8_t, 4> color);
    std::array<std::uint8_t, 4> blended(Color color, double alpha) const;
    Ref<GpuTexture> borrowScratch(const Rect& area);

    Batcher batcher_;
    State state_;
    std::vector<Ref<GpuTexture>> scratch_;
    int framesWithoutFilters_ = 0;
};

/// The running engine's painter.
Painter& painter();

}  // namespace engine
