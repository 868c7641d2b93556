// What a ship looks like: its layers, its paint, its flames and its smoke.
#include <algorithm>
#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "engine/display/Image.h"
#include "rules/common/MathE.h"
#include "rules/common/Rndm.h"
#include "world/EffectQuality.h"
#include "world/particles/ParticalsManager.h"
#include "world/ships/Flight.h"

using namespace engine;

namespace {

constexpr double kPaintOpacity = 0.7;
constexpr double kOpacityByteScale = 256;
constexpr Color kSwarmFogColor = 0xFF915A32;

struct ShipAtlas {
    const Game::Atlas& pictures;
    const Game::Atlas& lights;
    double factor;
};

/// The atlas that holds a model's pictures; the last one when none does.
ShipAtlas AtlasOf(const ShipType& model) {
    const ShipAtlas atlases[] = {
        {Game::VECTOR_SPRITES_SHIPS, Game::VECTOR_SPRITES_SHIPS_LIGHT, Game::AtlasShips1ScaleKoef},
        {Game::VECTOR_SPRITES_SHIPS2, Game::VECTOR_SPRITES_SHIPS2_LIGHT, Game::AtlasShips2ScaleKoef},
        {Game::VECTOR_SPRITES_SHIPS3, Game::VECTOR_SPRITES_SHIPS3_LIGHT, Game::AtlasShips3ScaleKoef},
    };
    for (const ShipAtlas& atlas : atlases) {
        if (atlas.pictures->find(model.spriteName + "_eng")) return atlas;
    }
    return {Game::VECTOR_SPRITES_SHIPS4, Game::VECTOR_SPRITES_SHIPS4_LIGHT, Game::AtlasShips4ScaleKoef};
}

Ref<Image> MakeLayer(const Ref<Texture>& texture, double pictureScale) {
    auto layer = makeRef<Image>(texture);
    layer->setScale(pictureScale);
    layer->touchable = false;
    return layer;
}

std::optional<Material> LitStyle(const ShipAtlas& atlas, const ShipType& model) {
    const SettingsData4& lighting = Game::save_settings->_settings4;
    if (!atlas.lights || lighting.settingsLightingQuality <= 0) return std::nullopt;
    const auto normalTextures = atlas.lights->find(model.spriteName + "_light");
    if (!normalTextures) return std::nullopt;
    const double ambient = 1 - lighting.settingsLightingContrast;
    return Material{.normalMap = normalTextures,
                    .ambientRatio = ambient,
                    .diffuseRatio = 0.6,
                    .specularRatio = 0.4,
                    .shininess = 1 + 31 * ambient};
}

void Fade(Image& flame, double change) {
    flame.setAlpha(flame.alpha() + change);
}

/// Lets a puff drift astern, within half a radian to either side.
void DriftAstern(GameObject* puff, const Ship& ship) {
    if (!puff) return;
    const double direction = ship.rotation() + kPi / 2 + (unseededRandom() - 0.5);
    puff->speedX = std::cos(direction) + ship.speedX;
    puff->speedY = std::sin(direction) + ship.speedY;
}

}  // namespace

void Ship::DrawShip(bool frontEngines) {
    const ShipAtlas atlas = AtlasOf(*type);
    const double pictureScale = 1 / atlas.factor;

    _img = MakeLayer(atlas.pictures->texture(type->spriteName), pictureScale);
    _img->touchable = true;
    _img->setMaterial(LitStyle(atlas, *type));
    const double hullWidth = _img->width();
    const double hullHeight = _img->height();
    _img->setPosition(-hullWidth / 2, -hullHeight / 2);

    shipHalfWidth = hullWidth / 2 * shipBaseScale;
    shipHalfHeight = hullHeight / 2 * shipBaseScale;
    rareEnginesShift = shipHalfWidth * (type->rareEnginesShift != 0 ? type->rareEnginesShift : 1);
    shipRadius = toInt(std::max(shipHalfWidth, shipHalfHeight));

    if (frontEngines && !type->enginesFrontSprite.empty()) {
        if (const auto flame = atlas.pictures->find(type->enginesFrontSprite)) DrawFrontFlames(flame, pictureScale);
    }
    addChild(_img);

    if (const auto paint = atlas.pictures->find(type->spriteName + "_color"); paint && !type->colors.empty()) {
        // A pixel larger all round, so that the paint covers the hull's soft edge.
        _img_color = MakeLayer(paint, pictureScale);
        _img_color->setSize(_img_color->width() + 2, _img_color->height() + 2);
        _img_color->setPosition(_img->x - 1, _img->y - 1);
        _img_color->blend = Blend::Multiply;
        SetColor(Rndm::pick(type->colors), kPaintOpacity);
        addChild(_img_color);
    }

    // The flame picture covers the left half of the ship from the nose down; the right one is its mirror image.
    const auto addRearFlame = [&, texture = atlas.pictures->texture(type->spriteName + "_eng")](int side) {
        auto flame = MakeLayer(texture, pictureScale);
        flame->setPosition(side * flame->width(), _img->y);
        flame->scaleX *= -side;
        flame->setAlpha(0);
        addChild(flame);
        return flame;
    };
    ship_img_engineLeft = addRearFlame(-1);
    ship_img_engineRight = addRearFlame(1);
}

void Ship::ComingIntoView() {
    // A rare model's pictures go to the card in bands, a few frames before it is drawn.
    const ShipAtlas atlas = AtlasOf(*type);
    atlas.pictures->bringBack();
    if (LitStyle(atlas, *type)) atlas.lights->bringBack();
}

void Ship::DrawFrontFlames(const Ref<Texture>& texture, double pictureScale) {
    const auto addFlame = [&](int side) {
        auto flame = MakeLayer(texture, type->enginesFrontScale * pictureScale);
        flame->alignPivot(0.5, 1);
        flame->setPosition(side * _img->width() / 2 * type->enginesFrontXShift,
                           _img->height() / 2 * type->enginesFrontYShift);
        flame->setRotation(side * type->enginesFrontRotation);
        flame->setAlpha(0);
        addChild(flame);
        return flame;
    };
    ship_img_engineFrontLeft = addFlame(-1);
    ship_img_engineFrontRight = addFlame(1);
}

void Ship::SetColor(std::uint32_t color) {
    if (_img_color) _img_color->setColor(color);
}

void Ship::SetColor(std::uint32_t color, double opacity) {
    SetColor(color);
    if (_img_color) _img_color->setAlpha(opacity);
}

void Ship::CopyPaint(const Ship& other) {
    if (other._img_color) SetColor(other._img_color->color(), other._img_color->alpha());
}

std::uint32_t Ship::_colorReduced() const {
    if (!_img_color) return type->colors.empty() ? 0 : type->colors.front();
    // At a fixed hue and lightness, half the saturation is half of each channel's distance from the lightness.
    const Color paint = _img_color->color();
    const auto [darkest, brightest] = std::minmax({redOf(paint), greenOf(paint), blueOf(paint)});
    const double lightness = (darkest + brightest) / 2.0;
    const auto pale = [lightness](unsigned channel) { return toUint((channel + lightness) / 2); };
    return argb(0, pale(redOf(paint)), pale(greenOf(paint)), pale(blueOf(paint)));
}

std::uint32_t Ship::ColorWord() const {
    if (!_img_color) return 0xFFFFFFFF;
    return toUint(_img_color->alpha() * kOpacityByteScale) << 24 | _img_color->color();
}

void Ship::SetColorWord(std::uint32_t word) {
    // Full opacity wraps to a byte of 0, which reads back as the default.
    SetColor(word, alphaOf(word) > 0 ? alphaOf(word) / kOpacityByteScale : kPaintOpacity);
}

double Ship::FlameLevel() const {
    return std::max(ship_img_engineLeft->alpha(), ship_img_engineRight->alpha());
}

void Ship::FadeRearFlames(double dt, bool leftLit, bool rightLit) {
    const double step = engineIncreaseSpeed * dt;
    Fade(*ship_img_engineLeft, leftLit ? step : -step);
    Fade(*ship_img_engineRight, rightLit ? step : -step);
}

/// A ship that is moving forward brakes with its front flames, and one that is drifting backward with its engines.
void Ship::ShowBraking(double dt) {
    constexpr double kSlowestVisibleBraking = 0.9;
    constexpr double kForwardArc = 1.57;
    if (!ship_img_engineFrontLeft) return;

    const bool braking = !AnyEngineOn() && brakeFactor > 0 && speed > kSlowestVisibleBraking;
    if (braking) frontEnginesBreak = std::abs(MathE::TwoAngles(std::atan2(speedY, speedX), Heading())) < kForwardArc;
    if (braking && !frontEnginesBreak) FadeRearFlames(2 * dt, true, true);

    const double step = (braking && frontEnginesBreak ? engineIncreaseSpeed : -engineIncreaseSpeed) * dt;
    Fade(*ship_img_engineFrontLeft, step);
    Fade(*ship_img_engineFrontRight, step);
}

/// A swarm creature pulses as it swims, and the harder the slower it is.
void Ship::Crawl(double dt) {
    if (!type->swarmMove || WarpOutScale || !AnyEngineOn()) return;
    const double topSpeed = info->SpeedMaxWithPriority;
    scaleY = shipBaseScale * (0.95 + 0.05 * std::sin(alienSwarmCrawl));
    alienSwarmCrawl += kPi * (topSpeed - std::min(speed, topSpeed)) / topSpeed * dt;
}

void Ship::EmitSmoke(double dt) {
    if (EffectsUpdateFrameSkip.Passes(dt) && type->smokeOnLowHull && info->Hull() / info->HullMax < 0.5 && speed < 10) {
        DriftAstern(Particles().AddSimpleSmokeToPos(x, y), *this);
    }
    if (EffectsUpdateFrameDoubleSkip.Passes(dt) && type->swarmFog && speed < 3 && EffectQuality() >= Quality::High) {
        DriftAstern(Particles().AddColorSmoke(x, y, 5, kSwarmFogColor, 2, 0.6), *this);
    }
}
