// Collects triangles and sends them to the card in as few calls as their textures and settings allow.
// The Painter owns it. Positions are pixels of the surface, y down.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/display/Color.h"
#include "engine/display/DrawStates.h"
#include "engine/display/GpuTexture.h"
#include "engine/display/Shaders.h"

namespace engine {

/// Something to draw on.
struct Surface {
    /// Null for the window.
    Ref<GpuTexture> texture;
    /// The part that is drawn on, in GL's terms: for the window, measured from its bottom.
    Rect viewport;

    static Surface of(GpuTexture& texture) { return {&texture, {0, 0, 1.0 * texture.width(), 1.0 * texture.height()}}; }
    Rect area() const { return {0, 0, viewport.width, viewport.height}; }
};

struct Spotlight {
    Point center;
    Point radii;
    Vec4 color{};
};

enum class StencilUse : std::uint8_t { Test, Raise, Lower };

/// Where triangles land and what of them gets through.
struct Canvas {
    Surface surface;
    /// Whole pixels.
    Rect scissor;
    /// Only pixels under this many masks are drawn, or have their count changed.
    int stencilDepth = 0;
    StencilUse stencilUse = StencilUse::Test;
    std::optional<Rect> disc;
    std::optional<Spotlight> spotlight;
    /// Each pixel drawn becomes this light with what is drawn laid over it, whatever lay there before. What
    /// multiplies is drawn as it would be without it.
    std::optional<Spotlight> glow;
};

/// A shading with its inputs, beyond the plain ones.
struct Effect {
    Shading shading = Shading::Textured;
    Ref<GpuTexture> map;
    ShadingValues values{};
    std::array<Vec4, 2> source{};
};

struct BatchVertex {
    float x, y, u, v;
    /// Premultiplied R, G, B, A. Additive drawing is normal drawing with an alpha of 0, so the two share a batch.
    std::array<std::uint8_t, 4> color;
};

class Batcher {
public:
    Batcher();

    const Canvas& canvas() const { return canvas_; }
    void setCanvas(const Canvas& canvas);
    /// Applies to what is added until it is set again.
    void setEffect(std::optional<Effect> effect);

    /// Adds triangles and returns the place for their vertices, which the caller fills at once.
    BatchVertex* add(GpuTexture* texture, Smoothing smoothing, bool multiply, std::size_t vertexCount,
                     std::span<const std::uint32_t> indices);
    void flush();
    /// These two act within the scissor.
    void clearColor(Color color);
    void clearStencil();

    /// Counted until the reader resets them.
    int drawCalls = 0;
    int triangles = 0;
    /// While set, what drawing needs is readied, textures on the card with the smaller copies that they are drawn from
    /// and the programs built, but nothing is drawn or cleared, nor counted.
    bool rehearsing = false;
    /// Every state that the card has drawn with, with what it drew into, in the order first drawn.
    const std::vector<TargetedDrawState>& statesDrawn() const { return drawnInOrder_; }

private:
    /// How far the batch's triangles shrink their texture.
    struct Shrinking {
        /// Some triangle shows it at less than half its size across.
        bool belowHalf = false;
        /// Some pixel spans enough texels for the card to sample the smaller copies, if the texture has them.
        bool toSmallerCopies = false;
    };
    /// Looks at each triangle until it has found what `untilBelowHalf` asks for.
    Shrinking shrinking(bool untilBelowHalf) const;
    void bindCanvas(bool withStencil) const;
    void applyShader(const ShaderVariant& variant);
    bool glows() const { return canvas_.glow && !multiply_; }
    /// What the batch is drawn with.
    DrawState drawState() const;
    DrawTarget drawTarget() const;
    /// The batch, with the texture, canvas and program that it needs in place.
    void draw(const DrawState& state);

    Shaders shaders_;
    Canvas canvas_;
    std::optional<Effect> effect_;
    Ref<GpuTexture> texture_;
    Smoothing smoothing_ = Smoothing::Bilinear;
    bool multiply_ = false;
    std::vector<BatchVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::set<TargetedDrawState> drawn_;
    std::vector<TargetedDrawState> drawnInOrder_;
};

}  // namespace engine
