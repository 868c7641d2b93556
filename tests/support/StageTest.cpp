/*
 * Puts coloured quads on the stage and checks single pixels of the picture drawn from it.
 */
#include "support/StageTest.h"

#include <fmt/format.h>

#include <cstdlib>

using namespace engine;

Ref<Quad> StageTest::addQuad(Container& parent, const Rect& rect, Color color) {
    auto quad = parent.add<Quad>(rect.width, rect.height, color);
    quad->setPosition(rect.x, rect.y);
    return quad;
}

// Compares channel by channel and reports at the first that is off by more than 3: for a wanted
// 0x80, 0x83 passes and 0x84 fails.
testing::AssertionResult StageTest::shows(int x, int y, Color rgb) {
    constexpr int kRounding = 3;
    const Color seen = app.screenshot().pixel(x, y);
    for (const auto channel : {redOf, greenOf, blueOf}) {
        if (std::abs(static_cast<int>(channel(seen) - channel(rgb))) > kRounding) {
            return testing::AssertionFailure() << fmt::format("({}, {}) is {:06X}, not {:06X}", x, y, rgbOf(seen), rgb);
        }
    }
    return testing::AssertionSuccess();
}
