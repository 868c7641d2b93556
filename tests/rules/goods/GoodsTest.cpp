/*
 * Checks the goods and material tables, the weighted choice of goods and the seeded mixes. Two
 * sources of chance are kept apart: GetRandomGoods leaves Rndm alone, while belt minerals and
 * noise advance its pointer by a fixed count.
 */
#include <gmock/gmock.h>

#include <set>

#include "rules/common/Rndm.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/goods/GoodsType.h"
#include "support/RulesTest.h"

using testing::DoubleNear;
using testing::Pointwise;
using Goods = RulesTest;

TEST_F(Goods, CategoriesAndCosts) {
    EXPECT_EQ(GoodsType::enum_.size(), 60U);
    EXPECT_EQ(MarketType::enum_.size(), 10U);
    EXPECT_EQ(MarketType::Other->GetGoodies().size(), 9U);
    EXPECT_EQ(GoodsType::enumMinerals.at(13), GoodsType::VoidOpal);
    EXPECT_EQ(GoodsType::Coltan->_basicCost, 3.5999999999999996);
    EXPECT_EQ(GoodsType::getByName("Zentarks Diamond"), GoodsType::ZentarksDiamond);
    EXPECT_EQ(GoodsType::getByName("ZentarksDiamond"), nullptr);
}

TEST_F(Goods, CheaperGoodsDropMoreOftenWithoutTouchingTheSeededGenerator) {
    const Rows<GoodsType> belt{GoodsType::Diamonds, GoodsType::Bouxite, GoodsType::Painite};
    EXPECT_THAT(GoodsType::GetGoodsDropChances(belt), Pointwise(DoubleNear(0.01), {11.54, 84.62, 3.85}));

    int bauxite = 0;
    for (int i = 0; i < 10'000; ++i) bauxite += GoodsType::GetRandomGoods(belt) == GoodsType::Bouxite ? 1 : 0;
    // 84.62 percent of 10'000 draws is 8'462. The margin of 150 is about four standard deviations,
    // so a chance failure is very rare.
    EXPECT_NEAR(bauxite, 8'462, 150);
    EXPECT_EQ(Rndm::pointer(), 0U);
    EXPECT_EQ(GoodsType::GetRandomGoods({}), nullptr);
}

TEST_F(Goods, BeltMineralsAreDistinctAndCommonUnlessForced) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        Rndm::reseed(seed);
        // VoidOpal stands at index 13, so the limit of 13 leaves it out.
        const auto belt = GoodsType::GetRandomMaterials(GoodsType::enumMinerals, 3, GoodsType::Rutile, 13);
        const std::set<const GoodsType*> distinct(belt.begin(), belt.end());
        ASSERT_EQ(belt.front(), GoodsType::Rutile);
        ASSERT_EQ(distinct.size(), 3U);
        ASSERT_FALSE(distinct.contains(GoodsType::VoidOpal) || distinct.contains(GoodsType::Musgravite));
        // The forced first mineral costs no draw and the other two cost one each, whatever the
        // seed.
        ASSERT_EQ(Rndm::pointer(), 2U);
    }
}

TEST_F(Goods, MaterialIdsAreTheirPlacesInTheSave) {
    ASSERT_EQ(std::ssize(CraftMaterial::enum_), CraftMaterial::kCount);
    for (int id = 0; id < CraftMaterial::kCount; ++id) EXPECT_EQ(CraftMaterial::enum_[id]->_id, id);
    EXPECT_EQ(CraftMaterial::getByName("Iron")->_id, 7);
    EXPECT_EQ(CraftMaterial::enumElements.size(), 13U);
}

TEST_F(Goods, AMixIsNormalisedAndDrawsEvenWithoutNoise) {
    std::vector<CraftMaterialComposition> mix{{CraftMaterial::Iron, 1}, {CraftMaterial::Nickel, 3}};
    // The shares 1 and 3 add up to 4, so nickel becomes 3 / 4. Both entries draw even at noise 0,
    // which keeps later seeded values in place.
    EXPECT_EQ(CraftMaterialComposition::AddNoise(mix, 0)[1].percent, 0.75);
    EXPECT_EQ(Rndm::pointer(), 2U);
}
