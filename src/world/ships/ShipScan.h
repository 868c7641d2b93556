// What the scans that pirates and police make of the player's hold have in common.
#pragma once

#include <string>

class Ship;
struct TextColor;

namespace ShipScan {

inline constexpr int kSeconds = 4;

/// Silent running hides the hold, and so does the story while it needs the player to get through.
bool CanScan(const Ship& player);

/// The HUD's warning that a scan has been running for `seconds`.
void ShowProgress(double seconds, const TextColor* color, std::string kind);

}  // namespace ShipScan
