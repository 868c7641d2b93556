/*
 * Follows goods and money through the market, the hold, fines, bounty vouchers and escape pods.
 * Each test fills the saved hold and purse, trades through the rule functions, then compares
 * balance, cargo and progress in the same save. Mission cards matter to several of them, because
 * goods promised to a delivery are partly withheld from sale or jettison.
 */
#include <algorithm>

#include "rules/station/Trade.h"

#include "rules/career/MissionCard.h"
#include "rules/career/Ranks.h"
#include "rules/goods/GoodsType.h"
#include "rules/station/EscapePods.h"
#include "rules/station/Hold.h"
#include "rules/station/Payments.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

class TradeTest : public RulesTest {
protected:
    // The previous station is static and would otherwise reach from one test into the next.
    TradeTest() { Trade::prevStationName.clear(); }

    static MarketSource Robotics(int price) {
        // The ratio is the price over 1000, so 760 is a cheap offer at 0.76 and 1240 a dear one at
        // 1.24.
        return {.goods = GoodsType::Robotics, .price = price, .sellbuyKoef = price / 1000.0};
    }
    static void AddDelivery(const GoodsType* goods, int units, bool story) {
        const auto card = makeRef<MissionCard>();
        card->Type = MissionType::TransferGoods;
        card->TargetGoods = goods;
        card->TargetGoodsCount = units;
        card->Story = story;
        // Cards are appended, so the last call makes the latest mission.
        save()._progress.missions.push_back(card);
    }
    static void ReachCombatBonus(double bonus) {
        // Finds the rank by exact equality, so the bonus passed must be one that occurs in the
        // table. The progress is set one point past that rank's value.
        save()._progress.battleProgress =
            (*std::ranges::find(CombatRanks::AllTypes, bonus, &CombatRanks::_rewardBonus))->_value + 1;
    }

    Ref<ShipInfo> ship = StarterShip();
    CargoData& hold = *save()._cargo;
};

TEST_F(TradeTest, AHaulPaysAndMovesTheRankAndTheMarketClock) {
    ASSERT_TRUE(Trade::Buy(Robotics(760), 2, "A"));
    // 20'000 less 2 x 760 leaves 18'480; selling at 2 x 1240 brings it to 20'960.
    EXPECT_EQ(hold.balance, 18'480u);
    Trade::Sell(Robotics(1240), 2, "B");
    EXPECT_EQ(hold.balance, 20'960u);
    EXPECT_EQ(hold.cargoTotal(), 0);
    EXPECT_NEAR(save()._progress.tradeProgress, 595.2, 1e-6);
    EXPECT_EQ(save()._extra.marketCounter, 6u);
    EXPECT_EQ(actions, (std::vector<std::string>{"BUTTON_CLICK_BUY_GREEN_GOODS", "BUTTON_CLICK_SELL_GREEN_GOODS",
                                                 "BUTTON_CLICK_SELL_GOODS_WITH_PROFIT"}));

    Trade::Buy(Robotics(760), 1, "A");
    Trade::Sell(Robotics(760), 1, "A");
    EXPECT_EQ(hold.balance, 20'960u);
    EXPECT_EQ(save()._extra.marketCounter, 6u) << "selling back in place is no haul";
}

TEST_F(TradeTest, PurchasesStopAtThePurseTheHoldAndPremiumGoods) {
    // One credit short of 2 x 760: the order is refused whole, not cut down to the one unit that
    // is affordable.
    hold.balance = 1519;
    EXPECT_FALSE(Trade::Buy(Robotics(760), 2, "A"));
    EXPECT_EQ(hold.cargoTotal(), 0);
    EXPECT_TRUE(actions.empty());
    // 1519 would pay for one unit at 1240 and the hold is empty, so it is the high price ratio
    // that brings this to zero.
    EXPECT_EQ(Trade::MostToBuy(Robotics(1240)), 0);

    hold.balance = 1'000'000;
    // Lack of space, unlike lack of money, trims the order: 900 are asked for, and only what fits
    // is loaded and charged.
    Trade::Buy(Robotics(1000), 900, "A");
    EXPECT_EQ(hold.cargoTotal(), ship->fullCargo());
    EXPECT_EQ(hold.balance, 1'000'000u - 1000 * ship->fullCargo());
}

TEST_F(TradeTest, OnlyWhatIsAboardAndFreeIsPaidForAndTheBalanceDoesNotWrap) {
    hold.AddCargo(GoodsType::Robotics, 10);
    AddDelivery(GoodsType::Robotics, 4, false);
    Trade::Sell(Robotics(1000), 5, "B");
    // Four of the ten units are promised to a delivery. The first sale takes five and the second
    // finds only one free, so six are paid for.
    Trade::Sell(Robotics(1000), 5, "B");
    EXPECT_EQ(hold.cargoTotal(), 4);
    EXPECT_EQ(hold.balance, 26'000u);

    hold.AddCargo(GoodsType::Robotics, 1);
    // The sale is worth 1000 but only one more credit fits, so the balance stops at the largest
    // 32-bit value.
    hold.balance = UINT32_MAX - 1;
    Trade::Sell(Robotics(1000), 1, "B");
    EXPECT_EQ(hold.balance, UINT32_MAX);
}

TEST_F(TradeTest, OnlyTheLatestStoryDeliveryKeepsGoodsAboard) {
    for (const GoodsType* goods : {GoodsType::Fish, GoodsType::Tea, GoodsType::Gold}) hold.AddCargo(goods, 12);
    AddDelivery(GoodsType::Fish, 10, true);
    AddDelivery(GoodsType::Tea, 10, true);
    AddDelivery(GoodsType::Gold, 10, false);
    // Fish belongs to an older story card and Gold to an ordinary one, so both go overboard
    // completely. Tea has the latest story card and keeps ten of its twelve.
    EXPECT_EQ(Hold::Jettison("Fish"), 12);
    EXPECT_EQ(Hold::Jettison("Gold"), 12);
    EXPECT_EQ(Hold::Jettison("Tea"), 2);
    EXPECT_EQ(Hold::Jettison("Tea"), 0);
    EXPECT_EQ(hold.cargoTotal(), 10);
}

TEST_F(TradeTest, AFineNeedsMoreThanItsAmountAndVouchersPayTheRanksBonus) {
    ProgressData& progress = save()._progress;
    progress.AddSystemFine("Sol", 20'000);
    // A balance equal to the fine is refused; payment must leave at least one credit.
    EXPECT_FALSE(Payments::PayFine("Sol"));
    hold.AddCredits(1);
    EXPECT_TRUE(Payments::PayFine("Sol"));
    EXPECT_EQ(hold.balance, 1u);
    EXPECT_EQ(progress.GetSystemFine("Sol"), 0);

    ReachCombatBonus(0.15);
    const double before = progress.battleProgress;
    progress.AddBounty("Red", "Sol", 350'000);
    progress.AddBounty("Black", "Isar", 500);
    // 350'000 x 1.15 falls just below 402'500 in floating point and the fraction is cut off. The
    // quote and the payout must agree on that figure.
    EXPECT_EQ(Payments::BountyClaim("Sol"), 402'499);
    EXPECT_EQ(Payments::ClaimBounties("Sol"), 402'499);
    EXPECT_EQ(Payments::ClaimBounties("Sol"), 0);
    EXPECT_EQ(hold.balance, 402'500u);
    // The combat progress grows by the sum paid, bonus included, and vouchers of other systems
    // stay untouched.
    EXPECT_EQ(progress.battleProgress, before + 402'499);
    EXPECT_EQ(progress.GetSystemBounty("Isar"), 500);
}

TEST_F(TradeTest, PodsArePaidByKindAndOnlyALargeSaleMovesTheKarma) {
    for (const GoodsType* pod :
         {GoodsType::EscapePod, GoodsType::EscapePodRare, GoodsType::EscapePodPirate, GoodsType::EscapePodRarePirate}) {
        hold.AddCargo(pod, 1);
    }
    // Listing and totalling only quote a price; the same pods are still there to be sold on the
    // next line.
    EXPECT_EQ(EscapePods::Total(EscapePods::List(PodBuyer::BlackMarket)), 620'000);
    EXPECT_EQ(EscapePods::SellAll(PodBuyer::RescueService), 600'000);
    EXPECT_EQ(EscapePods::SellAll(PodBuyer::RescueService), 0);
    EXPECT_EQ(hold.balance, 620'000u);
    EXPECT_EQ(save()._extra.karma, 0);

    hold.AddCargo(GoodsType::EscapePodRare, 3);
    // Three at 350'000 each. The earlier sale of 600'000 left the karma alone, so the size of the
    // sale decides, and the buyer decides the direction.
    EXPECT_EQ(EscapePods::SellAll(PodBuyer::RescueService), 1'050'000);
    EXPECT_EQ(save()._extra.karma, 1);
    hold.AddCargo(GoodsType::EscapePodRarePirate, 3);
    EscapePods::SellAll(PodBuyer::BlackMarket);
    EXPECT_EQ(save()._extra.karma, 0);
}

}  // namespace
