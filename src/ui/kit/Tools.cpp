/*
 * Creates preset layout groups and converts colours between RGB and HSL. `hslToRgb` reads its
 * three channels from one curve, `hue2rgb`, a third of the circle apart.
 */
#include "ui/kit/Tools.h"

#include <algorithm>

#include "engine/core/Numbers.h"

using namespace engine;

namespace {

constexpr double kRowGap = 3;
constexpr double kRowPadding = 2;
constexpr double kChannelMax = 255;

double hue2rgb(double p, double q, double t) {
    // Wraps by one turn only, which is enough for a hue in 0..1 shifted by a third. The curve then
    // climbs from p to q, holds, falls back and rests at p.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 1.0 / 2) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

}  // namespace

Ref<LayoutGroup> Tools::CreateColumnLayout(int columns, bool distributeWidths, bool justify) {
    Layout layout = Layout::columns(columns, kRowGap);
    layout.equal = distributeWidths;
    layout.horizontal = justify ? Align::Justify : Align::Start;
    return makeRef<LayoutGroup>(layout, kRowPadding);
}

Ref<LayoutGroup> Tools::CreateTableColumnLayout() {
    return makeRef<LayoutGroup>(Layout::row(kRowGap), kRowPadding);
}

Ref<LayoutGroup> Tools::CreateRowLayout(int rows, double gap, double padding, Align alignment, bool distributeHeights) {
    Layout layout = Layout::rows(rows, gap, alignment);
    layout.equal = distributeHeights;
    return makeRef<LayoutGroup>(layout, padding);
}

std::array<double, 3> Tools::rgbToHsl(double r, double g, double b) {
    r /= kChannelMax;
    g /= kChannelMax;
    b /= kChannelMax;
    const auto [min, max] = std::minmax({r, g, b});
    const double l = (max + min) / 2;
    // Greys leave here, before `d`, which would be zero, is used as a divisor.
    if (max == min) return {0, 0, l};

    const double d = max - min;
    const double s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
    double sixths = (r - g) / d + 4;
    if (max == r) {
        // Adding 6 keeps hues just below red positive: (255, 0, 51) gives -0.2 + 6 = 5.8 sixths,
        // about 0.967.
        sixths = (g - b) / d + (g < b ? 6 : 0);
    } else if (max == g) {
        sixths = (b - r) / d + 2;
    }
    return {sixths / 6, s, l};
}

std::array<unsigned, 3> Tools::hslToRgb(double h, double s, double l) {
    // Pure red, (0, 1, 0.5), gives q = 1 and p = 0, so the channels come out as 255, 0 and 0.
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    const auto channel = [&](double hue) { return toUint((s == 0 ? l : hue2rgb(p, q, hue)) * kChannelMax); };
    return {channel(h + 1.0 / 3), channel(h), channel(h - 1.0 / 3)};
}
