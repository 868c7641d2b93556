/*
 * Rebuilds the picture from nothing on each Draw, in three layers from the bottom up: halos, orbit
 * lines and belts in one mesh, then icons. All positions pass through the projection, which is
 * held by reference, so its owner must outlive the chart, fit it before Draw and call Draw again
 * when the zoom changes. Panning needs no new drawing, because the parent plane moves as a whole.
 */
#include "ui/maps/system/SystemChart.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/display/MeshBatch.h"
#include "rules/common/Main.h"
#include "rules/maps/SystemProjection.h"
#include "ui/maps/MapParts.h"
#include "ui/maps/system/SystemMapChoice.h"
#include "world/encounters/EventManager.h"
#include "world/stations/EventPoint.h"
#include "world/stations/StationsManager.h"

using namespace engine;

namespace {

const char* BodyPicture(const PlanetConfig& body) {
    // Tested first, so an undiscovered star gets the unknown picture as well.
    if (!body.discovered) return "unknowPlanet";
    if (body.type->IsStar()) return "systemMapStar";
    return body.rings > 0 ? "systemMapPlanetWithRings" : "systemMapPlanet";
}

Color EncounterTint(const StarSystemEventType* kind) {
    using Kind = StarSystemEventType;
    for (const Kind* task :
         {Kind::PirateMission, Kind::AlienBugsSpawn, Kind::NPCKillContract, Kind::Intimidate, Kind::Caravan}) {
        if (kind == task) return 0x5ACBED;
    }
    return kind == Kind::Arena ? 0xA083F7 : 0xFFCB3B;
}

}  // namespace

SystemChart::SystemChart(const SystemProjection& projection)
    : view(projection), starHalos(add<Container>()), orbits(add<MeshBatch>()), icons(add<Container>()) {
    starHalos->blend = orbits->blend = Blend::Add;
}

SystemChart::~SystemChart() = default;

void SystemChart::Draw(const SystemObjects& objects) {
    starHalos->disposeChildren();
    orbits->clear();
    icons->disposeChildren();

    const bool showUnknown = SeesUnknownBodies();
    // Holds the height of the body icon drawn last, which DrawStations uses for all stations below
    // a body. It stays 0 when no body is drawn.
    double bodyIconHeight = 0;
    for (const Ref<PlanetConfig>& object : objects) {
        if (!object->type->IsBelt()) {
            if (object->discovered || showUnknown) bodyIconHeight = DrawBody(*object);
        } else if (object->centerObject) {
            // A belt has no icon, only a ring around its centre, and is drawn whether discovered
            // or not. A negative width becomes 1: an orbit from 100 to 80 gives a ring from 100 to
            // 101, each plus the offset. A width of 0 still shows, thanks to the line width in
            // DrawRing.
            const double from = object->orbitFrom + screen::systemOffset;
            const double width = object->orbitTo - object->orbitFrom;
            DrawRing(*object->centerObject, from, from + (width < 0 ? 1 : width));
        }
    }
    DrawStations(objects, bodyIconHeight);
    if (const Gates* gate = StationsManager::_instance->gate)
        AddIcon("iconGates", InLightSeconds(gate->position()), maps::iconsScale);
    DrawEncounters();
}

double SystemChart::DrawBody(const PlanetConfig& body) {
    // Beyond this zoom the icons grow with the map.
    constexpr double kBodyScale = 0.15, kGrowFromZoom = 64;
    // Up to zoom 64 the scale stays at 0.15; at zoom 128 it is 0.15 * 2 = 0.3.
    const auto icon =
        AddIcon(BodyPicture(body), {body.x, body.y}, kBodyScale * std::max(1.0, view.zoom() / kGrowFromZoom));
    if (body.type->IsStar()) {
        icon->setColor(body.type->color);
        if (body.discovered) icon->blend = Blend::Add;
    } else if (body.discovered) {
        icon->setAlpha(0.5);
    }
    if (const PlanetConfig* star = body.centerObject) {
        // Equal radii make the ring a bare line, and taking the present distance as the radius
        // makes it run through the body.
        const double radius = distance({body.x, body.y}, {star->x, star->y});
        DrawRing(*star, radius, radius);
    }
    constexpr int kGroupsWithHalo = 6;
    // Only the first body of a group gets a halo, and only in groups numbered below 6.
    if (body.indexInGroup == 0 && body.group < kGroupsWithHalo) DrawHalo(body);
    return icon->height();
}

void SystemChart::DrawHalo(const PlanetConfig& star) {
    const auto halo = maps::Symbol("starHalo", 0.78);
    // Flattened like the projection, so that the halo has the same shape as the orbits around it.
    halo->scaleY *= SystemProjection::yScale;
    halo->setColor(star.type->color);
    halo->setAlpha(view.scale());
    maps::PutAt(*halo, view.Project({star.x, star.y}));
    starHalos->addChild(halo);
}

void SystemChart::DrawRing(const PlanetConfig& center, double from, double to) {
    constexpr int kSteps = 180;
    // The squeeze would halve a thin line at the top and the bottom, so its width is added afterwards.
    constexpr double kLineWidth = 1, kRingAlpha = 0.1;
    std::array<Point, kSteps + 1> inner, outer;
    // Steps of two degrees. The last point repeats the first, which closes the ribbon.
    for (int step = 0; step <= kSteps; ++step) {
        const Point direction = Polar(kTwoPi * step / kSteps, 1);
        inner[step] = view.Project(Point{center.x, center.y} + direction * from);
        // The radius is projected, but the line width is added in map units after it, so it does
        // not change with the zoom.
        outer[step] = view.Project(Point{center.x, center.y} + direction * to) + direction * kLineWidth;
    }
    orbits->addRibbon(inner, outer, kWhite, std::array{kRingAlpha});
}

void SystemChart::DrawStations(const SystemObjects& objects, double bodyIconHeight) {
    for (const Ref<StationBase>& station : StationsManager::_instance->stations) {
        // Only an ID from 1 to the last index names a body. With five objects, 1 to 4 do, while 0
        // or 5 leave the station at its own position.
        if (station->planetID <= 0 || station->planetID >= std::ssize(objects)) {
            AddIcon("iconStation", InLightSeconds(station->position()), maps::iconsScale);
            continue;
        }
        const PlanetConfig& body = *objects[station->planetID];
        const auto icon = AddIcon("iconStation", {body.x, body.y}, maps::iconsScale);
        // Moves the station below its body: heights of 30 and 12 give 15 + 4 + 1 = 20 units. On a
        // belt there is no icon to avoid.
        if (!body.type->IsBelt()) icon->y += bodyIconHeight / 2 + icon->height() / 3 + 1;
    }
}

void SystemChart::DrawEncounters() {
    for (const Ref<StarSystemEvent>& event : EventManager::events) {
        if (event->ended) continue;
        // The origin of an event point is already in light seconds, unlike the positions of
        // stations and the gate.
        AddIcon("systemEventIcon", event->point->origin(), maps::iconsScale)->setColor(EncounterTint(event->type));
    }
}

Ref<Image> SystemChart::AddIcon(std::string_view picture, Point lightSeconds, double scale) {
    auto icon = maps::Symbol(picture, scale);
    maps::PutAt(*icon, view.Project(lightSeconds));
    icons->addChild(icon);
    return icon;
}
