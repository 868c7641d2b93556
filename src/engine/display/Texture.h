// A picture on the graphics card, or a rectangle of one. Shared by everything that shows it, and freed with its
// last reference. Its nominal size is what images measure; it may hold more pixels than that, to look sharp.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/display/Geometry.h"

namespace engine {

class GpuTexture;
class PixelBuffer;

/// The card refused a texture, as too large or of no size. Nothing is broken: a smaller one may be tried.
class TextureRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Smoothing : std::uint8_t { None, Bilinear, Trilinear };
/// How the card reads a texture, as a smoothing and its smaller copies come to.
enum class TextureFilter : std::uint8_t { Nearest, Linear, FromSmallerCopies };

class Texture : public RefCounted {
public:
    /// `region` is in the pixels of `gpu`; `size` is the nominal size.
    Texture(Ref<GpuTexture> gpu, const Rect& region, Point size);
    ~Texture() override;

    /// Throws TextureRefused.
    static Ref<Texture> fromPixels(const PixelBuffer& pixels, double contentScale = 1);
    /// The small chequered picture that is shown in place of a missing one.
    static Ref<Texture> standIn();
    /// The longest side, in pixels, that the card accepts.
    static int maxSize();

    double width() const { return size_.x; }
    double height() const { return size_.y; }
    /// Pixels for each nominal unit.
    double contentScale() const { return region_.width / size_.x; }

    /// A rectangle of this texture, given in nominal units. It shares the pixels.
    Ref<Texture> part(const Rect& rect) const;
    /// Reads the pixels back from the card, which is slow.
    PixelBuffer readPixels() const;

    GpuTexture& gpu() const { return *gpu_; }
    const Rect& region() const { return region_; }
    /// The region as fractions of the whole GPU texture.
    const Rect& uv() const { return uv_; }

private:
    Ref<GpuTexture> gpu_;
    Rect region_;
    Rect uv_;
    Point size_;
};

using Textures = std::vector<Ref<Texture>>;

}  // namespace engine
