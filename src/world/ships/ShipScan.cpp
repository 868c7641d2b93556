/*
 * Decides whether the player's hold can be scanned at all, and shows the running scan's seconds
 * against the limit that its users share.
 */
#include "world/ships/ShipScan.h"

#include <fmt/format.h>

#include "rules/common/WorldState.h"
#include "world/ships/Flight.h"

bool ShipScan::CanScan(const Ship& player) {
    constexpr int kUnscannedStoryStep = 40;
    return !player.silentMode && WorldState::mainStoryID != kUnscannedStoryStep;
}

void ShipScan::ShowProgress(double seconds, const TextColor* color, std::string kind) {
    ShowMessage(fmt::format("{} [{}/{} s]", text("ShipScanDetected"), numberText(seconds), kSeconds), 2, color,
                std::move(kind));
}
