/*
 * Turns gamepad and finger positions into the shared steering values. Both ways in go through
 * `Deflect`, which writes all four values before it calls `onDeflected`.
 */
#include "rules/input/StickControl.h"

#include <cmath>
#include <numbers>

#include "rules/common/MathE.h"

namespace {

/// Above this drunkenness a finger steers the opposite way.
constexpr double kReversingDrunkenness = 50;

void Deflect(double x, double y, double angle) {
    StickControl::X = x;
    StickControl::Y = y;
    StickControl::Angle = angle;
    StickControl::R = std::sqrt(x * x + y * y);
    if (StickControl::R > 0 && StickControl::onDeflected) StickControl::onDeflected();
}

}  // namespace

void StickControl::InjectPos(double x, double y) {
    Deflect(x, y, MathE::CalcAngle(0, x, 0, y));
}

void StickControl::Drag(double startX, double startY, double x, double y, double radius, double drunk) {
    const double turn = drunk > kReversingDrunkenness ? std::numbers::pi : 0;
    Deflect((x - startX) / radius, (y - startY) / radius, MathE::CalcAngle(startX, x, startY, y) + turn);
    // Beyond the rim the length is cut to 1 and the position rebuilt from the angle: with radius
    // 25, a sober drag by (30, 40) has length 2 and ends as (0.6, 0.8).
    if (R <= 1) return;
    R = 1;
    X = std::cos(Angle);
    Y = std::sin(Angle);
}

void StickControl::Release() {
    X = Y = R = 0;
}
