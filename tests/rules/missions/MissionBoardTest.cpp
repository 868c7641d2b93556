/*
 * Follows a mission through its life: offered, checked, accepted, handed in or given up. The tests
 * read a card through MissionSummary and BoardListing and change it through AcceptMission,
 * HandInMission, PayOnTheSpot and GiveUpMission. These work on the shared save, so the checks look
 * at the balance, the cargo, the reputation and the mission list afterwards, and in places at the
 * last saved copy. A card counts as an offer or as accepted by the flag passed to
 * MissionSummary::Of.
 */
#include <algorithm>

#include "rules/missions/MissionBoard.h"

#include "engine/core/Strings.h"
#include "rules/career/FactionType.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/lang.h"
#include "rules/missions/MissionSettlement.h"
#include "rules/missions/MissionSummary.h"
#include "rules/missions/MissionTraits.h"
#include "support/MissionTest.h"

namespace {

class BoardRules : public MissionTest {
protected:
    // Reads the card as an accepted one, which is what the true stands for, as seen from the given
    // station.
    static MissionState StateAt(const Ref<MissionCard>& card, std::string_view station) {
        return MissionSummary::Of(*card, true, station).state;
    }
};

TEST_F(BoardRules, ACardIsReadyOnlyWhereAndWhenItCanBeHandedIn) {
    const auto delivery = Held(MissionType::TransferGoods, 2);
    hold().AddCargo(GoodsType::PersonalWeapons, 1);
    EXPECT_EQ(StateAt(delivery, kTarget), MissionState::Running);
    hold().AddCargo(GoodsType::PersonalWeapons, 1);
    EXPECT_EQ(StateAt(delivery, kTarget), MissionState::Ready);
    // Without a station nothing can be handed in, even with both units on board.
    EXPECT_EQ(StateAt(delivery, ""), MissionState::Running);

    const auto donation = Held(MissionType::MoneyHelp);
    hold().balance = 100'000;
    EXPECT_EQ(StateAt(donation, kHome), MissionState::Running);
    // The balance must exceed the 100'000 asked for; having exactly that much is not enough.
    hold().balance = 100'001;
    EXPECT_EQ(StateAt(donation, kHome), MissionState::Ready);

    save()._progress.timeSpentInGame = 7300;
    // Once the time is up the card fails, although the goods are still in the hold.
    EXPECT_EQ(StateAt(delivery, kTarget), MissionState::Failed);

    const auto lost = Held(MissionType::PirateHunt);
    lost->Complete = true;
    lost->TimeStart = MissionCard::ForcedFailure;
    EXPECT_EQ(StateAt(lost, kHome), MissionState::Failed);
    // Reading the state changes the card: a forced failure outranks Complete and clears it.
    EXPECT_FALSE(lost->Complete);
}

TEST_F(BoardRules, OnlyOffersAreLockedByReputation) {
    const auto card = Card(MissionType::Courier);
    card->Level = ReputationLevel::MediumLevel;
    EXPECT_TRUE(MissionSummary::Of(*card, false, kHome).locked);
    EXPECT_FALSE(MissionSummary::Of(*card, true, kHome).locked);
    // Ten points at the home station are enough to lift the lock on a medium offer.
    save()._progress.AddStationReputation(kHome, 10);
    EXPECT_FALSE(MissionSummary::Of(*card, false, kHome).locked);
}

TEST_F(BoardRules, AnOfferWithoutATargetNamesNoPlace) {
    MissionCard offer;
    offer.SetTerms(MissionType::Mining, ReputationLevel::LowLevel);
    // Dashes stand in for the system, distance and station as long as no target is set.
    EXPECT_EQ(MissionSummary::Of(offer, false, kHome).destination, "System: - ( - ly)   Station: -");

    for (const MissionType* type : {MissionType::Tourist, MissionType::Courier, MissionType::BugHunt}) {
        offer.SetTerms(type, ReputationLevel::LowLevel);
        EXPECT_EQ(MissionSummary::Of(offer, false, kHome).title, type->_description) << type->_typeName;
    }
}

TEST_F(BoardRules, AcceptingStartsTheClockAndSaves) {
    AcceptMission(*Card(MissionType::Courier), kHome);
    MissionCard& mission = *save()._progress.missions.at(0);
    EXPECT_TRUE(MissionSummary::Of(mission, true, kHome).reward.ends_with(" 1:59:59"));
    EXPECT_EQ(actions.back(), "BUTTON_ACTION_MissionTypeCourierStart");
    EXPECT_EQ(LastSaved()->_progress.missions.size(), 1u);

    // The time limit follows the type, so switching the live card to a tour raises it from two
    // hours to a hundred.
    mission.Type = MissionType::Tourist;
    mission.TimeStart = 101;
    EXPECT_TRUE(MissionSummary::Of(mission, true, kHome).reward.ends_with(" 100:00:00"));
}

TEST_F(BoardRules, RefusesWhatThePlayerCannotHoldOrPay) {
    const int room = ship->fullCargo();
    const auto delivery = Card(MissionType::TransferGoods, room);
    // A unit costs 800 up front. The money and the room fit exactly here, and neither limit
    // refuses an exact fit.
    hold().balance = 800 * room;
    EXPECT_FALSE(CheckAcceptance(*delivery));
    // One unit more breaks both limits, and the single message has to name both.
    const auto both = CheckAcceptance(*Card(MissionType::TransferGoods, room + 1));
    ASSERT_TRUE(both);
    EXPECT_TRUE(contains(both->message, text("MissionNotEnoughCargo")));
    EXPECT_TRUE(contains(both->message, std::to_string(800 * (room + 1))));

    AcceptMission(*delivery, kHome);
    // Accepting a delivery takes the deposit at once and loads the goods, so the balance is empty
    // and the hold full.
    EXPECT_EQ(hold().balance, 0u);
    EXPECT_EQ(hold().cargoTotal(), room);

    const auto tour = Held(MissionType::Tourist);
    EXPECT_EQ(CheckAcceptance(*tour).value().message, text("MissionsTooManyTouristText"));
    while (!CheckAcceptance(*Card(MissionType::Courier))) Held(MissionType::Courier);
    // The delivery, the tour and four couriers make six. From then on the general limit is
    // reported ahead of the one for tourists.
    EXPECT_EQ(save()._progress.missions.size(), 6u);
    EXPECT_EQ(CheckAcceptance(*tour).value().message, text("MissionsTooManyText"));
}

TEST_F(BoardRules, ListsAcceptedMissionsAtBothEndsEvenWithoutOffers) {
    const auto courier = Held(MissionType::Courier);
    Held(MissionType::TransferGoods, 1)->HomeStation = "";
    // The delivery without a home station is left out at both ends, so only the courier remains.
    EXPECT_EQ(BoardListing::Of({}, kHome).accepted, MissionCards{courier});
    EXPECT_EQ(BoardListing::Of({}, kTarget).accepted, MissionCards{courier});
    EXPECT_TRUE(BoardListing::Of({}, "Boyce Hub").accepted.empty());
    // An offer that copies an accepted mission is not shown a second time.
    EXPECT_TRUE(BoardListing::Of({courier->Clone()}, kHome).offered.empty());
}

TEST_F(BoardRules, StationsTurnAwayTheWrongKarma) {
    const auto refuses = [](auto isSuch, int karma) {
        save()._extra.karma = karma;
        // The search result is used without a check, so the database must hold a station of the
        // wanted kind.
        return BoardListing::Of({Card(MissionType::Courier)}, std::ranges::find_if(DBs::STATIONS, isSuch)->Name)
            .offered.empty();
    };
    const auto pirates = [](const StationDBItem& station) { return station.fractionType() == FactionType::Pirates; };
    const auto guarded = [](const StationDBItem& station) {
        return station.systemObject && station.systemObject->security == SystemSafety::High;
    };
    EXPECT_FALSE(refuses(pirates, 20));
    // Pirates still deal at a karma of 20 and refuse from 21; guarded stations refuse from -60
    // downwards.
    EXPECT_TRUE(refuses(pirates, 21));
    EXPECT_FALSE(refuses(guarded, -59));
    EXPECT_TRUE(refuses(guarded, -60));
}

TEST_F(BoardRules, HandingInPaysLessTheWingmenAndTakesExactlyTheGoods) {
    FitRack(CargoRack::ThirdD);
    HireHarmlessWingman();
    hold().balance = 0;
    hold().AddCargo(GoodsType::PersonalWeapons, 5);
    EXPECT_EQ(HandInMission(Held(MissionType::TransferGoods, 2)).credits, 96'800);
    // Only the two units owed leave the hold, 5 - 2 = 3, although more of the same goods are on
    // board.
    EXPECT_EQ(hold().cargoTotal(), 3);
    EXPECT_EQ(save()._progress.tradeProgress, 96'800);
    EXPECT_EQ(save()._progress.GetStationReputation(kHome), 3);
    EXPECT_EQ(actions.back(), "BUTTON_ACTION_MissionTypeTransferGoodsCOMPLETE");
    EXPECT_EQ(LastSaved()->_cargo->balance, 96'800u);
    EXPECT_TRUE(LastSaved()->_progress.missions.empty());

    hold().balance = 100'001;
    HandInMission(Held(MissionType::MoneyHelp));
    EXPECT_EQ(hold().balance, 1u);

    hold().balance = 4'294'967'000;
    HandInMission(Held(MissionType::Courier));
    // The balance was only 295 below the 32-bit maximum, so the pay is cut off there instead of
    // wrapping round to a small number.
    EXPECT_EQ(hold().balance, 4'294'967'295u);
}

TEST_F(BoardRules, ABarJobPaysThePlayersShareWhereItIsDone) {
    HireHarmlessWingman();
    hold().balance = 0;
    const auto job = Held(MissionType::Courier);
    job->Reward = 100'000;
    // The wingman keeps 3.2 percent: 100'000 - 3'200 = 96'800.
    EXPECT_EQ(PayOnTheSpot(*job), 96'800);
    EXPECT_EQ(hold().balance, 96'800U);
}

TEST_F(BoardRules, GivingUpCostsReputationAndLeavesTheGoods) {
    save()._progress.AddStationReputation(kHome, 2);
    hold().AddCargo(GoodsType::PersonalWeapons, 2);
    EXPECT_EQ(GiveUpMission(Held(MissionType::TransferGoods, 2)).reputation, -3);
    // The report names the full penalty of -3, but the standing stops at 0: 2 - 3 does not go
    // negative.
    EXPECT_EQ(save()._progress.GetStationReputation(kHome), 0);
    EXPECT_EQ(hold().cargoTotal(), 2);
    EXPECT_TRUE(save()._progress.missions.empty());
}

TEST_F(BoardRules, TheMapLeadsOutAndThenHome) {
    for (const MissionType* kind : MissionType::AllTypes) EXPECT_EQ(MissionTraits::Of(*Card(kind)).type, kind);

    const auto murder = Card(MissionType::ContractMurder);
    EXPECT_EQ(OfferPoint(*murder), murder->HomeSystem());
    // The map point of an accepted mission is its target until Complete is set, then its home.
    EXPECT_EQ(MissionPoint(*murder), murder->TargetSystem);
    murder->Complete = true;
    EXPECT_EQ(MissionPoint(*murder), murder->HomeSystem());
}

}  // namespace
