// Paints a body's surface and clouds from seeded noise and its palettes, as strips for a `Globe`. It takes no draws
// from `Rndm`, and the same body always gives the same pixels.
#pragma once

#include <cstdint>

#include "engine/display/PixelBuffer.h"
#include "rules/galaxy/PlanetBody.h"

namespace BodyPainter {

/// The height of a body's strips, which are three times as wide.
int RowsOf(const BodyLook& look);

engine::PixelBuffer Surface(const PlanetBody& body);
engine::PixelBuffer Clouds(const PlanetBody& body);

/// A surface colour as seen through an atmosphere of that tint; a transparent tint darkens it by half.
uint32_t GetResultColor(uint32_t color, uint32_t tint, double tintWeight);

}  // namespace BodyPainter
