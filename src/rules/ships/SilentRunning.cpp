/*
 * Holds the heat rate and the shield rule of silent running without any state, so applying them is
 * up to the caller.
 */
#include "rules/ships/SilentRunning.h"

namespace SilentRunning {

namespace {

constexpr double kHeatPerTick = 2;

}  // namespace

double HeatPerTick() {
    return kHeatPerTick;
}

bool DropsShield(bool goingSilent, bool hasShieldGenerator) {
    return goingSilent && hasShieldGenerator;
}

}  // namespace SilentRunning
