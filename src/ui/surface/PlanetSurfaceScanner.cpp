/*
 * Draws a strip of flickering cells with a marker and three lines of text, and lights the cells
 * from the data given to SetData(). The constructor fixes the number of cells.
 */
#include "ui/surface/PlanetSurfaceScanner.h"

#include "ui/hud/HudParts.h"
#include "world/Chance.h"
#include "world/surface/GameObjectPhysics.h"

using namespace engine;

PlanetSurfaceScanner::PlanetSurfaceScanner(int cells, Color color) {
    constexpr double kGap = 2, kUpperTextY = -12;
    constexpr int kFontSize = 6;
    touchable = false;
    for (int i = 0; i < cells; ++i) {
        const auto cell = AddLandingPicture(*this, "PlanetScannerPart");
        cell->scaleX = 1.0 / 3;
        cell->scaleY = 1.0 / 2;
        // Uses the cell's width after scaling, so the scale has to be set first.
        cell->x = i * cell->width();
        cell->setColor(color);
        cell->setAlpha(RandomBetween(0, noise));
        images.push_back(cell);
    }
    // Measured while the strip holds just the cells; the marker and the text added later would
    // enlarge the bounds they are placed by.
    const Rect strip = localBounds();

    const auto marker = AddLandingPicture(*this, "planetScannerArrow", 0.3);
    marker->setPosition((strip.width - marker->width()) / 2, -marker->height() - kGap);

    const auto addReadOut = [&](HAlign align, double top) {
        auto line = hud::TextLine(strip.width, hud::ConsoleFormat(kFontSize, color, align));
        line->y = top;
        addChild(line);
        return line;
    };
    text = addReadOut(HAlign::Left, strip.height + kGap);
    text2 = addReadOut(HAlign::Right, strip.height + kGap);
    textUpRight = addReadOut(HAlign::Right, kUpperTextY);
}

void PlanetSurfaceScanner::SetData(std::span<const int> cells) {
    for (size_t i = 0; i < images.size(); ++i) {
        // The first and last cells show noise alone, which keeps i - 1 and i + 1 within the data.
        // For 0, 0, 1, 0, 0 the signals are 0, 0.5, 1, 0.5, 0.
        const bool inner = i > 0 && i + 1 < cells.size();
        const double signal = !inner ? 0 : cells[i] > 0 ? 1 : cells[i - 1] > 0 || cells[i + 1] > 0 ? 0.5 : 0;
        const double flicker = RandomBetween(0, noise);
        // Noise dims a lit cell and brightens a dark one.
        images[i]->setAlpha(signal > 0 ? signal - flicker : flicker);
    }
}
