/*
 * Checks mission cards and the boards that stations make from them. A board depends on the
 * station, its market, the jump seed, the story stage and the missions already taken or done, so
 * the fixture resets the shared parts and the helpers fix the rest. Cards are compared through
 * their saved bytes, which covers each value that is written without naming it. Where chance
 * decides what appears, the tests gather the boards of 25 jumps.
 */
#include <algorithm>
#include <set>

#include "engine/storage/ByteArray.h"
#include "rules/career/MarketGenerator.h"
#include "rules/career/MissionGenerator.h"
#include "rules/career/NameGenerator.h"
#include "rules/common/Rndm.h"
#include "rules/common/WorldState.h"
#include "rules/galaxy/DBs.h"
#include "rules/goods/GoodsType.h"
#include "rules/quests/MainStory.h"
#include "rules/ships/ShipType.h"
#include "support/RulesTest.h"

namespace {

using Kind = MissionType;
using Kinds = std::set<const Kind*>;

// Writes the card as a save would. A value that writeExternal leaves out makes no difference to
// comparisons based on this.
engine::Bytes Stored(const MissionCard& card) {
    engine::ByteArray out;
    card.writeExternal(out);
    return out.bytes();
}

Ref<MissionCard> Restored(const engine::Bytes& bytes) {
    engine::ByteArray in(bytes);
    auto card = makeRef<MissionCard>();
    card->readExternal(in);
    return card;
}

// Keeps the order of the cards, so two boards are equal only if their cards also come in the same
// order.
std::vector<engine::Bytes> Stored(const MissionCards& cards) {
    std::vector<engine::Bytes> all;
    for (const auto& card : cards) all.push_back(Stored(*card));
    return all;
}

class Missions : public RulesTest {
protected:
    Missions() {
        LoadDatabases();
        Game::UpdateMarkets();
        // Both values are static and are changed by tests below, so they are set back for each
        // test.
        MissionGenerator::DoneMissions.clear();
        WorldState::mainStoryID = MainStory::CampaignStart;
    }

    // The market seed and the last argument are fixed, so the jump is the only random input. The
    // station must exist, as it is used without a check.
    static MissionCards Board(const std::string& name, uint32_t jump = 1) {
        WorldState::movementSeed = jump;
        const StationDBItem& station = *DBs::GetStation(name);
        return MissionGenerator::Generate(MarketGenerator().Generate(station, 7), station.system, name, 200);
    }

    static MissionCards ManyBoards(const std::string& station) {
        MissionCards cards;
        for (uint32_t jump = 1; jump <= 25; ++jump) std::ranges::copy(Board(station, jump), std::back_inserter(cards));
        return cards;
    }

    static Kinds KindsOffered(const std::string& station) {
        Kinds kinds;
        for (const auto& card : ManyBoards(station)) {
            // Cards that can never fail are left out, so the result tells only which timed kinds a
            // station offers.
            if (card->TimeStart != MissionCard::NeverFails) kinds.insert(card->Type);
        }
        return kinds;
    }
};

TEST_F(Missions, LevelRewardsAreCutNotRounded) {
    const std::pair<const Kind*, int> top[] = {
        {Kind::Courier, 33750}, {Kind::CaravanHunt, 2073599}, {Kind::Intimidate, 1797119}, {Kind::Mining, 3163680}};
    for (const auto& [kind, reward] : top) {
        MissionCard card;
        card.SetTerms(kind, ReputationLevel::VeryHighLevel);
        EXPECT_EQ(card.Reward, reward) << kind->Name();
    }
    EXPECT_EQ(ReputationLevel::GetLevel(-1), ReputationLevel::LowLevel);
    EXPECT_EQ(ReputationLevel::GetLevel(29.9), ReputationLevel::MediumLevel);
    EXPECT_EQ(ReputationLevel::GetLevel(90), ReputationLevel::VeryHighLevel);
}

TEST_F(Missions, OnlyOpenOrdinaryCardsRunOutOfTime) {
    MissionCard card;
    card.Type = Kind::Courier;
    card.TimeStart = 1000;
    // The card has 7200 from its start at 1000, so 8200 is the last moment in time and 8201 is too
    // late.
    save()._progress.timeSpentInGame = 8200;
    EXPECT_FALSE(card.Failed());
    save()._progress.timeSpentInGame = 8201;
    EXPECT_TRUE(card.Failed());

    card.TimeStart = MissionCard::ForcedFailure;
    EXPECT_TRUE(card.Failed());
    // Sets one flag at a time on a copy of the failed card, which shows that either flag alone is
    // enough to excuse it.
    for (bool MissionCard::*excuse : {&MissionCard::Story, &MissionCard::Complete}) {
        MissionCard excused = card;
        excused.*excuse = true;
        EXPECT_FALSE(excused.Failed());
    }
}

TEST_F(Missions, CardsWithoutATargetDoNotMatchOnIt) {
    MissionCard a, b;
    a.Type = b.Type = Kind::PirateHunt;
    a.TargetShipName = "Cmdr Ren Sato";
    // Neither card has a target system here, and two missing targets must not count as the same
    // target.
    EXPECT_FALSE(MissionCard::Compare(a, b));
    a.TargetSystem = b.TargetSystem = DBs::GetSystem("Sirius");
    // Compare overlooks the ship name that only one card has; CompareFull does not.
    EXPECT_TRUE(MissionCard::Compare(a, b));
    EXPECT_FALSE(MissionCard::CompareFull(a, b));
    // A different home station is enough to tell the cards apart, even with the same target.
    b.HomeStation = "Lem Hub";
    EXPECT_FALSE(MissionCard::Compare(a, b));
}

TEST_F(Missions, CardsSurviveTheSaveStream) {
    for (const auto& card : Board("Thunder Station")) {
        const auto copy = Restored(Stored(*card));
        EXPECT_EQ(Stored(*copy), Stored(*card));
        EXPECT_EQ(copy->TargetSystem, card->TargetSystem);
    }

    MissionCard odd;
    odd.TargetShipType = ShipType::AUTOMATON;
    odd.TargetGoodsCount = 10'001;
    engine::Bytes withoutHull = Stored(odd);
    // The hull is the last value written, so cutting one double gives a record that ends before
    // it. Reading must then fall back to 0.2.
    withoutHull.resize(withoutHull.size() - sizeof(double));
    const auto read = Restored(withoutHull);
    EXPECT_EQ(read->TargetShipType, ShipType::AUTOMATON);
    EXPECT_EQ(read->TargetGoods, GoodsType::LithiumHydroxide);
    // A count of 10,001 is refused on reading and replaced by 20, and the goods that were never
    // set come back as a default.
    EXPECT_EQ(read->TargetGoodsCount, 20);
    EXPECT_EQ(read->TargetShipHull, 0.2);
    EXPECT_FALSE(read->HasTargetStation());
}

TEST_F(Missions, MakersThatGiveUpStillTakeTheirDraws) {
    // Returns how many random numbers the maker took since reseeding. Makers share one sequence,
    // so one that gave up early and took fewer would shift the draws of those after it.
    const auto draws = [](auto make) {
        Rndm::reseed(5);
        make();
        return Rndm::pointer();
    };
    EXPECT_EQ(draws([] { EXPECT_TRUE(NameGenerator::GetName().starts_with("Cmdr ")); }), 3U);
    EXPECT_EQ(draws([] { EXPECT_FALSE(MissionCard::MakeFindGoods({})); }), 3U);
    // No card can be made from these arguments, yet the full five numbers are used up.
    EXPECT_EQ(draws([] { EXPECT_FALSE(MissionCard::MakeCaravanHunt("Sol", "Thunder Station", 0)); }), 5U);
    EXPECT_EQ(draws([] { EXPECT_FALSE(MissionCard::MakeTourist("Nowhere")); }), 1U);
}

TEST_F(Missions, GeneratedCardsKeepTheirTerms) {
    for (const auto& card : ManyBoards("Thunder Station")) {
        EXPECT_EQ(card->HomeStation, "Thunder Station");
        if (card->Type == Kind::Mining) {
            // Mining pays the same whatever the goods and the count.
            EXPECT_EQ(card->Reward, 3163680);
            EXPECT_TRUE(card->TargetGoods != GoodsType::Diamonds || card->TargetGoodsCount == 10);
            EXPECT_NE(card->TargetGoods, GoodsType::VoidOpal);
        } else if (card->Type == Kind::MoneyHelp) {
            EXPECT_EQ(card->Level, ReputationLevel::MediumLevel);
            // The three possible rewards differ by a factor of 2.2: 176,000, then 387,200, then
            // 851,840.
            EXPECT_TRUE((std::set{176000, 387200, 851840}).contains(card->Reward)) << card->Reward;
        } else if (card->Type == Kind::PirateHunt) {
            EXPECT_GT(card->Distance, 0);
            EXPECT_LT(card->Distance, 15);
        }
    }
}

TEST_F(Missions, ABoardHoldsUntilTheNextJumpLessWhatWasDone) {
    const MissionCards first = Board("Thunder Station");
    EXPECT_EQ(Stored(Board("Thunder Station")), Stored(first));
    EXPECT_NE(Stored(Board("Thunder Station", 2)), Stored(first));

    const auto offered = [](const MissionCard* card) {
        // Makes the board anew on each call, so it sees the current lists of taken and done
        // missions.
        return std::ranges::count(Stored(Board("Thunder Station")), Stored(*card)) > 0;
    };
    // A clone is stored, so the board has to recognise the mission by its terms and not by its
    // address.
    save()._progress.missions = {first.at(1)->Clone()};
    MissionGenerator::DoneMissions = {first.at(0)};
    EXPECT_FALSE(offered(first[0]));
    EXPECT_FALSE(offered(first[1]));
    // Fills the list up to seven entries with blank cards. The done mission is then the oldest of
    // seven and no longer keeps its card off the board.
    MissionGenerator::DoneMissions.resize(7, makeRef<MissionCard>());
    EXPECT_TRUE(offered(first[0]));
}

TEST_F(Missions, TheStationDecidesWhatIsOffered) {
    EXPECT_EQ(KindsOffered("New Horizon").count(Kind::PirateHunt), 0U);
    EXPECT_TRUE(KindsOffered("Thunder Station").contains(Kind::Tourist));

    const Kinds pirates = KindsOffered("Nova Citadel");
    EXPECT_TRUE(pirates.contains(Kind::CaravanHunt) && pirates.contains(Kind::Intimidate));
    EXPECT_FALSE(pirates.contains(Kind::Mining));

    const Kinds unclaimed = KindsOffered("Sokol Platform");
    EXPECT_TRUE(unclaimed.contains(Kind::RescueMission));
    EXPECT_FALSE(unclaimed.contains(Kind::Tourist) || unclaimed.contains(Kind::BugHunt));
    // The station is unchanged; moving the story on to this stage is what brings the bug hunts.
    WorldState::mainStoryID = MainStory::AlienAttack;
    EXPECT_TRUE(KindsOffered("Sokol Platform").contains(Kind::BugHunt));

    // An unknown station or system gives an empty board instead of a failure.
    EXPECT_TRUE(MissionGenerator::Generate({}, "Sol", "No Such Station", 0).empty());
    EXPECT_TRUE(MissionGenerator::Generate({}, "Nowhere", "Thunder Station", 0).empty());
}

TEST_F(Missions, OldMiningJobsForMetalsBecomeJobsForMinerals) {
    const auto card = makeRef<MissionCard>();
    card->TargetGoods = GoodsType::Tantalum;
    card->Level = ReputationLevel::HighLevel;
    // The list holds a reference to the same card, so the changes are made in place and can be
    // read from it afterwards.
    FixOldMiningMissions({card});
    EXPECT_EQ(card->TargetGoods, GoodsType::Bouxite);
    EXPECT_EQ(card->TargetGoodsCount, 5);
    EXPECT_EQ(card->Reward, 3163680);
    EXPECT_EQ(card->Level, ReputationLevel::LowLevel);
}

}  // namespace
