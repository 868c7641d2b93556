/*
 * Covers selling survey data and formatting the facts shown about a body. Survey fills the save
 * with unsold records, a sale turns them into credits, progress and reputation, and the formatting
 * checks need no saved state.
 */
#include <algorithm>

#include "rules/career/Ranks.h"
#include "rules/exploration/BodyFacts.h"
#include "rules/exploration/DataSale.h"
#include "rules/galaxy/PlanetType.h"
#include "support/RulesTest.h"

namespace {

class Exploration : public RulesTest {
protected:
    // GetDataId opens one record per star. The values go in afterwards because they replace the
    // whole list, one value to a record.
    static void Survey(const std::vector<std::uint32_t>& values) {
        LoadGalaxy();
        for (std::uint32_t star = 0; star < values.size(); ++star) {
            save()._scan.GetDataId(VisitedStarSystem::GetSystemID(1100, 1500, star));
        }
        save()._scan.FreshDataValue = values;
    }
};

TEST_F(Exploration, ASaleStopsAfterTheEntryThatPassesTheLimit) {
    // 9,000,000 is still within the limit, so the next entry is sold whole and takes the total to
    // 12,000,000; the 500 stays unsold.
    Survey({9'000'000, 3'000'000, 500});
    const Reward reward = DataSale::Quote().Conclude("Frontier Lab");
    EXPECT_EQ(reward.credits, 12'000'000);
    EXPECT_EQ(save()._cargo->balance, 12'020'000u);
    EXPECT_EQ(save()._progress.discoveryProgress, 12'000'000);
    EXPECT_EQ(save()._progress.GetStationReputation("Frontier Lab"), 60);
    EXPECT_EQ(save()._scan.FreshDataValue, std::vector<std::uint32_t>{500});
}

TEST_F(Exploration, TheBonusIsCutAtEachEntryAndTheBalanceStopsAtItsLimit) {
    Survey({100, 100, 100});
    save()._progress.discoveryProgress =
        (*std::ranges::find(ExplorationRanks::AllTypes, 0.15, &ExplorationRanks::_rewardBonus))->_value;
    save()._cargo->balance = 4'294'967'000;
    // On paper 3 x 100 with 15% is 345, but the fraction lost at each entry makes it 344. Added to
    // the balance that would exceed the 32-bit maximum, so the balance stops there instead of
    // wrapping to a small number.
    EXPECT_EQ(DataSale::Quote().Conclude("Frontier Lab").credits, 344);
    EXPECT_EQ(save()._cargo->balance, 4'294'967'295u);
}

TEST_F(Exploration, FiguresAreCutNotRounded) {
    EXPECT_EQ(BodyFacts::ToPercent(0.779), "77.9");
    EXPECT_EQ(BodyFacts::ToPercent(1), "100");
    EXPECT_EQ(BodyFacts::ToPercent(12.34), "12.34");
    // 0.29 x 100 is slightly below 29 in floating point, so cutting gives 28.
    EXPECT_EQ(BodyFacts::Gravity(0.29), "0.28G");
    EXPECT_EQ(BodyFacts::DataValue(*PlanetType::StarM_RedDwarf), "1,200 CR");
    EXPECT_EQ(BodyFacts::DataValue(*PlanetType::planetRocky), "1,700-90,000 CR");

    // The upper bounds belong to the rarer class: 15 is still 5, and 75,000 is still 2.
    for (const auto& [chance, rarity] : {std::pair{0, 5}, {15, 5}, {16, 4}, {151, 3}, {75'000, 2}, {75'001, 1}}) {
        EXPECT_EQ(BodyFacts::RarityClass(chance), rarity) << chance;
    }
}

}  // namespace
