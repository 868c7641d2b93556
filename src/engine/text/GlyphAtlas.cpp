#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/display/Painter.h"

namespace engine {
namespace {

constexpr int kSide = 2048;
/// A glyph is rasterised for this many places within a pixel, which keeps the spacing of small text even.
constexpr int kPhases = 4;
/// Up to this size in pixels every half pixel has its own bitmaps. Above it sizes go up in steps and are scaled to
/// fit, so that a zoom does not rasterise anew on every frame.
constexpr double kLargestAligned = 64;
constexpr double kStepsPerDoubling = 4;
constexpr double kLargest = 512;

}  // namespace

GlyphAtlas::Sizing::Sizing(const Matrix& toPixels, double fontSize) {
    const double scale = std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
    const double wanted = std::clamp(fontSize * scale, 1.0, kLargest);
    const bool small = wanted <= kLargestAligned;
    const double stepped = std::exp2(std::ceil(std::log2(wanted) * kStepsPerDoubling) / kStepsPerDoubling);
    halfPixels = toInt(std::round(2 * (small ? wanted : stepped)));
    unitsPerPixel = 2 * fontSize / halfPixels;
    aligned = small && toPixels.upright() && toPixels.a > 0 && std::abs(toPixels.d / toPixels.a - 1) < 0.01;
}

GlyphAtlas::GlyphAtlas() : texture_(makeRef<GpuTexture>(kSide, kSide, GpuTexture::Kind::Coverage)) {}

void GlyphAtlas::paint(Painter& painter, const Sizing& sizing, const Glyph& glyph, Point pen, Color color) {
    if (!sizing.aligned) {
        const Entry& found = entry(painter, glyph, sizing.halfPixels, 0);
        const Matrix toUnits{sizing.unitsPerPixel, 0, 0, sizing.unitsPerPixel, pen.x, pen.y};
        if (!found.rect.empty())
            painter.rectangle(toUnits.apply(found.rect), texture_, found.uv, Smoothing::Bilinear, color);
        return;
    }
    const Point pixel = painter.matrix().apply(pen);
    const double phases = std::round(pixel.x * kPhases);
    const Point corner{std::floor(phases / kPhases), std::round(pixel.y)};
    const Entry& found = entry(painter, glyph, sizing.halfPixels, toInt(phases - corner.x * kPhases));
    if (found.rect.empty()) return;
    painter.pixelRectangle(Matrix::translation(corner.x, corner.y).apply(found.rect), texture_, found.uv,
                           Smoothing::Bilinear, color);
}

const GlyphAtlas::Entry& GlyphAtlas::entry(Painter& painter, const Glyph& glyph, int halfPixels, int phase) {
    const std::uint32_t style = halfPixels << 16 | phase << 8 | glyph.face << 1 | (glyph.embolden ? 1 : 0);
    const std::uint64_t key = std::uint64_t{glyph.index} << 32 | style;
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
    const Entry stored = store(painter, Typefaces::instance().render(glyph, halfPixels / 2.0, 1.0 * phase / kPhases));
    return entries_[key] = stored;
}

GlyphAtlas::Entry GlyphAtlas::store(Painter& painter, const GlyphBitmap& bitmap) {
    // A transparent border keeps a scaled glyph clear of its neighbours, and of what an earlier filling left.
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    if (bitmap.coverage.empty() || width > kSide || height > kSide) return {};
    std::vector<std::uint8_t> bordered(static_cast<std::size_t>(width) * height);
    for (std::size_t y = 0; y < static_cast<std::size_t>(bitmap.height); ++y) {
        std::copy_n(&bitmap.coverage[y * bitmap.width], bitmap.width, &bordered[(y + 1) * width + 1]);
    }

    if (shelfX_ + width > kSide) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    if (shelfY_ + height > kSide) {
        painter.batcher().flush();
        entries_.clear();
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    texture_->writeCoverage(shelfX_, shelfY_, width, height, bordered.data());
    const Rect place{shelfX_ + 1.0, shelfY_ + 1.0, 1.0 * bitmap.width, 1.0 * bitmap.height};
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return {Rect{1.0 * bitmap.left, 1.0 * bitmap.top, place.width, place.height}.inflated(0.5),
            Matrix::scaling(1.0 / kSide, 1.0 / kSide).apply(place.inflated(0.5))};
}

}  // namespace engine
