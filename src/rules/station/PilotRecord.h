// Figures of the live game's career that are worked out for the pilot to read.
#pragma once

#include <cstdint>
#include <string>

namespace PilotRecord {

/// "1:01:05". The hours have no upper bound.
std::string PlayTime();
std::int64_t UnsoldDataValue();
/// The units in the own station's storage for which a trade route exists.
int UnitsForSale();

/// Sends the scores, and the achievements for famous systems whose data was sold, to the game services.
void Report();

}  // namespace PilotRecord
