/*
 * Rebuilds the current system's stations and jump gate whenever `SYSTEM_CHANGED` arrives, and
 * turns the stations on each pass. `SetSystemName` must come before that event, because the name
 * selects the catalogue entries, the player's own station and the gate pair. What is built is held
 * both in this class's members and in the base manager's objects, so removal has to clear both.
 * The player's station also writes its place back to the save.
 */
#include "world/stations/StationsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/display/Filters.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/MathE.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/save/Save.h"
#include "world/Universe.h"

namespace {

constexpr double kStationScale = 0.8;
constexpr double kTurnRate = 0.03;  // radians per second
// Light seconds from the system's centre.
constexpr double kLoneStationDistance = 100;
constexpr double kGateDistance = 300;

// `planetID` must be a valid index into `objects`. The shift uses the station's width, so its
// scale must be set first, as `MakeStation` does.
void StandAt(StationBase& station, const SystemObjects& objects, int planetID) {
    station.planetID = planetID;
    station.setPosition(objects[planetID]->x_real + station.width() / 2, objects[planetID]->y_real);
}

/// Somewhere else on every visit.
void StandAlone(StationBase& station) {
    const double playTime = Game::PlayTime();
    station.planetID = 0;
    // The draw spans two whole periods of the remainder, so the doubled result covers the circle
    // evenly. A draw of 10 leaves about 0.575 and gives an angle of 1.15 radians.
    station.MoveAlong(2 * std::fmod(Rndm::float_(playTime - kTwoPi, playTime), kPi),
                      kLoneStationDistance * screen::systemScale);
}

}  // namespace

StationsManager::StationsManager(Render& render) : VisualManager(render) {
    _instance = this;
    systemChanged = bus.on(Events::SYSTEM_CHANGED, [this](const SystemObjects& objects) {
        // Stations come first, because placing them begins with `Destroy`, which would also remove
        // a gate made earlier.
        PlaceStations(objects);
        MakeGates();
        initialized = true;
    });
}

StationsManager::~StationsManager() {
    // A newer manager may already have taken the pointer, and it must not be cleared then.
    if (_instance == this) _instance = nullptr;
}

void StationsManager::PlaceStations(const SystemObjects& objects) {
    Destroy();
    for (const StationDBItem* listed : DBs::GetStations(systemName)) {
        // An entry whose object is not in this system's list is skipped before `MakeStation`, so
        // station indices have no gaps.
        if (listed->planetID < 0 || listed->planetID >= std::ssize(objects)) continue;
        const Ref<StationOrbital> station = MakeStation(listed->type, listed->Name);
        StandAt(*station, objects, listed->planetID);
        AddObject(station);
    }
    if (systemName == Game::save->_ownStation._systemName) PlaceOwnStation(objects);
    // Sent once after all stations are placed, the player's own included, and also when the list
    // is empty.
    bus.emit(Events::STATIONS_CHANGED, stations);
}

void StationsManager::PlaceOwnStation(const SystemObjects& objects) {
    OwnStationData& own = Game::save->_ownStation;
    const Ref<StationOrbital> station =
        MakeStation(StationType::OfOwnStation(toInt(own._stationType)), own._stationName);
    // Takes the first object that is not a star. A system of stars alone has no host, and the
    // station then stands by itself.
    const auto host =
        std::ranges::find_if(objects, [](const Ref<PlanetConfig>& object) { return !object->type->IsStar(); });
    if (host != objects.end()) {
        StandAt(*station, objects, static_cast<int>(host - objects.begin()));
    } else {
        StandAlone(*station);
    }
    AddObject(station);

    // Read only after placement. The distance is measured from the system's centre at (0, 0).
    own._stationPosX = station->x;
    own._stationPosY = station->y;
    own._distanceFromStar = toUint(std::sqrt(station->SquaredDistanceTo(0, 0)));
    if (!own.MsgStateGet(OwnStationData::msg_isFoundNew)) {
        // The mark goes into the save before the dialog is sent, so later visits do not repeat the
        // message.
        own.MsgStateSet(OwnStationData::msg_isFoundNew);
        bus.emit(Events::SHOW_DIALOG, {DialogText{text("OwnStationMsg1"), CharacterType::Assistant, 20}});
    }
}

Ref<StationOrbital> StationsManager::MakeStation(const StationType* type, const std::string& name) {
    auto station = makeRef<StationOrbital>(type);
    station->setScale(kStationScale);
    station->depth = Universe::depthStations;
    station->Name = name;
    // The size before the insertion is the new station's index: the first gets 0. Inserting first
    // would break the match between `stationID` and index.
    station->stationID = static_cast<int>(stations.size());
    stations.push_back(station);
    return station;
}

void StationsManager::MakeGates() {
    const std::vector<GatesInfo>& pairs = Game::save->_extra2.GatesData;
    const auto pair = std::ranges::find_if(
        pairs, [this](const GatesInfo& ends) { return ends.station1 == systemName || ends.station2 == systemName; });
    // No pair names this system, so `gate` stays null, as `Destroy` left it.
    if (pair == pairs.end()) return;
    // This system may be either end of the pair, and `first` tells which repair flag is its own.
    const bool first = pair->station1 == systemName;
    const RealStar* here = DBs::GetSystem(systemName);
    const RealStar* there = DBs::GetSystem(first ? pair->station2 : pair->station1);
    if (!here || !there) return;

    gate = makeRef<Gates>(systemName);
    gate->SetState(first ? pair->repaired1 : pair->repaired2, first ? pair->repaired2 : pair->repaired1, there->Name);
    // The galaxy's y points up and the screen's down.
    const double towardPartner = -MathE::CalcAngle(here->x, there->x, here->y, there->y);
    // A ship flies along its rotation minus a quarter turn, so this lines the gate's axis up with
    // the partner. With a direction of 0, both gate and ship stand at 90 degrees and the ship
    // flies towards positive x.
    gate->setRotation(towardPartner + kPi / 2);
    gate->MoveAlong(towardPartner, kGateDistance * screen::systemScale);
    AddObject(gate);
}

void StationsManager::Update(double dt) {
    // The gate may rebuild the whole system from inside this pass.
    VisualManager::Update(dt);
    // Worked out afresh on each pass, after any rebuild, so it describes the stations that exist
    // now. One visible station is enough.
    StationClose = false;
    for (const Ref<StationBase>& station : stations) {
        station->rotate(kTurnRate * dt);
        if (station->visible) StationClose = true;
    }
}

void StationsManager::RemoveStations() {
    for (const Ref<StationBase>& station : stations) {
        station->setFilter(nullptr);
        RemoveObject(*station);
    }
    // Cleared only after the loop, which still needs the references to take the stations out of
    // the base manager.
    stations.clear();
}

// Also runs at the start of every rebuild, so it leaves the `SYSTEM_CHANGED` subscription in
// place.
void StationsManager::Destroy() {
    RemoveStations();
    gate = nullptr;
    VisualManager::Destroy();
}
