// A pilot stranded in space, out of fuel or broken down: the state he is found in, and what helping him costs.
#pragma once

namespace DistressAid {

/// The share of his hull that each is found with: out of fuel, whole; broken down, a tenth.
double HullLeftOutOfFuel();
double HullLeftBrokenDown();

/// What the player keeps of his fuel or his repair parts after handing over the `asked` units, down to nothing.
double FuelAfterAid(double fuel, int asked);
int PartsAfterAid(int parts, int asked);

}  // namespace DistressAid
