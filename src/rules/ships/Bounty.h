// What the player earns for a kill: vouchers, which go into the save and are announced on the HUD.
#pragma once

#include <string>

struct ShipLevel;
struct ShipType;

namespace Bounty {

/// The price on a pirate's head. Rarer ships pay more, and so do greener pilots. Takes one unseeded draw.
int OnPirate(const ShipType& model, const ShipLevel& level);

/// A pirate whose record the player has scanned is often wanted in a second system too.
void PayForPirate(const std::string& name, const ShipType& model, const ShipLevel& level, bool scanned);

void PayForSwarmMother();

}  // namespace Bounty
