#include "engine/assets/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Numbers.h"
#include "engine/display/GpuTexture.h"
#include "engine/platform/Engine.h"

namespace engine {
namespace {

constexpr int kMargin = GpuTexture::kAtlasCell / 2;
constexpr int kPageSide = 4096;

/// A picture's place on its page, margins included.
struct Cell {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Page {
    std::vector<Picture> pictures;
    std::vector<Cell> cells;
    int width = 0;
    int height = 0;
};

int cellLength(int nominal, double contentScale) {
    constexpr int kStep = GpuTexture::kAtlasCell;
    return (pixelLength(nominal, contentScale) + 2 * kMargin + kStep - 1) / kStep * kStep;
}

/// Shelves about as wide as the page will be high, and never narrower than a picture.
int shelfWidthFor(const std::vector<Picture>& pictures, double contentScale, int pageSide) {
    double area = 0;
    int widest = 0;
    for (const Picture& picture : pictures) {
        const int width = cellLength(picture.width, contentScale);
        area += 1.0 * width * cellLength(picture.height, contentScale);
        widest = std::max(widest, width);
    }
    return std::max(widest, std::min(pageSide, toInt(1.25 * std::sqrt(area))));
}

std::vector<Page> layOut(std::vector<Picture> pictures, double contentScale) {
    const int pageSide = std::min(kPageSide, GpuTexture::maxSize());
    const int shelfWidth = shelfWidthFor(pictures, contentScale, pageSide);
    std::ranges::stable_sort(pictures, std::greater{}, &Picture::height);

    std::vector<Page> pages;
    Cell next;
    for (Picture& picture : pictures) {
        next.width = cellLength(picture.width, contentScale);
        next.height = cellLength(picture.height, contentScale);
        if (next.x + next.width > shelfWidth && !pages.empty()) {
            next.x = 0;
            next.y = pages.back().height;
        }
        if (pages.empty() || (next.y > 0 && next.y + next.height > pageSide)) {
            pages.emplace_back();
            next.x = next.y = 0;
        }
        Page& page = pages.back();
        page.pictures.push_back(std::move(picture));
        page.cells.push_back(next);
        page.width = std::max(page.width, next.x + next.width);
        page.height = std::max(page.height, next.y + next.height);
        next.x += next.width;
    }
    return pages;
}

/// Fills the cell with the picture, whose edges repeat into the margin. Cells do not overlap.
void place(const PixelBuffer& picture, const Cell& cell, PixelBuffer& sheet) {
    if (picture.empty()) return;
    const int inner = std::min(picture.width(), cell.width - kMargin);
    std::vector<Color>& pixels = sheet.pixels();
    for (int y = 0; y < cell.height && cell.y + y < sheet.height(); ++y) {
        const Color* from =
            &picture.pixels()[static_cast<std::size_t>(std::clamp(y - kMargin, 0, picture.height() - 1)) *
                              picture.width()];
        Color* to = &pixels[static_cast<std::size_t>(cell.y + y) * sheet.width() + cell.x];
        std::fill(to, to + kMargin, from[0]);
        std::copy(from, from + inner, to + kMargin);
        std::fill(to + kMargin + inner, to + cell.width, from[picture.width() - 1]);
    }
}

PixelBuffer compose(const Page& page, double contentScale) {
    PixelBuffer sheet(page.width, page.height);
    drawEach(page.pictures, contentScale,
             [&](std::size_t i, const PixelBuffer& picture) { place(picture, page.cells[i], sheet); });
    return sheet;
}

}  // namespace

Ref<TextureAtlas> packAtlas(std::vector<Picture> pictures, double contentScale) {
    auto atlas = makeRef<TextureAtlas>();
    for (const Page& page : layOut(std::move(pictures), contentScale)) {
        const auto gpu = makeRef<GpuTexture>(page.width, page.height, GpuTexture::Kind::Atlas,
                                             [page, contentScale] { return compose(page, contentScale); });
        if (Engine::exists() && !Engine::current().atlasPagesWhenShown()) gpu->bind(0, Smoothing::Bilinear);
        for (std::size_t i = 0; i < page.pictures.size(); ++i) {
            const Picture& picture = page.pictures[i];
            const Rect region{1.0 * page.cells[i].x + kMargin, 1.0 * page.cells[i].y + kMargin,
                              1.0 * pixelLength(picture.width, contentScale),
                              1.0 * pixelLength(picture.height, contentScale)};
            atlas->add(picture.name, makeRef<Texture>(gpu, region, Point{1.0 * picture.width, 1.0 * picture.height}));
        }
    }
    return atlas;
}

}  // namespace engine
