// What the graphics driver makes code for. A renderer in software compiles a drawing's code when a state of the card
// is first drawn with, which costs that frame tens of milliseconds, and keeps it in its shader cache for later runs.
// `DrawingWarmup` draws the states that a game lists on a context of its own, out of sight, so that the game's own
// first drawing with each finds it in that cache. The batcher and the warm-up set the card's state through these.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "engine/display/GpuTexture.h"
#include "engine/display/Shaders.h"

namespace engine {

/// How what is drawn meets what lies beneath.
enum class Blending : std::uint8_t {
    /// Covers it, without reading it.
    Cover,
    Normal,
    /// Light that only adds.
    Add,
    Multiply,
};

/// What the stencil does: nothing, lets through what lies within the masks, or counts a mask in or out.
enum class Masking : std::uint8_t { None, Within, Raise, Lower };

/// How a texture is read.
struct Sampling {
    GpuTexture::Kind kind = GpuTexture::Kind::Picture;
    /// The driver reads sides of a power of two by other code.
    bool widthPowerOfTwo = false;
    bool heightPowerOfTwo = false;
    TextureFilter filter = TextureFilter::Linear;

    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend auto operator<=>(const Sampling&, const Sampling&) = default;
};

struct DrawState {
    ShaderVariant program;
    Blending blending = Blending::Normal;
    Masking masking = Masking::None;
    std::optional<Sampling> picture;
    std::optional<Sampling> map;

    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend auto operator<=>(const DrawState&, const DrawState&) = default;
};

/// What is drawn into.
enum class DrawTarget : std::uint8_t { Window, Texture, TextureWithStencil };

struct TargetedDrawState {
    DrawState state;
    DrawTarget target = DrawTarget::Window;

    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend auto operator<=>(const TargetedDrawState&, const TargetedDrawState&) = default;
};

/// The layout of the batcher's vertices, for the vertex array and buffers that are bound.
void describeVertices();
void applyBlending(Blending blending);
/// `depth`: how many masks a pixel must lie under to be drawn.
void applyMasking(Masking masking, int depth);
/// The filters of the texture bound to the active unit.
void applyFilter(TextureFilter filter);
/// The filter that a texture of this smoothing is read with, from its smaller copies or not.
TextureFilter filterOf(Smoothing smoothing, bool fromSmallerCopies);
Sampling samplingOf(const GpuTexture& texture, Smoothing smoothing);

}  // namespace engine
