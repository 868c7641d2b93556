/*
 * Takes option values off the command line and checks them, throwing before a refused value
 * reaches the caller.
 */
#include "app/LaunchOptions.h"

#include <stdexcept>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

std::string Arguments::takeValue() {
    if (done()) throw std::invalid_argument(words_.back() + " needs a value");
    return take();
}

std::string Arguments::takeFolder() {
    std::string folder = takeValue();
    // takeValue has moved next_ past the value, so the option's own word lies two back.
    if (folder.empty()) throw std::invalid_argument(words_.at(next_ - 2) + " needs a folder's path, not an empty one");
    return folder;
}

void Arguments::takeSize(int& width, int& height) {
    constexpr double kSmallestSide = 240, kLargestSide = 8192;
    const auto sides = split(takeValue(), "x");
    const double across = parseNumber(sides.front()), down = parseNumber(sides.back());
    // A lone number is both front and back, so the count is checked too; the negated range also
    // refuses NaN.
    if (sides.size() != 2 || !(down >= kSmallestSide && across >= down && across <= kLargestSide)) {
        throw std::invalid_argument("--size takes a landscape size such as 1280x720, each side from 240 to 8192");
    }
    width = toInt(across);
    height = toInt(down);
}
