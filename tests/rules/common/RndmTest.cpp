/*
 * Pins the random source on which saved worlds depend. Draws come from a table through a shared
 * seed and pointer, so each test reseeds before it draws. Exact values, pointer moves and the
 * spread of first draws are checked in turn.
 */
#include "rules/common/Rndm.h"

#include <gmock/gmock.h>

#include <map>

// If these figures change, so does every star system of every saved game.
TEST(Rndm, TableIsPinned) {
    Rndm::reseed(0);
    EXPECT_EQ(Rndm::random(), 0.4315279970018948);
    Rndm::reseed(1075197699);
    EXPECT_EQ(Rndm::random(), 0.3782755637956486);
    Rndm::setPointer(199'999);
    EXPECT_EQ(Rndm::random(), 0.7928763851041136);
}

TEST(Rndm, OnlyANewSeedMovesThePointer) {
    Rndm::reseed(7);
    Rndm::random();
    Rndm::setSeed(7);
    EXPECT_EQ(Rndm::pointer(), 1U);
    Rndm::setSeed(8);
    EXPECT_EQ(Rndm::pointer(), 0U);

    Rndm::setPointer(UINT32_MAX);
    Rndm::random();
    // The table has 200,000 entries, and the position wraps by that length, not at 32 bits:
    // 4,294,967,296 mod 200,000 = 167,296.
    EXPECT_EQ(Rndm::pointer(), 167'296U);
}

TEST(Rndm, EveryKindOfDrawTakesOneEntry) {
    Rndm::reseed(3);
    // Even a range with one possible result uses up a draw, so later draws do not depend on the
    // bounds.
    EXPECT_EQ(Rndm::integer(5, 5), 5);
    EXPECT_LT(Rndm::float_(-2), 0);
    EXPECT_FALSE(Rndm::boolean(0));
    EXPECT_EQ(Rndm::sign(1), 1);
    EXPECT_EQ(Rndm::bit(0), 0);
    Rndm::u_integer();
    EXPECT_EQ(Rndm::pointer(), 6U);
}

// Neighbouring stars have neighbouring seeds, and their first draws decide what they are.
TEST(Rndm, FirstDrawsOfNeighbouringSeedsSpreadEvenly) {
    std::map<int, int> hits;
    for (std::uint32_t seed = 0; seed < 40'000; ++seed) {
        Rndm::reseed(seed << 8);
        // The upper bound is left out, so four values share 40,000 draws, about 10,000 each.
        ++hits[Rndm::integer(-2, 2)];
    }
    using testing::Pair;
    const auto aQuarter = testing::AllOf(testing::Gt(9'700), testing::Lt(10'300));
    EXPECT_THAT(hits,
                testing::ElementsAre(Pair(-2, aQuarter), Pair(-1, aQuarter), Pair(0, aQuarter), Pair(1, aQuarter)));
}
