#pragma once

struct RealStar;

/// Opens the galaxy map with that star in the middle and selected. The caller closes its own window.
void ShowOnMap(const RealStar& star);
