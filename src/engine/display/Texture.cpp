/*
 * Treats a texture as a view: a shared GpuTexture, a rectangle of its pixels and a nominal size.
 * fromPixels() makes a view of a whole new GPU texture, while part() makes a further view of the
 * same one. Drawing code reads the rectangle as fractions through uv().
 */
#include "engine/display/Texture.h"

#include <utility>

#include "engine/display/GpuTexture.h"
#include "engine/display/PixelBuffer.h"

namespace engine {

// uv_ is worked out from the member gpu_, as the parameter has been moved from by then; gpu_ must
// therefore stay declared before it. A region 32 pixels wide in a texture of 128 spans 0.25.
Texture::Texture(Ref<GpuTexture> gpu, const Rect& region, Point size)
    : gpu_(std::move(gpu)),
      region_(region),
      uv_(Matrix::scaling(1.0 / gpu_->width(), 1.0 / gpu_->height()).apply(region)),
      size_(size) {}

// Defined here, where GpuTexture is a complete type; the header only declares it.
Texture::~Texture() = default;

Ref<Texture> Texture::fromPixels(const PixelBuffer& pixels, double contentScale) {
    const Rect all{0, 0, 1.0 * pixels.width(), 1.0 * pixels.height()};
    auto gpu = makeRef<GpuTexture>(pixels.width(), pixels.height(), GpuTexture::Kind::Picture,
                                   [copy = pixels]() mutable { return std::move(copy); });
    return makeRef<Texture>(std::move(gpu), all, Point{all.width / contentScale, all.height / contentScale});
}

Ref<Texture> Texture::standIn() {
    constexpr int kSide = 32;
    constexpr int kSquare = 8;
    PixelBuffer chequer(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            chequer.setPixel(x, y, (x / kSquare + y / kSquare) % 2 ? 0xFF602060 : 0xFFFF40FF);
    }
    return fromPixels(chequer);
}

int Texture::maxSize() {
    return GpuTexture::maxSize();
}

Ref<Texture> Texture::part(const Rect& rect) const {
    // Scales nominal units to pixels, then adds this view's own corner, so parts of parts work.
    // With a region 200 pixels wide starting at 50 and a nominal width of 100, x = 10 lands on
    // pixel 70.
    const Matrix toPixels{region_.width / size_.x, 0, 0, region_.height / size_.y, region_.x, region_.y};
    return makeRef<Texture>(gpu_, toPixels.apply(rect), Point{rect.width, rect.height});
}

PixelBuffer Texture::readPixels() const {
    return gpu_->read(region_);
}

}  // namespace engine
