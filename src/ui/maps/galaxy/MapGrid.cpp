/*
 * Builds the lines and empty labels once, in the constructor, and afterwards changes just their
 * colour and text. The lines stay put on the screen while the map moves under them, so `DrawGrid`
 * has to run after each move of the camera. It takes each label's own position back through the
 * camera to find the coordinate there.
 */
#include "ui/maps/galaxy/MapGrid.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/display/MeshBatch.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "ui/maps/MapParts.h"
#include "ui/maps/galaxy/MapCamera.h"

using namespace engine;

namespace {

constexpr double kAlpha = 0.6;

/// An even number, so that two lines cross in the middle of the screen.
int Divisions(double along, double across) {
    // On a screen of 1600 by 900 the width gives 5.33, hence 4 columns, and the height gives 2
    // rows. Halving and doubling as integers drops an odd one.
    return std::max(2, toInt(3 * along / across) / 2 * 2);
}

}  // namespace

MapGrid::MapGrid() : GridNavigation(add<MeshBatch>()) {
    touchable = false;
    GridNavigation->setAlpha(kAlpha);
    const double width = screen::width, height = screen::height;
    const int columns = Divisions(width, height), rows = Divisions(height, width);
    const double labelTop = height - (12 + Main::ConsoleFontSizePlus + Main::SHIFT_BOTTOM);
    for (int column = 0; column <= columns; ++column) {
        const double lineX = width * column / columns;
        GridNavigation->addRect({lineX - 0.5, 0, 1, height}, kWhite);
        // The lines on the screen's edges get no label.
        if (column > 0 && column < columns) columnLabels.push_back(AddLabel(lineX, labelTop));
    }
    for (int row = 0; row <= rows; ++row) {
        const double lineY = height * row / rows;
        GridNavigation->addRect({0, lineY - 0.5, width, 1}, kWhite);
        if (row > 0 && row < rows) rowLabels.push_back(AddLabel(Main::SHIFT_LEFT, lineY));
    }
}

MapGrid::~MapGrid() = default;

Ref<TextField> MapGrid::AddLabel(double left, double top) {
    constexpr double kGapToLine = 2;
    auto label = maps::Caption("", 9);
    label->setPosition(left, top);
    // A negative pivot draws the label 2 units to the right, while its `x` stays exactly on the
    // line, where `DrawGrid` reads it.
    label->pivotX = -kGapToLine;
    label->setAlpha(kAlpha);
    addChild(label);
    return label;
}

void MapGrid::DrawGrid(const MapCamera& camera, unsigned groundBrightness) {
    constexpr unsigned kBrightGround = 250;
    constexpr double kPictureFadedZoom = 180;
    // The dark colour needs both bright ground and a zoom at which the picture is still strong.
    const Color color = groundBrightness > kBrightGround && camera.zoom < kPictureFadedZoom ? 0x111111 : 0x179999;
    const auto write = [color](TextField& label, double lightYears) {
        label.setText(std::to_string(toInt(lightYears)));
        label.setColor(color);
    };
    GridNavigation->setColor(color);
    // A column's label depends on x alone, so the 0 given for y has no effect on it.
    for (const auto& label : columnLabels) write(*label, GalaxyFrame::pixelToYearX(camera.ToMap({label->x, 0}).x));
    for (const auto& label : rowLabels) write(*label, GalaxyFrame::pixelToYearY(camera.ToMap({0, label->y}).y));
}
