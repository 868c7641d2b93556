/*
 * Builds the nebulae and landmarks from the tables in `DBs` and sets how each layer looks at a
 * given zoom. Positions are in map pixels under a plane scaled by the zoom, so whatever should
 * keep its size on the screen is divided by the zoom. Nebulae fade as the map zooms out, while
 * landmarks and sector lines fade as it zooms in. `ShowsAt` is the one rule for whether a nebula
 * shows, both for drawing it and for listing its picture.
 */
#include "ui/maps/galaxy/MapScenery.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/TextureAtlas.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "ui/maps/MapParts.h"

using namespace engine;

namespace {

/// A layer that has faded below this is not drawn.
constexpr double kFaintest = 0.1;
/// The nebulae are full at this zoom, and fade as the map zooms out.
constexpr double kNebulaeFullAt = 20;

Ref<Image> PictureOf(const NebulaItem& nebula) {
    // The pictures fade out towards their edges, so they are drawn larger than the nebula.
    constexpr double kOverhang = 1.3;
    const auto atlas = assets().atlas("Stars");
    const Ref<Texture> own = atlas->find(nebula.OwnTextureName());
    auto picture = maps::CenteredImage(own ? own : atlas->texture(nebula.DefaultTextureName()));
    // The tint and the turn are for the shared default picture; a nebula's own picture is used as
    // it is.
    if (!own) {
        picture->setColor(nebula.colors.empty() ? kWhite : nebula.colors.front());
        picture->setRotation(nebula.rotation);
    }
    picture->setPosition(GalaxyMap::yearToPixelX(nebula.x), GalaxyMap::yearToPixelY(nebula.y));
    // Dividing the size by `yearsInPixel` gives map pixels. A nebula 100 map pixels across with a
    // picture 200 wide gets 0.5, and 0.65 with the overhang.
    picture->setScale(nebula.nebulaSizeLy / (picture->width() * GalaxyMap::yearsInPixel) * kOverhang);
    return picture;
}

Ref<Container> MapPoint(const MapMarkerItem& landmark) {
    constexpr unsigned kBrightGround = 300;
    auto mark = makeRef<Container>();
    mark->setPosition(GalaxyMap::yearToPixelX(landmark.x), GalaxyMap::yearToPixelY(landmark.y));
    mark->setAlpha(0.8);
    const bool onBright = GalaxyMap::BrightnessAt(toInt(mark->x), toInt(mark->y)) > kBrightGround;
    const auto icon = maps::Symbol("iconPoliceShip", 0.15);
    const auto label = maps::Caption(landmark.Description, 8, onBright ? 0x222222 : kWhite);
    label->setPosition(icon->width() / 2 + 1, -label->height() / 2);
    mark->addChild(icon);
    mark->addChild(label);
    return mark;
}

}  // namespace

NebulaPictures::NebulaPictures() {
    // `ShowsAt` uses one index for both the children and the table, so each entry must add exactly
    // one child, in order.
    for (const NebulaItem& nebula : DBs::NEBULAs) addChild(PictureOf(nebula));
}

std::vector<const Image*> NebulaPictures::Pictures() const {
    std::vector<const Image*> pictures;
    // The cast holds because the constructor adds nothing but images.
    for (int index = 0; index < numChildren(); ++index) pictures.push_back(&static_cast<const Image&>(*childAt(index)));
    return pictures;
}

bool NebulaPictures::ShowsAt(int index, Point focus, double zoom) const {
    // UI units from the focus, for a nebula of up to that many light years.
    constexpr double kReach = 600, kSmallNebula = 20;
    const DisplayObject& picture = *childAt(index);
    // At zoom 20 a nebula of up to 20 light years shows within 30 map pixels of the focus, and one
    // of 40 within 60.
    const double reach = kReach / zoom * std::max(1.0, DBs::NEBULAs.at(index).nebulaSizeLy / kSmallNebula);
    // The larger of the two distances makes the area around the focus a square, not a circle.
    const double away = std::max(std::abs(picture.x - focus.x), std::abs(picture.y - focus.y));
    // The first test hides the nebulae below zoom 2, where their alpha would be under 0.1.
    return zoom / kNebulaeFullAt >= kFaintest && away <= reach;
}

std::vector<const Image*> NebulaPictures::ShownAt(Point focus, double zoom) const {
    std::vector<const Image*> shown;
    for (int index = 0; index < numChildren(); ++index)
        if (ShowsAt(index, focus, zoom)) shown.push_back(&static_cast<const Image&>(*childAt(index)));
    return shown;
}

void NebulaPictures::Fade(Point focus, double zoom) {
    for (int index = 0; index < numChildren(); ++index) {
        DisplayObject& picture = *childAt(index);
        picture.setAlpha(zoom / kNebulaeFullAt);
        picture.visible = ShowsAt(index, focus, zoom);
    }
}

MapPoints::MapPoints() {
    for (const MapMarkerItem& landmark : DBs::MAP_MARKERS) addChild(MapPoint(landmark));
}

void MapPoints::DrawMapPoints(double zoom) {
    constexpr double kFadeFrom = 20, kGoneAt = 40;
    visible = zoom <= kGoneAt;
    // At zoom 30 the alpha is 0.25, and it reaches 0 at 40, the last zoom at which the layer is
    // visible.
    setAlpha(zoom > kFadeFrom ? 1 - zoom / kGoneAt : 1);
    // Cancels the scale of the plane, so the zoom must not be zero.
    for (const Ref<DisplayObject>& mark : children()) mark->setScale(1 / zoom);
}

void SectorLines::DrawSectors(double zoom) {
    // Gives about 0.29 at zoom 0.5 and falls to 0.1 near zoom 2.8, beyond which the lines are
    // hidden and not rebuilt.
    setAlpha((1 - zoom / 4) / 3);
    visible = alpha() >= kFaintest;
    if (!visible) return;

    constexpr int kSpokes = 12, kRingSteps = 120;
    constexpr double kSpokeLength = 2000, kRingWidth = GalaxyMap::ZoneLen / GalaxyMap::yearsInPixel;
    const auto lineTowards = [this](double angle, double radius) {
        lineTo(GalaxyMap::startX + radius * std::cos(angle), GalaxyMap::startY + radius * std::sin(angle));
    };
    clear();
    lineStyle(1 / zoom, 0xAAAAAA);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        moveTo(GalaxyMap::startX, GalaxyMap::startY);
        lineTowards(spoke * GalaxyMap::ZoneAngle, kSpokeLength);
    }
    // Rings stop before their radius reaches `startY`, so none crosses the map's edge at y = 0.
    for (int ring = 1; ring * kRingWidth < GalaxyMap::startY; ++ring) {
        moveTo(GalaxyMap::startX + ring * kRingWidth, GalaxyMap::startY);
        // Each ring is 120 straight pieces of 3 degrees. It starts at angle 0, and the last step
        // returns there to close it.
        for (int step = 1; step <= kRingSteps; ++step) lineTowards(kTwoPi * step / kRingSteps, ring * kRingWidth);
    }
}
