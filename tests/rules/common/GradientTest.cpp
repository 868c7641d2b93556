/*
 * Checks gradients between key colours and the mixing of two colours with added alpha.
 */
#include <gtest/gtest.h>

#include "rules/common/Gradientmaker.h"

namespace {

using Colors = std::vector<std::uint32_t>;

TEST(Gradient, RunsFromEachKeyColourUpToTheNext) {
    // Two steps for each pair give the key and its midpoint, 127.5 cut to 0x7F; the last key is
    // left out.
    EXPECT_EQ(Gradientmaker::MakeGradient(Colors{0xFF000000, 0xFFFFFFFF}, 2), (Colors{0xFF000000, 0xFF7F7F7F}));
    EXPECT_EQ(Gradientmaker::MakeGradient(Colors{0xFFFFFFFF, 0xFF000000, 0xFF0000FF}, 2),
              (Colors{0xFFFFFFFF, 0xFF7F7F7F, 0xFF000000, 0xFF00007F}));
    EXPECT_TRUE(Gradientmaker::MakeGradient(Colors{0xFF000000}, 5).empty());
}

TEST(Gradient, AddedAlphaWrapsWithoutTouchingTheColour) {
    // 0xFF + 3 is 0x102, which keeps 0x02.
    EXPECT_EQ(Gradientmaker::MakeMiddleColor(0xFF102030, 0xFF304050, 3, 0.5), 0x02203040u);
}

}  // namespace
