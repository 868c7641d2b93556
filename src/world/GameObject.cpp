/*
 * Gives flight objects their shared geometry: distances, directions and moves along an angle.
 */
#include "world/GameObject.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/common/MathE.h"

void GameObject::Destroy() {
    dispose();
}

int GameObject::Distance(const GameObject& a, const GameObject& b) {
    return DistanceToPoint(a.x, a.y, b.x, b.y);
}

int GameObject::DistanceToPoint(double x1, double y1, double x2, double y2) {
    // Cut before squaring: gaps of 3.9 and 4.9 become 3 and 4 and measure 5, not 6. Held as
    // doubles so that the squares of far-apart objects cannot overflow an int.
    const double dx = toInt(x1 - x2);
    const double dy = toInt(y1 - y2);
    return toInt(std::sqrt(dx * dx + dy * dy));
}

double GameObject::SquaredDistanceTo(double pointX, double pointY) const {
    return (x - pointX) * (x - pointX) + (y - pointY) * (y - pointY);
}

double GameObject::AngleTo(double pointX, double pointY) const {
    return MathE::CalcAngle(x, pointX, y, pointY);
}

void GameObject::MoveAlong(double angle, double distance) {
    MoveTo(position() + Polar(angle, distance));
}

engine::Point Polar(double angle, double length) {
    return {length * std::cos(angle), length * std::sin(angle)};
}
