// How well seismic charges surround an asteroid.
#pragma once

#include <vector>

/// The cover in percent (0, 33, 66 or 100) of charges at these angles around one asteroid. Charges less than 72
/// degrees apart count as one; at 100 the asteroid cracks.
int SeismicCoverPercent(std::vector<double> angles);
