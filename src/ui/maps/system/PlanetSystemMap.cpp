/*
 * Stacks the backdrop, two movable planes, a fixed crosshair, the info box and the buttons, and
 * turns gestures, bus events and frames into changes of one shared projection. A drag shifts only
 * the planes; its release adds it to the view's pan and looks for a selection. Zooming, opening
 * and discoveries go through Redraw, which fits the projection first and then places what depends
 * on it. Places are kept in light seconds so that they can be projected again after each change.
 * Between redraws, ship markers move on timers in Update, which needs the player's sensors to be
 * on.
 */
#include "ui/maps/system/PlanetSystemMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Interval.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/modules/Modules.h"
#include "ui/hud/CanvasButton.h"
#include "ui/maps/MapParts.h"
#include "ui/maps/system/SystemChart.h"
#include "ui/maps/system/SystemMapWidgets.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

using namespace engine;

namespace {

constexpr const char *kCloseAction = "ExitSystemMap", *kSelectAction = "SystemMapSelect";

Ref<Image> BackgroundStar(Point area) {
    constexpr std::array<Color, 4> kPalette{0xFF3366, 0xFFC433, 0x33CCFF, 0xD7F5FF};
    auto star = maps::Symbol("systemMapStar");
    star->x = area.x * Rndm::float_(0, 1);
    star->y = area.y * Rndm::float_(0, 1);
    const double brightest = Rndm::float_(0.025, 0.05);
    // The two random factors multiply to a scale between 0.00075 (0.025 * 0.03) and 0.04 (0.05 *
    // 0.8).
    star->setScale(brightest * Rndm::float_(0.03, 0.8));
    star->setColor(Rndm::pick(kPalette));
    star->blend = Blend::Add;
    return star;
}

}  // namespace

PlanetSystemMap::PlanetSystemMap(int width, int height)
    : size{static_cast<double>(width), static_cast<double>(height)} {
    _instance = this;
    AddBackdrop();
    planes[0] = add<Container>();
    chart = planes[0]->add<SystemChart>(view);

    const auto crosshair = maps::Symbol("systemMapCenterPointer", 0.2);
    crosshair->setAlpha(0.5);
    maps::PutAt(*crosshair, size * 0.5);
    addChild(crosshair);

    planes[1] = add<Container>();
    planes[1]->addChild(playerIcon = maps::Symbol("iconPlayer", maps::iconsScale));
    selection = planes[1]->add<SquareSelection>();
    // Gestures are watched on the backdrop alone, so what lies above it on the planes must let
    // touches through.
    for (const Ref<Container>& plane : planes) plane->touchable = false;

    infoBox = add<systemMapInfo>(size.x);
    infoBox->y = size.y - infoBox->hhh;
    AddButtons();
    // Listen needs the backdrop, and Reset writes to the selection and the info box, so both wait
    // until these exist.
    Listen();
    Reset();
}

PlanetSystemMap::~PlanetSystemMap() = default;

void PlanetSystemMap::AddBackdrop() {
    constexpr int kBackgroundStars = 60;
    const auto addGlow = [this] {
        auto glow = add<Image>(Game::VECTOR_SYSTEM_MAP->texture("starMapBGBlur"));
        glow->setSize(size.x, size.y);
        return glow;
    };
    backdrop = addGlow();
    for (int star = 0; star < kBackgroundStars; ++star) addChild(BackgroundStar(size));
    const auto vignette = addGlow();
    vignette->blend = Blend::Multiply;
    // This glow covers the whole screen above the backdrop and would otherwise take its touches.
    vignette->touchable = false;
}

void PlanetSystemMap::AddButtons() {
    constexpr double kMargin = 5;
    const auto close = add<CanvasButton>(kCloseAction, 20, "icon_map", 0.4, toUpperCase(text("MenuClose")));
    const auto select = add<CanvasButton>(kSelectAction, 20, "icon_route", 0.4, text("BTN_SetDestination"));
    // One inset, from the width of the close button, serves both buttons and both axes: a width of
    // 60 gives 5 + 30 = 35.
    const double inset = kMargin + close->width() / 2;
    close->setPosition(inset + Main::SHIFT_LEFT, inset + Main::SHIFT_TOP);
    select->setPosition(size.x - inset - Main::SHIFT_RIGHT, close->y);
    close->setAlpha(1);
    select->setAlpha(1);
}

void PlanetSystemMap::Listen() {
    gestures.Watch(*backdrop);
    gestures.dragged.connect([this] { OnDragged(); });
    gestures.released.connect([this](Point drag) {
        // FindSelection measures from the view, which does not know of the drag until it is added
        // here.
        view.pan = view.pan + drag;
        FindSelection();
    });
    gestures.pinched.connect([this](double ratio) {
        // SetZoom redraws, and so pans, only when the view accepts the new zoom. Panning first
        // keeps the planes under the fingers when it does not.
        Pan();
        SetZoom(zoom() * ratio);
    });
    onFrame([this](double dt) {
        if (visible) Update(dt);
    });
    keep(bus.on(Events::SHIP_POSITION, [this](Point position) {
        // Kept even while the map is hidden, so that Redraw can place the icon without waiting for
        // the next position event.
        playerPlace = InLightSeconds(position);
        maps::PutAt(*playerIcon, view.Project(playerPlace));
    }));
    keep(bus.on(Events::SYSTEM_OBJECT_DISCOVERED, [this] { Redraw(); }));
    keep(bus.on(Events::BUTTON_END_TOUCH, [this](const std::string& action) {
        // Closing only hides the map; the view and the selection survive until Reset.
        if (action == kCloseAction) visible = false;
        if (action == kSelectAction) SetDestination();
    }));
}

void PlanetSystemMap::Open() {
    // Must precede Redraw, which returns at once on a hidden map.
    visible = true;
    // The markers have stood still while the map was hidden; the first frame catches up.
    sinceMarkersMoved = sinceShipsSought = 1;
    Redraw();
}

void PlanetSystemMap::Reset() {
    visible = false;
    view = {};
    selectedPlace.reset();
    selection->visible = false;
    infoBox->PlanetNameText->setText("-");
    infoBox->PlanetInfo->setText("-");
}

void PlanetSystemMap::SetZoom(double newZoom) {
    if (view.SetZoom(newZoom)) Redraw();
}

void PlanetSystemMap::Redraw() {
    if (!visible) return;
    const SystemObjects& objects = Universe::getInstance()->planetManager->systemObjects;
    // Everything below projects through the view, so the fit comes first. Half the shorter side is
    // the radius that has to hold the system.
    view.Fit(objects, std::min(size.x, size.y) / 2);
    if (const PlanetConfig& star = *objects.at(0); star.discovered || SeesUnknownBodies())
        backdrop->setColor(star.type->color);
    chart->Draw(objects);
    maps::PutAt(*playerIcon, view.Project(playerPlace));
    if (selectedPlace) maps::PutAt(*selection, view.Project(*selectedPlace));
    MoveMarkers();
    Pan();
    FindSelection();
}

void PlanetSystemMap::Pan() {
    // Both planes get the same position, so their contents stay aligned. On an 800 by 600 screen,
    // a pan of (30, -10) and a running drag of (5, 0) put them at (435, 290).
    for (const Ref<Container>& plane : planes) maps::PutAt(*plane, size * 0.5 + view.pan + gestures.dragOffset());
}

void PlanetSystemMap::OnDragged() {
    Pan();
    const Point center = view.CenterAt(view.pan + gestures.dragOffset());
    infoBox->CoordsText->setText(fmt::format("X: {} ls   Y: {} ls", toInt(center.x), toInt(center.y)));
}

std::optional<SystemMapChoice> PlanetSystemMap::FindSelection() {
    std::optional<SystemMapChoice> choice = SystemMapChoice::Find(view);
    if (!choice) return std::nullopt;
    // The exchange stores the new place and yields the old one, so the animation starts only when
    // the selection has moved, or is the first since Reset. Redrawing around the same object does
    // not replay it.
    if (std::exchange(selectedPlace, choice->place) != choice->place) selection->Animate();
    selection->visible = true;
    maps::PutAt(*selection, view.Project(choice->place));
    infoBox->PlanetNameText->setText(choice->nameLine);
    infoBox->PlanetInfo->setText(choice->infoLine);
    infoBox->PlanetInfo->setColor(choice->infoColor);
    return choice;
}

void PlanetSystemMap::SetDestination() {
    // Searches again instead of using the stored place, which has no object attached and may be
    // left from an earlier search. With nothing to choose, the map stays open.
    const std::optional<SystemMapChoice> choice = FindSelection();
    if (!choice) return;
    GameObject& target = *choice->destination;
    bus.emit(Events::SET_ARROW_TO_OBJECT, ArrowTarget{target.x, target.y, &target, target.Name});
    if (choice->hasStation) SendAction(ButtonNames::BUTTON_ACTION_SELECT_PLANET_WITH_STATION);
    visible = false;
}

void PlanetSystemMap::Update(double dt) {
    // The selection animates over a quarter of a second. Open sets both timers to 1, which is no
    // less than either period, so ships are sought and moved without a wait.
    constexpr double kSquareSeconds = 0.25, kMarkerPeriod = 0.1, kSearchPeriod = 1;
    selection->Update(dt / kSquareSeconds);
    const Ship* player = ShipsManager::player_ship;
    // The selection above animates regardless; without sensors the markers stay where they were
    // last put.
    if (!IsAlive(player) || !player->modules || !player->modules->isSensorsOn()) return;
    if (intervalPassed(sinceShipsSought, dt, kSearchPeriod)) MarkNewShips();
    if (intervalPassed(sinceMarkersMoved, dt, kMarkerPeriod)) MoveMarkers();
}

void PlanetSystemMap::MarkNewShips() {
    // Compares each ship with the targets of the existing markers, so none gets a second one. A
    // ship that is not rendered gets a marker too, but the closing MoveMarkers drops it again, as
    // its target is null.
    for (const Ref<Ship>& ship : Universe::getInstance()->shipsManager->shipsNPC) {
        const auto followsIt = [&](const auto& marker) { return marker->target() == ship.get(); };
        if (std::ranges::none_of(Markers, followsIt)) Markers.push_back(planes[0]->add<PlanetSystemMapMarker>(*ship));
    }
    MoveMarkers();
}

void PlanetSystemMap::MoveMarkers() {
    for (const Ref<PlanetSystemMapMarker>& marker : Markers) {
        if (const Ship* ship = marker->target()) {
            maps::PutAt(*marker, view.Project(InLightSeconds(ship->position())));
        } else {
            // Disposal takes the marker off its plane; the list is thinned out after the loop,
            // since erasing here would invalidate the iteration.
            marker->dispose();
        }
    }
    std::erase_if(Markers, [](const auto& marker) { return marker->disposed(); });
}
