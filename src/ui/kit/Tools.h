// Factories of the usual grids, and conversions between RGB and HSL.
#pragma once

#include <array>

#include "engine/widgets/LayoutGroup.h"

namespace Tools {

/// Rows of so many cells. Without `justify` the children keep their own widths, on the left.
Ref<engine::LayoutGroup> CreateColumnLayout(int columns = 2, bool distributeWidths = true, bool justify = true);
/// One row of children at their own widths, or at their percent widths.
Ref<engine::LayoutGroup> CreateTableColumnLayout();
/// Columns of so many cells.
Ref<engine::LayoutGroup> CreateRowLayout(int rows = 2, double gap = 3, double padding = 3,
                                         engine::Align alignment = engine::Align::Start, bool distributeHeights = true);

/// Channels run 0..255; hue, saturation and lightness 0..1.
std::array<double, 3> rgbToHsl(double r, double g, double b);
std::array<unsigned, 3> hslToRgb(double h, double s, double l);

}  // namespace Tools
