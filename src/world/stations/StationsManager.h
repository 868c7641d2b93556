// The stations and the jump gate of the current system, placed anew on every `SYSTEM_CHANGED`.
// The world owns the one instance.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "rules/galaxy/PlanetConfig.h"
#include "world/VisualManager.h"
#include "world/stations/Gates.h"
#include "world/stations/StationOrbital.h"

class StationsManager : public VisualManager {
public:
    inline static StationsManager* _instance = nullptr;
    /// The first system's stations have been placed.
    inline static bool initialized = false;
    /// A station is in view, where pirates hold back.
    inline static bool StationClose = false;

    explicit StationsManager(Render& render);
    ~StationsManager() override;

    /// Names the system that is about to be built.
    void SetSystemName(const std::string& name) { systemName = name; }
    void Update(double dt) override;
    /// Removes every station and the gate.
    void Destroy() override;

    /// Leaves the gate.
    void RemoveStations();

    /// Catalogue stations in catalogue order, then the player's own; a station's index is its `stationID`.
    std::vector<Ref<StationBase>> stations;
    Ref<Gates> gate;
    std::string systemName;

private:
    void PlaceStations(const SystemObjects& objects);
    void PlaceOwnStation(const SystemObjects& objects);
    /// Lists a new station, which the caller places and adds.
    Ref<StationOrbital> MakeStation(const StationType* type, const std::string& name);
    void MakeGates();

    Subscription systemChanged;
};
