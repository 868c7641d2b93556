/*
 * Covers the model catalogue: lookup by name, the list a faction may buy from, weighted random
 * picks and trade-in value. Lookup and value are linked, since a model that GetTypeByName does not
 * know as ownable has no trade-in value either.
 */
#include <map>

#include "rules/career/FactionType.h"
#include "rules/common/Rndm.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipValue.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

using ShipModels = RulesTest;

TEST_F(ShipModels, LookupsKnowOnlyWhatPlayersCanOwn) {
    EXPECT_EQ(ShipType::GetTypeByName("Ion"), ShipType::ION);
    EXPECT_EQ(ShipType::GetTypeByName("Mother"), nullptr);
    EXPECT_EQ(ShipType::FindAny("Mother"), ShipType::ANGLER_MOTHER);
    EXPECT_EQ(ShipType::GetAvailableShips(nullptr).size(), 23u);
    // The faction's own models come after the 23 common ones, so index 23 is the first of them.
    EXPECT_EQ(ShipType::GetAvailableShips(FactionType::Pirates).at(23), ShipType::VALKIRIA_PIRATES);
    EXPECT_EQ(ShipType::GetEqualShip(ShipType::ION), ShipType::ION);
    EXPECT_EQ(ShipType::GetEqualShip(ShipType::KLA9), nullptr);
    for (const ShipType* model : ShipType::all) EXPECT_NE(model->Name(), "");
}

TEST_F(ShipModels, RandomPicksFollowTheirWeights) {
    constexpr int kDraws = 50'000;
    std::map<const ShipType*, double> pirates;
    std::map<const ShipLevel*, double> levels;
    // A fixed seed makes the draws repeatable, so the tolerances cannot fail by chance from one
    // run to the next.
    Rndm::reseed(1);
    for (int i = 0; i < kDraws; ++i) {
        pirates[ShipType::GetRandom(NPCType::Pirate)] += 1.0 / kDraws;
        levels[ShipLevel::Roll()] += 1.0 / kDraws;
        ASSERT_NE(ShipType::GetRandom(nullptr), ShipType::VALKIRIA_PIRATES);
        ASSERT_TRUE(ShipLevel::RollWingman(3)->AtLeast(ShipLevel::Level3));
    }
    // The loop below visits only models that were drawn; without this count, one that never came
    // up would go unnoticed.
    EXPECT_EQ(pirates.size(), 26u);
    // The weights add up to 102, so a model with rare 1 should take about 0.0098 of the draws.
    for (const auto& [model, share] : pirates) EXPECT_NEAR(share, model->rare / 102.0, 0.005) << model->_typeName;
    for (const ShipLevel* level : ShipLevel::AllTypes) EXPECT_NEAR(levels[level], level->_percent, 0.01);
}

TEST_F(ShipModels, TradeInValueCountsWhatIsFittedAgainstTheDefaults) {
    const auto ship = StarterShip();
    EXPECT_EQ(CalcCurrShipCost(ship), 22583);
    EXPECT_EQ(CalcCurrShipCost(nullptr), 0);

    const auto parked = makeRef<ShipData>();
    parked->Type = "Ion";
    // The parked record gets the same modules as the flown ship, so both ways of valuing must
    // agree on 22583.
    parked->Modules = ship->modules->ModulesBlocks;
    EXPECT_EQ(CalcCurrShipDataCost(parked).value().cost, 22583);
    parked->Type = "Mother";
    EXPECT_FALSE(CalcCurrShipDataCost(parked));
}

}  // namespace
