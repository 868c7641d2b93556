/*
 * Keeps the galaxy map on the screen in step with `GalaxyMap` and with the player's gestures,
 * through one camera that moves and scales two planes of layers. Redraws form a chain: `DrawZoom`
 * sets what depends on the zoom and calls `DrawFocus`, which calls `Pan`, so a drag in progress
 * runs just the last link and a release the last two. Requests arrive as static flags of
 * `GalaxyMap`, which `onEnterFrame` takes and clears. The same rules that decide what is visible
 * also decide which textures are drawn ahead or put away. `Listen` must run after the layers are
 * made, since its handlers use them.
 */
#include "ui/maps/galaxy/GalaxyMapView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/core/Strings.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/maps/JourneyOverlay.h"
#include "ui/maps/MapParts.h"
#include "ui/maps/galaxy/InfoPanel.h"
#include "ui/maps/galaxy/MapGrid.h"
#include "ui/maps/galaxy/MapScenery.h"
#include "ui/maps/galaxy/StarMarkers.h"
#include "world/Universe.h"
#include "world/sound/SoundLite.h"

using namespace engine;

namespace {

/// Zooming in, the galaxy's picture gives way to the star field: from this zoom on it is gone.
constexpr double kPictureGoneAt = 300;

// `DrawZoom` and `NearPictures` share this test, so the picture drawn ahead is the one that will
// show. At exactly 300 the picture's alpha is 0 and it counts as gone.
bool GalaxyShowsAt(double zoom) {
    return zoom < kPictureGoneAt;
}

constexpr Color kInRange = 0x179999, kOutOfRange = 0xE56E6E;
constexpr double kJumpsMargin = 6;
constexpr Color kLeg = 0xFFA800, kBoostedLeg = 0x00D0FF, kJourney = 0xA9F249;

Point PixelOf(const RoutePoint& point) {
    return {point.secXf, point.secYf};
}

/// A pointer whose tip hovers just above its position.
Ref<MeshBatch> MapSelection(Color head, Color tip) {
    constexpr double selectionZoom = 3;
    auto pointer = makeRef<MeshBatch>();
    pointer->addPolygon(std::array<Point, 4>{{{0, 2}, {3, 4}, {6, 2}, {3, 10}}}, tip);
    pointer->addPolygon(std::array<Point, 4>{{{0, 2}, {3, 0}, {6, 2}, {3, 4}}}, head);
    pointer->pivotX = 3;
    // The shapes end at y = 10, so a pivot at 12 leaves a gap of 2, which the scale of 3 turns
    // into 6 units between the tip and the position.
    pointer->pivotY = 12;
    pointer->setScale(selectionZoom);
    pointer->touchable = false;
    return pointer;
}

}  // namespace

// The pointer starts on the selected star, so it does not glide in from elsewhere on the first
// frames. `PointSelected` must already be set.
GalaxyMapView::GalaxyMapView(GalaxyMap& galaxy) : map(galaxy), pointerAt(PixelOf(*galaxy.PointSelected)) {
    _instance = this;
    // A game starts in flight.
    GalaxyMap::visibility = visible = false;
    GalaxyMap::EnsureCharted();
    // Layers lie in the order in which they are added, so these three calls go from the bottom up.
    AddBackdrop();
    AddPlanes();
    AddReadouts();
    Listen();
}

GalaxyMapView::~GalaxyMapView() = default;

Textures GalaxyMapView::PicturesOnOpening() {
    return {assets().atlas("Stars")->texture("staticBG")};
}

void GalaxyMapView::AddBackdrop() {
    const Textures opening = PicturesOnOpening();
    staticBG = add<Image>(opening.front());
    staticBG->setScale(screen::maxSide / staticBG->width());
    // The planes, the grid, the plate, the pointers and the panel above the backdrop are not
    // touchable, so that drags and pinches reach it.
    gestures.Watch(*staticBG);
    assets().drawAhead(opening);
}

void GalaxyMapView::AddPlanes() {
    planes[0] = add<Container>();
    mapBG = planes[0]->add<Image>(assets().atlas("galaxyMapColor")->texture("map"));
    mapBG->setScale(1.11);
    mapBG->setPosition(-88, -188);
    mapBG->smoothing = Smoothing::Trilinear;

    // Added between the planes, so its lines cross over the galaxy's picture but under the
    // nebulae, stars and route.
    grid = add<MapGrid>();

    planes[1] = add<Container>();
    nebulae = planes[1]->add<NebulaPictures>();
    stars = planes[1]->add<StarMarkers>(map);
    GridSectors = planes[1]->add<SectorLines>();
    GridRoute = planes[1]->add<LinesBatch>();
    GridRoute->setAlpha(0.6);
    landmarks = planes[1]->add<MapPoints>();
    for (const Ref<Container>& plane : planes) plane->touchable = false;
}

void GalaxyMapView::AddReadouts() {
    addChild(selection = MapSelection(0xFFBA00, 0xD17509));
    addChild(currPosition = MapSelection(0x16B0FF, 0x1E86BC));
    // The plate keeps the two lines away from the screen's edge, and hides the stars, their badges and the grid's
    // labels as they pass beneath, which would otherwise show through and read as written over the lines.
    jumpsPlate = add<Image>(Game::MAIN_SPRITES->texture("blackPanel"));
    jumpsPlate->setNineSlice(Rect{11, 11, 68, 14}, 0.5);
    jumpsPlate->touchable = false;
    const auto addJumpText = [this](int linesFromBottom) {
        auto line = maps::Caption("", 7, kInRange);
        // With a `ConsoleFontSizePlus` of 0 the two lines start 27 and 18 units above the bottom
        // edge, one line's height apart.
        line->setPosition(Main::SHIFT_LEFT + kJumpsMargin,
                          screen::height - linesFromBottom * (9 + Main::ConsoleFontSizePlus));
        line->setAlpha(0.7);
        addChild(line);
        return line;
    };
    infoText1 = addJumpText(3);
    infoText2 = addJumpText(2);
    infoPanel = add<InfoPanel>();
}

void GalaxyMapView::Listen() {
    onFrame([this](double) { onEnterFrame(); });
    gestures.dragged.connect([this] { Pan(); });
    gestures.released.connect([this](Point drag) { Release(drag); });
    gestures.pinched.connect([this](double ratio) { Pinch(ratio); });

    // The gestures are a member and end with the view. The map and the bus are not the view's, and
    // their handlers capture `this`, so those subscriptions go through `keep`.
    keep(map.starsChanged.on([this] { stars->DrawStars(); }));
    // The panel is rewritten even when `another` is false; just the sound depends on it.
    keep(map.starSelected.on([this](bool another) {
        if (another) maps::PlaySelectionSound();
        infoPanel->Describe(*map.PointSelected);
    }));
    keep(map.movedToPoint.on([this] { StepZoom(MapCamera::maxZoom); }));
    keep(map.routeEdited.on([this] { DrawRoute(); }));
    keep(map.routePointRefused.on([] { Game::SoundManager->play_effect(EffectsSound::error); }));
    keep(bus.on(Events::MARKET_MAP_FILTER_CHANGE, [this] { stars->UpdateBadges(); }));
    keep(bus.on(Events::REDRAW_GALAXYMAP, [this] {
        stars->RedrawStars();
        DrawZoom();
    }));
}

void GalaxyMapView::onEnterFrame() {
    // Taking the flag with `exchange` serves each request once. The limits also bring back a zoom
    // that a pinch carried too far: from 650, a step in gives 600.
    if (std::exchange(GalaxyMap::zoomOut, false)) StepZoom(std::max(camera.zoom / 2, MapCamera::minZoom));
    if (std::exchange(GalaxyMap::zoomIn, false)) StepZoom(std::min(camera.zoom * 2, MapCamera::maxZoom));
    map.ServeRouteRequests();
    // Comes after the zoom requests, because `Toggle` chooses the pictures to draw ahead by the
    // camera's zoom.
    if (std::exchange(GalaxyMap::visibleChange, false)) Toggle();
    MovePointers();
}

void GalaxyMapView::Toggle() {
    constexpr int kEndless = 999999;
    GalaxyMap::visibility = visible = !visible;
    // `visible` already holds its new value here, so the flight view shows exactly when the map
    // does not.
    Universe::getInstance()->visible = !visible;
    if (!visible) {
        Game::SoundManager->stop_effect(EffectsSound::scannerBg);
        return KeepWhatOpeningShows();
    }

    Game::SoundManager->play_effect(EffectsSound::scannerBg, kEndless);
    assets().drawAhead(NearPictures());
    // Missions, standing and the ship's range have moved on while the map was away.
    infoPanel->Describe(*map.PointSelected);
    DrawRoute();
}

std::vector<const Image*> GalaxyMapView::FarPictures() const {
    std::vector<const Image*> pictures = nebulae->Pictures();
    pictures.push_back(mapBG.get());
    return pictures;
}

/// What the map shows now or one step further out, drawn ahead while the player zooms and drags; the rest of the far
/// pictures stay off the card until the player comes near them.
Textures GalaxyMapView::NearPictures() const {
    const Point focus{static_cast<double>(map.xx), static_cast<double>(map.yy)};
    Textures near;
    // At zoom 400 the galaxy's picture does not show, but at 200 it does, so its texture is made
    // ready one step early. A texture that shows at both zooms is listed twice.
    for (const double zoom : {camera.zoom, camera.zoom / 2}) {
        if (GalaxyShowsAt(zoom)) near.push_back(mapBG->texture());
        for (const Image* nebula : nebulae->ShownAt(focus, zoom)) near.push_back(nebula->texture());
    }
    return near;
}

void GalaxyMapView::KeepWhatOpeningShows() {
    Textures shown, hidden;
    // Goes by each picture's own `visible` flag, as the last `DrawZoom` or `DrawFocus` left it.
    // That flag is independent of whether the map as a whole is hidden.
    for (const Image* picture : FarPictures()) (picture->visible ? shown : hidden).push_back(picture->texture());
    // Nebulae may share a picture.
    std::erase_if(hidden, [&](const Ref<Texture>& texture) {
        // Two textures count as one when `gpu()` gives the same object. Without this check,
        // putting away a hidden nebula's picture could take it from a shown one too.
        return std::ranges::any_of(shown, [&](const Ref<Texture>& each) { return &each->gpu() == &texture->gpu(); });
    });
    assets().putAway(hidden);
    assets().drawAhead(shown);
}

void GalaxyMapView::StepZoom(double zoom) {
    camera.zoom = zoom;
    // The sector lines are built anew here and not in `DrawZoom`, so a pinch leaves them as the
    // last step made them.
    GridSectors->DrawSectors(zoom);
    DrawZoom();
}

/// One pinch may carry the zoom past a limit; only going further is refused.
void GalaxyMapView::Pinch(double ratio) {
    // From 590 a ratio of 1.1 is let through to 649; the next ratio above 1 is refused, while one
    // below 1 still works.
    const bool pastLimit = ratio > 1 ? camera.zoom > MapCamera::maxZoom : camera.zoom < MapCamera::minZoom;
    if (!pastLimit) camera.zoom *= ratio;
    DrawZoom();
}

void GalaxyMapView::Release(Point drag) {
    // A drag is in UI units, so at zoom 400 a drag of 800 to the right moves the focus 2 map
    // pixels to the left. `Pan` subtracts `dragOffset()` as well, so that must be back at zero by
    // now, or the drag would count twice.
    map.FocusOn(map.xx_float - drag.x / camera.zoom, map.yy_float - drag.y / camera.zoom);
    DrawFocus();
}

void GalaxyMapView::Pan() {
    // The map's focus stays as it is during a drag; the offset is applied to the camera alone
    // until `Release` hands it to the map.
    const Point wanted = Point{map.xx_float, map.yy_float} - gestures.dragOffset() * (1 / camera.zoom);
    camera.center = {std::clamp<double>(wanted.x, 0, GalaxyMap::mapSize),
                     std::clamp<double>(wanted.y, 0, GalaxyMap::mapSize)};
    for (const Ref<Container>& plane : planes) {
        // A plane's origin is map pixel (0, 0). With the centre at (10, 10), zoom 2 and a screen
        // of 800 by 600 it goes to (380, 280), which brings pixel (10, 10) to the middle, (400,
        // 300).
        maps::PutAt(*plane, camera.ToScreen({}));
        plane->setScale(camera.zoom);
    }
    grid->DrawGrid(camera, GalaxyMap::BrightnessAt(map.xx, map.yy));
}

void GalaxyMapView::DrawFocus() {
    constexpr double kIdlePointerAlpha = 0.2;
    Pan();
    nebulae->Fade({static_cast<double>(map.xx), static_cast<double>(map.yy)}, camera.zoom);
    stars->SetStarsAlphas(camera.zoom);
    stars->ShowStarLabels(camera.zoom);
    selection->setAlpha(map.starsInView.empty() ? kIdlePointerAlpha : 1);
    UpdateJumpsInfo();
    // The focus can move while the map is hidden, and then the set of pictures kept for the next
    // opening changes with it.
    if (visible) {
        assets().drawAhead(NearPictures());
    } else {
        KeepWhatOpeningShows();
    }
}

void GalaxyMapView::DrawZoom() {
    constexpr double kStarFieldFullAt = 480;
    // Falls evenly with the zoom: 0.5 at 150 and 0 at 300. Beyond that it is negative, and the
    // next line hides the picture.
    mapBG->setAlpha((kPictureGoneAt - camera.zoom) / kPictureGoneAt);
    mapBG->visible = GalaxyShowsAt(camera.zoom);
    // Runs from about 0.33 far out to 0.99 at zoom 480, so the star field stays faintly visible
    // behind the galaxy's picture.
    staticBG->setAlpha(camera.zoom / kStarFieldFullAt * 0.66 + 0.33);
    landmarks->DrawMapPoints(camera.zoom);
    DrawFocus();
    DrawRoute();
}

void GalaxyMapView::DrawRoute() {
    GridRoute->clear();
    const std::optional<double> range = map.JumpRange();
    // Without a range the legs cannot be coloured, and the journey is left out as well.
    if (!range) return;
    const auto line = [this](Point from, Point to, double thickness, Color color) {
        // The plane scales its lines by the zoom, so dividing by it keeps the thickness on the
        // screen. This is why each change of zoom has to draw the route again.
        GridRoute->lineStyle(thickness / camera.zoom, color);
        GridRoute->moveTo(from.x, from.y);
        GridRoute->lineTo(to.x, to.y);
    };
    for (size_t leg = 1; leg < map.route.size(); ++leg) {
        const RoutePoint &from = *map.route[leg - 1], &to = *map.route[leg];
        // A leg of exactly the range still counts as within it.
        line(PixelOf(from), PixelOf(to), 2, from.DistanceTo(to) <= *range ? kLeg : kBoostedLeg);
    }
    if (JourneyOverlay::ShowJourney) {
        const std::vector<Point>& journey = JourneyOverlay::Journey;
        for (size_t leg = 1; leg < journey.size(); ++leg) line(journey[leg - 1], journey[leg], 1.4, kJourney);
    }
    UpdateJumpsInfo();
}

/// The length is that of the jump which adding the selected star would append to the route.
void GalaxyMapView::UpdateJumpsInfo() {
    // The route includes its starting star, so three points make two jumps. The signed size lets
    // an empty route give -1, which is raised to 0.
    const auto jumps = std::max<std::ptrdiff_t>(std::ssize(map.route) - 1, 0);
    infoText1->setText(fmt::format("{} [{}]", toUpperCase(text("JumpsCount")), jumps));

    const RoutePoint& from = jumps > 0 ? *map.route.back() : *map.PointCurrent;
    const double pixels = from.DistanceTo(*map.PointSelected);
    // Rounds down to tenths, so 12.37 reads 12.3. The colour below is chosen by the unrounded
    // distance.
    const double lightYears = std::floor(pixels * GalaxyMap::yearsInPixel * 10) / 10;
    infoText2->setText(fmt::format("{} [{} ly]", toUpperCase(text("NextJump")), numberText(lightYears)));
    infoText2->setColor(pixels <= map.ManualReach(from) ? kInRange : kOutOfRange);

    constexpr double kPad = 4;
    // Placed and sized after both texts are set, since their widths change with the words and
    // numbers.
    jumpsPlate->setPosition(Main::SHIFT_LEFT, infoText1->y - kPad);
    jumpsPlate->setSize(std::max(infoText1->width(), infoText2->width()) + 2 * kJumpsMargin,
                        infoText2->y + infoText2->height() - infoText1->y + 2 * kPad);
}

/// The selection pointer halves its way each frame; the panel comes up once it has arrived.
void GalaxyMapView::MovePointers() {
    constexpr double kPanelAboveZoom = 32, kPanelGap = 10;
    const Point target = PixelOf(*map.PointSelected);
    const Point way = target - pointerAt;
    // The distance is measured in UI units, so the pointer settles within one unit of its target
    // at any zoom.
    const bool settled = std::max(std::abs(way.x), std::abs(way.y)) * camera.zoom < 1;
    // Halving alone would not arrive. From 800 units away, ten frames leave 0.78, and the next
    // frame jumps to the target.
    pointerAt = settled ? target : pointerAt + way * 0.5;

    const Point pointer = camera.ToScreen(pointerAt);
    maps::PutAt(*selection, pointer);
    maps::PutAt(*currPosition, camera.ToScreen(PixelOf(*map.PointCurrent)));
    infoPanel->visible = settled && camera.zoom > kPanelAboveZoom;
    // A long list of stations hangs down past the pointer rather than leave the screen.
    const double highestTop = std::min(pointer.y, Main::SHIFT_TOP);
    // With a top margin of 0, a panel 250 high and the pointer at y = 400, the top is at 150 and
    // the panel ends at the pointer. With the pointer at 100 the top stops at 0. A pointer above
    // the margin takes the panel's top with it.
    infoPanel->setPosition(pointer.x + kPanelGap, std::max(pointer.y - infoPanel->height(), highestTop));
}
