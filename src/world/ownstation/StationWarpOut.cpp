/*
 * Plays a timed sequence: Begin takes hold of the station and zeroes a clock, and Update advances
 * the clock and sets off each effect as its moment passes. Holding stationlink is what marks the
 * sequence as running. Finish lets go of it and removes the stations before the trade routes are
 * checked.
 */
#include "world/ownstation/StationWarpOut.h"

#include "rules/ownstation/TradeRoutes.h"
#include "world/particles/ParticalsManager.h"
#include "world/sound/Sounds.h"
#include "world/stations/StationBase.h"
#include "world/stations/StationsManager.h"

namespace {

// Seconds from the order.
constexpr double kDriveSoundAt = 12.3;
constexpr double kShrinkFrom = 14.5;
constexpr double kFlashAt = 14.7;
constexpr double kGoneAt = 15;

}  // namespace

void StationWarpOut::Begin() {
    const auto& stations = StationsManager::_instance->stations;
    if (stations.size() != 1) return Finish();

    stationlink = stations.front();
    warpStationTimer = 0;
    stationScaleBase = stationlink->scale();
    Particles().AddSpaceStationWarpPrepare(stationlink);
    Sounds().playOrContinue_effect_with_distance(stationlink->x, stationlink->y, EffectsSound::repairModule);
}

void StationWarpOut::Update(double dt) {
    if (!stationlink) return;
    const double before = std::exchange(warpStationTimer, warpStationTimer + dt);
    // True in one frame only, however uneven dt is: a step from 14.6 to 14.8 crosses 14.7, and the
    // next one starts past it.
    const auto reaches = [&](double moment) { return before < moment && warpStationTimer >= moment; };

    // Linear from full size at 14.5: at 14.75 the factor is 0.25 / 0.5 = 0.5. The time before the
    // step stays below 15, so the scale never reaches zero or turns negative.
    if (before > kShrinkFrom) stationlink->setScale(stationScaleBase * (kGoneAt - before) / (kGoneAt - kShrinkFrom));
    if (reaches(kDriveSoundAt)) PlaySoundAt(*stationlink, EffectsSound::warpIn);
    if (reaches(kFlashAt)) {
        Particles().AddWarpEffect(*stationlink);
        Sounds().stop_effect(EffectsSound::repairModule);
    }
    if (reaches(kGoneAt)) Finish();
}

void StationWarpOut::Cancel() {
    if (stationlink) Sounds().stop_effect(EffectsSound::repairModule);
    stationlink = nullptr;
}

void StationWarpOut::Finish() {
    stationlink = nullptr;
    StationsManager::_instance->RemoveStations();
    TradeRoutes::CheckTradeRoutes();
}
