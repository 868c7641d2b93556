/*
 * Runs a drilling attempt on one timer, which counts up while drilling and back down to zero
 * afterwards. A new start is ignored until it has run down, so even a broken-off attempt has to be
 * waited out for as long as it lasted. Updates drive both phases and report how an attempt ends;
 * collecting a material is a separate call.
 */
#include "rules/surface/Drill.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Numbers.h"
#include "rules/common/globalSettings.h"
#include "rules/save/ExtraData.h"

namespace {

// 0.083 of a full turn, just under 30 degrees.
constexpr double kSteepestDrilling = kTwoPi * 0.083;

int HeightBand(const Drill::Stance& stance) {
    constexpr double kBandHeight = 10;
    // Heights are compared by band, so a small drift passes unless it crosses into the next band.
    return toInt(stance.height / kBandHeight);
}

}  // namespace

void Drill::Start() {
    if (startMining || startMiningCheckTime > 0) return;
    startMining = true;
    startSampled = false;
}

Drill::Step Drill::Update(double dt, const Stance& stance) {
    if (!startMining) {
        startMiningCheckTime = std::max(startMiningCheckTime - dt, 0.0);
        return {};
    }
    // Tested before time is added, so completion is reported on the update after the one that
    // reaches the limit.
    if (startMiningCheckTime >= kSeconds) {
        startMining = false;
        return {.outcome = Outcome::Completed};
    }
    // True on the first update only. The reference position is taken there, so that update cannot
    // fail as `Moved`, though it can as `Tilted`.
    const bool began = !std::exchange(startSampled, true);
    if (began) {
        startMiningCheckPos = stance.floorPoint;
        startMiningCheckHeight = HeightBand(stance);
    }
    const Outcome outcome = Check(stance);
    startMining = outcome == Outcome::None;
    startMiningCheckTime += dt;
    return {began, outcome};
}

Drill::Outcome Drill::Check(const Stance& stance) const {
    if (stance.floorPoint != startMiningCheckPos || HeightBand(stance) != startMiningCheckHeight) return Outcome::Moved;
    return std::abs(stance.tilt) > kSteepestDrilling ? Outcome::Tilted : Outcome::None;
}

double Drill::Depth() const {
    // The last step can overshoot the limit, so the time is capped to keep the result at 1 or
    // below.
    return std::min(startMiningCheckTime, kSeconds) / kSeconds;
}

Drill::Find Drill::Collect(const std::vector<const CraftMaterial*>& materials, ExtraData& store) {
    const CraftMaterial* material = CraftMaterial::GetRandomCraftMaterial(materials);
    if (!material) return {};
    int& held = store.materials.at(material->_id);
    // The material is still returned when the store is full, which tells that case apart from
    // finding nothing.
    if (held >= globalSettings::materialCountMax) return {material, false};
    ++held;
    return {material, true};
}
