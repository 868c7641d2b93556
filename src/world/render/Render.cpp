#include "world/render/Render.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/Nebula.h"
#include "rules/save/SettingsSave.h"
#include "world/EffectQuality.h"
#include "world/Taps.h"
#include "world/render/SpaceBackground.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/render/StarLight.h"
#include "world/ships/ShipsManager.h"

using namespace engine;

namespace {

constexpr double kDrawRange = 2.3;  ///< In lengths of the screen's longer side.
/// Objects this far, in drawing ranges, are `ComingIntoView`.
constexpr double kNearingRange = 1.5;
constexpr double kZoomSeconds = 1.5;
constexpr double kZoomSnap = 0.003;
constexpr double kBackdropFadeSeconds = 2;
constexpr int kRichStarFactor = 25;
constexpr std::uint32_t kPlainPalette[] = {0xFF3D270B, 0xFF281C0C, 0xFF000000};
constexpr double kWarpMapScale = 3;
/// The map uses all of its eight bits for a gentle bend. A fainter map at full strength would bend in visible steps.
constexpr double kWarpStrength = kWarpMapScale / 5;
constexpr double kWarpFadeRate = 5;

Ref<SpaceParticalsSystem> MakeAmbientField() {
    const Quality quality = EffectQuality();
    const int stars = quality == Quality::VeryHigh ? 80 : quality == Quality::High ? 50 : 45;
    const int clouds = quality == Quality::VeryHigh ? 5 : quality == Quality::High ? 3 : 0;
    return makeRef<SpaceParticalsSystem>(stars, 0.15, clouds, 1.5, 0x44FFFFFF, 1, 1.5);
}

int DepthOf(const DisplayObject& object) {
    return static_cast<const GameObject&>(object).depth;
}

}  // namespace

Render::Render()
    : bg(add<StarLight>()), spaceBg(bg->backdrop), front_particals(MakeAmbientField()), layer1(makeRef<ObjectLayer>()) {
    front_particals->setPosition(screen::width / 2.0, screen::height / 2.0);
    addChild(front_particals);
    layer1->setScale(viewScale);
    addChild(layer1);

    keep(bus.on(Events::BG_COLOR_CHANGED, [this](const BG_Data& star) {
        bg->SetStar(star);
        front_particals->ChangeSmokeColor(star.Color);
    }));
}

void Render::Destroy() {
    for (const auto& object : obj) object->killMe = true;
    DropEndedObjects();
    CAMERA_OBJECT.reset();
    spaceBg->Destroy();
    front_particals->Destroy();
    dispose();
}

void Render::Add(Ref<GameObject> object) {
    if (object->rendered) return;
    object->rendered = true;
    object->touchable = true;
    if (!object->DisplacmentFilter.empty())
        spaceBg->SetFilter(object->DisplacmentFilter, toInt(object->x / 2), toInt(object->y / 2));

    objectsAdded = true;
    layer1->addChild(object);
    obj.push_back(std::move(object));
}

void Render::SetNebulaBG(const NebulaItem* nebula, const PlanetType* starType, int density,
                         ColorBackgrounds::Palette palette) {
    const auto draw = [this](int stars, ColorBackgrounds::Palette colors, int steps) {
        spaceBg->Draw(Rndm::integer(0, std::numeric_limits<int>::max()), stars, colors, steps);
    };
    if (nebula) {
        draw(density, nebula->colors, toInt(nebula->colors_steps));
        SendAction(ButtonNames::BUTTON_ACTION_NEBULA_ + nebula->Name);
    } else if (EffectQuality() < Quality::High) {
        draw(density, {}, 10);
    } else if (Game::save_settings->_settings2.colorBG) {
        draw(density * kRichStarFactor, palette.empty() ? palettes.GetBG(starType) : palette, 15);
    } else {
        draw(density * kRichStarFactor, kPlainPalette, 15);
    }
    spaceBg->setAlpha(0);
    bg->Dim();
}

double Render::GetDistancePercent(double pointX, double pointY) const {
    if (!CAMERA_OBJECT) return 0;
    return 1 - CAMERA_OBJECT->SquaredDistanceTo(pointX, pointY) / (1.5 * screen::maxSide * screen::maxSide);
}

void Render::Update(double dt) {
    UpdateZoom(dt);
    if (EffectQuality() == Quality::VeryHigh || warpFilter) UpdateWarpDistortion(dt);
    DropEndedObjects();
    SortByDepth();
    culling = culling || (++updatesBeforeCulling > screen::calc_fps / 4 && CAMERA_OBJECT);
    if (culling) CullFarObjects();
    UpdateLighting();
    if (CAMERA_OBJECT) FollowCamera(dt);
    spaceBg->setAlpha(spaceBg->alpha() + dt / kBackdropFadeSeconds);
    UpdateShake(dt);
}

void Render::LookThroughCamera() {
    UpdateZoom(0);
    if (CAMERA_OBJECT) FollowCamera(0);
}

void Render::UpdateZoom(double dt) {
    viewScale += (viewScaleDest - viewScale) / kZoomSeconds * dt;
    if (std::abs(viewScaleDest - viewScale) < kZoomSnap) viewScale = viewScaleDest;
    layer1->setScale(viewScale);
}

void Render::UpdateWarpDistortion(double dt) {
    if (ShipsManager::warpIn && !warpFilter) {
        const auto map = Game::MAIN_SPRITES->find("map_warp");
        if (!map) return;
        warpFilter = makeRef<DisplacementFilter>(map, Channel::Green, Channel::Red, map->width() * kWarpStrength,
                                                 map->height() * kWarpStrength);
        front_particals->setFilter(warpFilter);
    }
    if (!warpFilter) return;

    const double mapScale = kWarpMapScale * filterScaleDynamic * ShipsManager::playerWarpSize;
    const double fieldCentre = front_particals->borderMaxSize * viewScale;
    warpFilter->mapX = fieldCentre - warpFilter->map->width() * mapScale / 2;
    warpFilter->mapY = fieldCentre - warpFilter->map->height() * mapScale / 2;
    warpFilter->mapScaleX = warpFilter->mapScaleY = mapScale;

    if (ShipsManager::warpIn) {
        filterScaleDynamic = std::min(filterScaleDynamic + kWarpFadeRate * dt, 1.0);
    } else if (!ShipsManager::warpOut) {
        filterScaleDynamic = std::max(filterScaleDynamic - kWarpFadeRate * dt, 0.0);
        if (filterScaleDynamic > 0) return;
        front_particals->setFilter(nullptr);
        warpFilter.reset();
    }
}

void Render::DropEndedObjects() {
    const size_t ended = std::erase_if(obj, [](const Ref<GameObject>& object) {
        if (object->killMe) object->rendered = false;
        return object->killMe;
    });
    if (ended == 0) return;
    layer1->removeChildrenIf(
        [](const DisplayObject& child) { return !static_cast<const GameObject&>(child).rendered; });
}

void Render::SortByDepth() {
    const auto depthOf = [](const Ref<DisplayObject>& object) { return DepthOf(*object); };
    if (!std::exchange(objectsAdded, false) || std::ranges::is_sorted(layer1->children(), {}, depthOf)) return;
    layer1->sortChildren([](const DisplayObject& a, const DisplayObject& b) { return DepthOf(a) < DepthOf(b); });
}

void Render::CullFarObjects() {
    const double range = kDrawRange * screen::maxSide;
    for (const auto& object : obj) {
        object->distanceFromCamRAW = CAMERA_OBJECT->SquaredDistanceTo(*object);
        object->distanceFromCam = 1 - object->distanceFromCamRAW / (range * range);
        object->visible = object->distanceFromCam > 0;
        if (!object->visible && object->distanceFromCamRAW < kNearingRange * kNearingRange * range * range) {
            object->ComingIntoView();
        }
    }
    const Point origin = OriginOnScreen();
    spaceBg->SetFilterPosition(origin.x, origin.y);
}

void Render::UpdateLighting() {
    const int stepsPerSecond = 3 * std::max(Game::save_settings->_settings4.settingsLightingQuality, 1);
    if (++updatesSinceLighting * stepsPerSecond <= screen::calc_fps) return;
    updatesSinceLighting = 0;
    const double brightness = bg->Follow(Point{layer1->x, layer1->y} * (1 / viewScale), viewScale);
    if (CAMERA_OBJECT) front_particals->bg_brightness = brightness;
}

Point Render::OriginOnScreen() const {
    return Point{screen::width / 2.0, screen::height / 2.0} - CAMERA_OBJECT->position() * viewScale;
}

void Render::FollowCamera(double dt) {
    const Point origin = OriginOnScreen();
    layer1->setPosition(origin.x, origin.y);
    front_particals->setScale(viewScale);
    front_particals->Update(dt, -CAMERA_OBJECT->speedX, -CAMERA_OBJECT->speedY);
    y = shakeShift;
}

void Render::UpdateShake(double dt) {
    constexpr double kSwingsPerSecond = 2;
    if (SHAKE <= 0) return;
    shakeProcess += dt * kSwingsPerSecond * kTwoPi;
    shakeShift = std::sin(shakeProcess) * SHAKE / 3;
    SHAKE -= SHAKE / 2 * dt;
    if (SHAKE < 0.01) SHAKE = 0;
}
