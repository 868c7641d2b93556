/*
 * Finds the object nearest to the crosshair in one pass over the gate, the bodies, the running
 * encounters and the free stations, and words it for the info box. A single running minimum is
 * shared by all four kinds, and each nearer object replaces the choice before it. Stations that
 * belong to a body are not candidates of their own; they are reported through that body. The chart
 * and the map share the two helpers at the end, so that drawing and selecting agree on visibility
 * and units.
 */
#include "ui/maps/system/SystemMapChoice.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/maps/SystemProjection.h"
#include "rules/modules/Modules.h"
#include "world/Universe.h"
#include "world/encounters/EventManager.h"
#include "world/planets/PlanetManager.h"
#include "world/planets/PlanetSputAst.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/EventPoint.h"
#include "world/stations/StationsManager.h"

using namespace engine;

namespace {

constexpr Color kStationInk = 0xFF9A37, kSpecialInk = 0xA083F7, kTaskInk = 0x83D2F7, kEncounterInk = 0xFFE837;
constexpr Color kHabitableInk = 0x9DEA74;

StationBase* StationAt(int bodyIndex) {
    // Yields the first station with this ID, or null when there is none.
    const auto& stations = StationsManager::_instance->stations;
    const auto found = std::ranges::find(stations, bodyIndex, [](const auto& station) { return station->planetID; });
    return found == stations.end() ? nullptr : found->get();
}

std::string StationTag(const StationBase& station) {
    return fmt::format("[{}: {}]", text("SystemObjectsTypeStation"), station.Name);
}

const char* KindKeyOf(const PlanetType* type) {
    // Asked before IsStar, so a black hole keeps its own word even if it also counts as a star.
    if (type == PlanetType::BlackHole) return "SystemObjectsTypeBlackHole";
    return type->IsStar() ? "SystemObjectsTypeStar" : "SystemObjectsTypePlanet";
}

std::optional<SystemMapChoice> ChooseBody(const PlanetConfig& body, int index) {
    constexpr int kHabitableFrom = 273, kHabitableTo = 353;
    // Starts with the words for an unknown body, which a discovered one replaces.
    SystemMapChoice choice{{body.x, body.y}, body.obj, text("UnknownPlanet"), text("UnknownType")};
    if (body.discovered) {
        choice.nameLine = joined({text(KindKeyOf(body.type)), " ", body.shortName, " ", body.fullName});
        choice.infoLine = body.type->Name();
    } else if (!SeesUnknownBodies()) {
        // Find takes this as its result so far, so a hidden body also clears a choice made before
        // it.
        return std::nullopt;
    } else if (body.temperature >= kHabitableFrom && body.temperature <= kHabitableTo) {
        choice.infoLine = joined({choice.infoLine, " ", text("HabitableZoneInfo")});
        choice.infoColor = kHabitableInk;
    }
    // ID 0 marks a station without a body, so looking up index 0 would attach a free station to
    // the first object. The station's colour replaces the habitable one, while both texts stay in
    // the line.
    if (StationBase* station = index > 0 ? StationAt(index) : nullptr) {
        choice.infoLine = joined({choice.infoLine, " ", StationTag(*station)});
        choice.infoColor = kStationInk;
        choice.hasStation = true;
        // A belt has no single place to fly to, so the station itself becomes the destination.
        if (body.type->IsBelt()) choice.destination = station;
    }
    return choice;
}

SystemMapChoice ChooseEncounter(const StarSystemEvent& event, Point place) {
    SystemMapChoice choice{place, event.point, text("SystemObjectsEvent"),
                           fmt::format("{}{}", asLabel(text("SystemObjectsEventLevel")), event.dangerousLevel),
                           kEncounterInk};
    // Adds words and a colour for one kind of event. Other kinds keep the plain level line and the
    // colour set above.
    const auto mark = [&](const StarSystemEventType* kind, const char* key, Color ink) {
        if (event.type != kind) return;
        choice.infoLine = joined({choice.infoLine, " ", text(key)});
        choice.infoColor = ink;
    };
    mark(StarSystemEventType::PirateStationAttack, "StationAssaultType", kTaskInk);
    mark(StarSystemEventType::PirateMission, "MissionTargetEvent", kTaskInk);
    mark(StarSystemEventType::Arena, "Arena_Event", kSpecialInk);
    return choice;
}

}  // namespace

/// Of equally near objects the first wins, so the order of the kinds below is their precedence.
std::optional<SystemMapChoice> SystemMapChoice::Find(const SystemProjection& view) {
    std::optional<SystemMapChoice> choice;
    int nearest = std::numeric_limits<int>::max();
    // Lowers the minimum as it answers, so it may only be asked about objects that can be
    // selected. With a minimum of 40, a distance of 25 is nearer and becomes the minimum; a second
    // 25 is not. Distances are whole numbers, so ties do occur.
    const auto isNearer = [&](Point place) {
        const int before = std::exchange(nearest, std::min(nearest, view.DistanceTo(place)));
        return nearest < before;
    };

    if (Gates* gate = StationsManager::_instance->gate) {
        const Point place = InLightSeconds(gate->position());
        if (isNearer(place))
            choice = {place, gate, text("GateOnMap"), asLabel(text("GatesDestination")) + gate->destination,
                      kSpecialInk};
    }
    const SystemObjects& bodies = Universe::getInstance()->planetManager->systemObjects;
    for (int index = 0; index < std::ssize(bodies); ++index) {
        const PlanetConfig& body = *bodies[index];
        // A belt can be selected only through a station on it.
        if (body.type->IsBelt() && !StationAt(index)) continue;
        // An undiscovered body that may not be shown sets the minimum but leaves no choice. After
        // a gate at 40 and such a body at 25, an encounter at 30 changes nothing, while one at 10
        // is chosen.
        if (isNearer({body.x, body.y})) choice = ChooseBody(body, index);
    }
    for (const Ref<StarSystemEvent>& event : EventManager::events) {
        // The test for an ended event must come before isNearer, or a finished encounter would
        // lower the minimum.
        if (!event->ended && isNearer(event->point->origin())) choice = ChooseEncounter(*event, event->point->origin());
    }
    for (const Ref<StationBase>& station : StationsManager::_instance->stations) {
        const Point place = InLightSeconds(station->position());
        if (station->planetID == 0 && isNearer(place))
            choice = {place, station, "- - -", StationTag(*station), kStationInk, true};
    }
    return choice;
}

bool SeesUnknownBodies() {
    const Ship* ship = ShipsManager::player_ship;
    if (!IsAlive(ship) || !ship->rendered) return false;
    const int slot = ship->modules->GetModulesIndexByCategory(ModuleSubType::SpectrumAnalyzer);
    // A negative index means that there is no such module, and must not reach isOnModule.
    return slot >= 0 && ship->modules->isOnModule(slot);
}

Point InLightSeconds(Point worldUnits) {
    // Both axes are divided alike; flattening the picture is left to the projection.
    return {worldUnits.x / screen::systemScale, worldUnits.y / screen::systemScale};
}
