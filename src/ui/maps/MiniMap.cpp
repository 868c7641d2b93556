/*
 * Draws a radar around the player's ship. `Update` empties one mesh batch and refills it, passing
 * each object's offset from the ship to `Plot`, which scales it and drops what falls outside. A
 * tap changes the scale and the dots at once, but the marks follow only at the next `Update`. The
 * ship's own mark stays in the centre and merely turns.
 */
#include "ui/maps/MiniMap.h"

#include "engine/assets/TextureAtlas.h"
#include "engine/display/MeshBatch.h"
#include "engine/input/Touch.h"
#include "rules/common/Game.h"
#include "rules/ships/NPCType.h"
#include "ui/hud/HudParts.h"
#include "world/Universe.h"
#include "world/particles/CargoBox.h"
#include "world/planets/AsteroidSpace.h"
#include "world/planets/PlanetManager.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"
#include "world/stations/StationsManager.h"

using namespace engine;

struct MiniMap::MarkStyle {
    const char* picture;
    double scale;
    Color color;
    double alpha = 0.7;
};

namespace {

/// Each further dot doubles the scale.
constexpr double kClosestScale = 25, kFarthestScale = 200;
/// Marks nearer than this to an edge are left out.
constexpr double kMargin = 5;
constexpr Color kGrey = 0x6B6B6B, kBlue = 0x4DD2FF, kViolet = 0x9561BD;

// Roles are compared by pointer, and one that is not named here gets the last colour.
Color ColorOf(const NPCType* role) {
    if (role == NPCType::Angler || role == NPCType::Pirate || role == NPCType::Enemy) return 0xFF4D4D;
    if (role == NPCType::LawForces) return 0xFFFAF0;
    return role == NPCType::Player ? kBlue : 0xFFC24D;
}

}  // namespace

MiniMap::MiniMap(double width, double height)
    : ww(width),
      hh(height),
      _bg(add<Image>(Game::VECTOR_SPRITES->texture("textBorders"))),
      _marks(add<MeshBatch>()),
      _shipMark(hud::CenteredSprite("shipMark", 0.5)) {
    _bg->name = "radar";
    // The slice is taken from the picture's own size, so it must precede `setSize`. A picture 90
    // wide is inset by 30 on each side, and that border keeps its thickness when stretched.
    _bg->setNineSlice(_bg->localBounds().inflated(-_bg->width() / 3));
    _bg->setSize(ww, hh);
    _bg->setAlpha(0.5);
    _bg->onTouch([this](TouchEvent& event) { OnTap(event); });
    _marks->touchable = false;
    _shipMark->setColor(0x339933);
    _shipMark->setPosition(ww / 2, hh / 2);
    // Added after the marks, so that it is drawn over them.
    addChild(_shipMark);

    constexpr double kDotPitch = 7, kDotsBelow = 4;
    // Centres the row: four dots have three gaps of 7, 21 in all, so on a radar 100 wide they run
    // from 39.5 to 60.5.
    double dotX = (ww - kDotPitch * (static_cast<double>(_zoomDots.size()) - 1)) / 2;
    for (Ref<Image>& dot : _zoomDots) {
        addChild(dot = hud::CenteredSprite("simpleSmoke", 0.3));
        dot->setPosition(std::exchange(dotX, dotX + kDotPitch), hh + kDotsBelow);
    }
    SetZoomDots();
}

MiniMap::~MiniMap() = default;

void MiniMap::OnTap(TouchEvent& event) {
    event.stopPropagation();
    // Only a lifted finger changes the scale, though the other phases are stopped from going
    // further too.
    if (!event.touch(*_bg, TouchPhase::Ended)) return;
    mapScale = mapScale < kFarthestScale ? 2 * mapScale : kClosestScale;
    Game::SoundManager->play_effect(EffectsSound::menuClick);
    SetZoomDots();
}

void MiniMap::SetZoomDots() {
    double dotScale = kClosestScale;
    for (const Ref<Image>& dot : _zoomDots) {
        // Dots stand for 25, 50, 100 and 200, so at a scale of 100 three are bright and the last
        // is dim.
        dot->setAlpha(dotScale <= mapScale ? 0.7 : 0.2);
        dotScale *= 2;
    }
}

void MiniMap::Update() {
    const Ship* player = ShipsManager::player_ship;
    if (!player) return;
    const Universe& world = *Universe::getInstance();
    // A null object is skipped, so callers such as the one for the gate need no check of their
    // own.
    const auto plot = [&](const MarkStyle& style, const GameObject* object) {
        if (object) Plot(style, object->position() - player->position());
    };
    constexpr MarkStyle kCargo{"radarTri", 0.3, kViolet};
    constexpr MarkStyle kBody{"simpleSmoke", 0.6, kGrey};
    constexpr MarkStyle kStation{"iconSpaceStation", 0.4, kBlue};

    _shipMark->setRotation(player->rotation());
    _marks->clear();
    PlotAsteroids();
    for (const auto& box : CargoBox::Boxes) {
        if (IsAlive(box)) plot(kCargo, box);
    }
    for (const auto& body : world.planetManager->obj) plot(kBody, body);
    for (const auto& station : world.stationsManager->stations) plot(kStation, station);
    plot(kStation, world.stationsManager->gate);
    for (const auto& ship : world.shipsManager->shipsNPC) plot({"radarDot", 0.3, ColorOf(ship->behaivor)}, ship);
}

void MiniMap::PlotAsteroids() {
    constexpr MarkStyle kRock{"simpleSmoke", 0.3, kGrey, 0.4};
    // Rocks appear only at the closest scale. The exact comparison works because a tap either
    // doubles the scale or assigns this same constant.
    if (mapScale != kClosestScale || !SpaceParticalsSystem::_instance) return;
    // The field keeps its rocks as offsets from the ship.
    for (const auto& rock : SpaceParticalsSystem::_instance->asteroids()) {
        if (rock->visible) Plot(kRock, rock->position());
    }
}

void MiniMap::Plot(const MarkStyle& style, Point offset) {
    // At a scale of 100, an object 1000 world units to the right lands 10 units right of the
    // centre.
    const Point at{offset.x / mapScale + ww / 2, offset.y / mapScale + hh / 2};
    // The mark's centre is tested, not its outline, so a large picture may still reach into the
    // margin.
    if (at.x < kMargin || at.y < kMargin || at.x > ww - kMargin || at.y > hh - kMargin) return;
    const Ref<Texture> picture = Game::VECTOR_SPRITES->texture(style.picture);
    // The matrix places the top left corner, so half the scaled size is taken off: a picture 20
    // wide at 0.3 moves 3 to the left.
    const Point corner = at - Point{picture->width(), picture->height()} * (style.scale / 2);
    _marks->addTexture(picture, {style.scale, 0, 0, style.scale, corner.x, corner.y}, style.color, style.alpha);
}
