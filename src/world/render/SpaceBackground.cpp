#include "world/render/SpaceBackground.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Numbers.h"
#include "engine/display/Filters.h"
#include "engine/display/Image.h"
#include "engine/display/MeshBatch.h"
#include "engine/display/Noise.h"
#include "engine/display/PixelBuffer.h"
#include "engine/display/RenderTexture.h"
#include "rules/common/Game.h"
#include "rules/common/Gradientmaker.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/common/WorldState.h"
#include "rules/save/SettingsSave.h"

using namespace engine;

namespace {

struct StarKind {
    const char* texture;
    double alpha;
    std::array<Color, 4> tints;
};

// Commonest first, as are each kind's tints.
// clang-format off
constexpr std::array<StarKind, 6> kStarKinds{{
    {"bg_starSmall", 0.4, {0xFF747474, 0xFF4C6A7A, 0xFF7A664C, 0xFF7A664C}},
    {"bg_starMedR",  0.8, {0xFFC39758, 0xFFD8B6B5, 0xFF8DA2DE, 0xFF8DA2DE}},
    {"bg_starMed",   0.7, {0xFFC39758, 0xFFD8B6B5, 0xFF8DA2DE, 0xFF8DA2DE}},
    {"bg_starBigR",  0.8, {0xFF266DAF, 0xFFE3FFFF, 0xFFD8B6B5, 0xFFC39758}},
    {"bg_starBig",   0.8, {0xFF266DAF, 0xFF98D2FF, 0xFF8DA2DE, 0xFFC39758}},
    {"bg_starLarge", 1,   {0xFFF5FDFF, 0xFF98D2FF, 0xFFFFCE64, 0xFF8DA2DE}},
}};
// clang-format on

constexpr int kMaxTextureTries = 20;
constexpr int kBlankSize = 200;
/// The nebula is smooth enough to be computed at a fraction of its size, which keeps a jump from stalling.
constexpr int kNebulaCoarseness = 2;

/// An index below `count`, the lower the likelier.
size_t weightedRandom(size_t count) {
    const auto n = static_cast<double>(count);
    return static_cast<size_t>(n - std::sqrt(Rndm::float_(0, 1)) * n);
}

double LongestSide() {
    const double quality = Game::save_settings->_settings.graphics_planets_displ;
    return quality == 0.25 ? 600 : quality == 0.5 ? 900 : 1200;
}

/// Lowers `scale` until the card accepts the texture; null if it never does.
Ref<RenderTexture> MakeCanvas(Point size, double& scale) {
    for (int attempt = 0; attempt < kMaxTextureTries; ++attempt, scale *= 0.9) {
        try {
            return makeRef<RenderTexture>(toInt(size.x * scale), toInt(size.y * scale),
                                          scale * std::max(Main::_graphics_scale, 1.0));
        } catch (const TextureRefused&) {
            continue;
        }
    }
    return nullptr;
}

void DrawNebula(RenderTexture& canvas, std::uint32_t seed, const std::vector<Color>& gradient, int border,
                double alpha) {
    const double w = canvas.width();
    const double h = canvas.height();
    PixelBuffer pixels(std::max(toInt(w) / kNebulaCoarseness, 1), std::max(toInt(h) / kNebulaCoarseness, 1));
    const auto noise = gradientNoise({.width = pixels.width(),
                                      .height = pixels.height(),
                                      .periodX = (w - 2 * border) * 2.5 / kNebulaCoarseness,
                                      .periodY = (h - 2 * border) * 2.5 * (w / h) / kNebulaCoarseness,
                                      .octaves = 6,
                                      .seed = seed,
                                      .fractal = false});
    const auto range = std::ranges::minmax(noise);
    const size_t span = std::max(range.max - range.min, 1);
    std::ranges::transform(noise, pixels.pixels().begin(), [&](std::uint8_t value) {
        return gradient[(gradient.size() - 1) * (value - range.min) / span] | 0xFF000000;
    });

    const auto nebula = makeRef<Image>(Texture::fromPixels(pixels));
    nebula->setSize(w, h);
    nebula->setAlpha(alpha);
    canvas.draw(*nebula);
}

void DrawStars(RenderTexture& canvas, int count) {
    Textures textures;
    for (const StarKind& kind : kStarKinds) textures.push_back(Game::MAIN_SPRITES->texture(kind.texture));
    const double scale = Game::save_settings->_settings2.UIScale / 3;

    const auto stars = makeRef<MeshBatch>();
    for (int i = 0; i < count; ++i) {
        const size_t index = weightedRandom(kStarKinds.size());
        const StarKind& kind = kStarKinds.at(index);
        const Color tint = kind.tints.at(weightedRandom(kind.tints.size()));
        const int x = Rndm::integer(0, canvas.width());
        const int y = Rndm::integer(0, canvas.height());
        stars->addTexture(textures[index], Matrix::translation(x, y) * Matrix::scaling(scale, scale), tint, kind.alpha);
    }
    canvas.draw(*stars);
}

}  // namespace

SpaceBackground::SpaceBackground(int width, int height, int border)
    : SizeX(width ? width : screen::width), SizeY(height ? height : screen::height), bgExtraBorders(border) {}

Ref<RenderTexture> SpaceBackground::Draw(std::uint32_t seed, int density, std::span<const std::uint32_t> keyColours,
                                         int steps, double nebulaAlpha) {
    RemoveImage();
    const Point size{SizeX + 2.0 * bgExtraBorders, SizeY + 2.0 * bgExtraBorders};
    double scale = std::min(LongestSide() / std::max(size.x, size.y), 1.0);
    const auto gradient = Gradientmaker::MakeGradient(keyColours, steps);
    auto canvas = !keyColours.empty() && gradient.empty() ? nullptr : Canvas(size, scale);
    if (!canvas) return makeRef<RenderTexture>(kBlankSize, kBlankSize);

    Rndm::reseed(seed);
    if (!gradient.empty()) DrawNebula(*canvas, seed, gradient, bgExtraBorders, nebulaAlpha);
    DrawStars(*canvas, density);

    _img = add<Image>(canvas);
    _img->setScale(1 / scale);
    _img->setPosition(-bgExtraBorders, -bgExtraBorders);
    return canvas;
}

void SpaceBackground::SetFilter(std::string_view textureName, int shiftX, int shiftY) {
    RemoveFilter();
    if (textureName.empty() || !_img) return;

    const auto map = Game::MAIN_SPRITES->texture(textureName);
    const double mapScale = WorldState::currSystemName == "Sagittarius A*" ? 2 : 1;
    displacmentFilter = makeRef<DisplacementFilter>(map, Channel::Red, Channel::Green, map->width(), map->height());
    displacmentFilter->mapScaleX = displacmentFilter->mapScaleY = mapScale;
    lensOffset = {bgExtraBorders + shiftX - map->width() * mapScale / 2,
                  bgExtraBorders + shiftY - map->height() * mapScale / 2};
    _img->setFilter(displacmentFilter);
}

void SpaceBackground::SetFilterPosition(double screenX, double screenY) {
    if (!displacmentFilter) return;
    displacmentFilter->mapX = screenX + lensOffset.x;
    displacmentFilter->mapY = screenY + lensOffset.y;
}

void SpaceBackground::RemoveFilter() {
    if (_img) _img->setFilter(nullptr);
    displacmentFilter.reset();
}

bool SpaceBackground::Covers(const Rect& area) const {
    return visible && alpha() > 0 && _img && _img->visible && _img->alpha() > 0 && bounds().contains(area);
}

// Making a texture of this size takes longer than all the drawing, so a jump reuses the last one.
Ref<RenderTexture> SpaceBackground::Canvas(Point size, double& scale) {
    if (_texture && scale == askedScale) {
        scale = madeScale;
        _texture->clear();
        return _texture;
    }
    askedScale = scale;
    _texture = MakeCanvas(size, scale);
    madeScale = scale;
    return _texture;
}

void SpaceBackground::RemoveImage() {
    RemoveFilter();
    if (_img) _img->dispose();
    _img.reset();
}

void SpaceBackground::Clear() {
    RemoveImage();
    _texture.reset();
}

void SpaceBackground::Destroy() {
    Clear();
    dispose();
}
