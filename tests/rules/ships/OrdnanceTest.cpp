/*
 * Checks by table which ships a laid mine strikes, given the roles of its layer and the other
 * ship, and what percentage a set of seismic charges covers, given their angles.
 */
#include "engine/core/Numbers.h"
#include "rules/ships/MineHostility.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/SeismicCover.h"
#include "support/RulesTest.h"

namespace {

using Ordnance = RulesTest;

TEST_F(Ordnance, MinesStrikeByTheRolesOfBothShips) {
    using N = NPCType;
    // Player against LawForces is spared with the flag false and struck with it true; Player
    // against Mercenary is spared both times.
    const struct {
        const NPCType *layer, *other;
        bool atPeace, engaged;
    } cases[] = {
        {N::Player, N::Pirate, true, true},       {N::Player, N::LawForces, false, true},
        {N::Player, N::Mercenary, false, false},  {N::Trader, N::Mercenary, false, true},
        {N::Enemy, N::Miner, true, true},         {N::Enemy, N::Pirate, false, true},
        {N::Enemy, N::Angler, false, false},      {N::Fighter, N::Enemy, false, true},
        {N::LawForces, N::Ally, false, true},     {N::Mercenary, N::Pirate, false, true},
        {N::Mercenary, N::AllyAFK, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer->Name() + " against " + c.other->Name());
        EXPECT_EQ(MineStrikes(c.layer, c.other, false), c.atPeace);
        EXPECT_EQ(MineStrikes(c.layer, c.other, true), c.engaged);
    }
}

TEST(SeismicCover, CloseChargesCountAsOne) {
    // Neighbours 71 degrees apart merge while those 73 apart count separately, so {0, 71, 142}
    // gives 66. 170 and -170 are only 20 degrees apart across the wrap and merge too. Three
    // separate charges reach 100, and a fourth adds nothing.
    const std::pair<std::vector<double>, int> cases[] = {
        {{}, 0},
        {{0, 10, 20}, 33},
        {{170, -170, 0}, 66},
        {{0, 73, 146}, 100},
        {{0, 71, 142}, 66},
        {{0, 40, 80, -120}, 100},
        {{0, 90, 180, -90}, 100},
    };
    // Taken by value because the degrees are turned into radians in place.
    for (auto [angles, percent] : cases) {
        SCOPED_TRACE(testing::PrintToString(angles));
        for (double& angle : angles) angle *= kPi / 180;
        EXPECT_EQ(SeismicCoverPercent(angles), percent);
    }
}

}  // namespace
