/*
 * Checks the hull share a stranded ship is found with, and that fuel or parts handed over are
 * subtracted from the player's stock.
 */
#include "rules/encounters/DistressAid.h"

#include <gtest/gtest.h>

namespace {

TEST(DistressAidTest, AStrandedPilotIsFoundWithHisHullShareAndTheAidComesOutOfThePlayersStock) {
    EXPECT_EQ(DistressAid::HullLeftOutOfFuel(), 1);
    EXPECT_DOUBLE_EQ(DistressAid::HullLeftBrokenDown(), 0.1);

    struct Case {
        double stock;
        int asked;
        double left;
    };
    // Aid larger than the stock empties it instead of going negative: 2.5 less 4 gives 0.
    const Case cases[] = {{10, 4, 6}, {4, 4, 0}, {2.5, 4, 0}, {2.5, 2, 0.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(DistressAid::FuelAfterAid(c.stock, c.asked), c.left) << c.stock;
    EXPECT_EQ(DistressAid::PartsAfterAid(50, 20), 30);
    EXPECT_EQ(DistressAid::PartsAfterAid(10, 20), 0);
}

}  // namespace
