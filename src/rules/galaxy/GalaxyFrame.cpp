/*
 * Measures how far a map cell lies from Sol and from the Void, by Pythagoras in pixels and then a
 * fixed scale.
 */
#include "rules/galaxy/GalaxyFrame.h"

#include <cmath>

#include "rules/common/globalSettings.h"

namespace {

double YearsAcross(double pixelsX, double pixelsY) {
    return std::sqrt(pixelsX * pixelsX + pixelsY * pixelsY) * GalaxyFrame::yearsInPixel;
}

}  // namespace

double GalaxyFrame::CellDistanceFromSol(int cellX, int cellY) {
    // The Void's cell, 52 pixels left of Sol and 91 below, comes out at 104.8 pixels or about
    // 4,584 light years.
    return YearsAcross(cellX - startX, cellY - startY);
}

bool GalaxyFrame::IsDeepSpace(int cellX, int cellY) {
    return CellDistanceFromSol(cellX, cellY) > globalSettings::distFromSolToDiscover &&
           YearsAcross(cellX - voidX, cellY - voidY) > globalSettings::distFromVoidToDiscover;
}
