/*
 * Two fixed hull shares and two subtractions that stop at zero: 5 units asked of a pilot holding 3
 * leave 0, and the save is untouched.
 */
#include "rules/encounters/DistressAid.h"

#include <algorithm>

namespace DistressAid {

namespace {

constexpr double kHullLeftOutOfFuel = 1;
constexpr double kHullLeftBrokenDown = 0.1;

}  // namespace

double HullLeftOutOfFuel() {
    return kHullLeftOutOfFuel;
}

double HullLeftBrokenDown() {
    return kHullLeftBrokenDown;
}

double FuelAfterAid(double fuel, int asked) {
    return std::max(fuel - asked, 0.0);
}

int PartsAfterAid(int parts, int asked) {
    return std::max(parts - asked, 0);
}

}  // namespace DistressAid
