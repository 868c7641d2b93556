/*
 * Exercises hired wingmen: their packed string, the state taken over from a linked ship, travel
 * delay, hiring limits and share of rewards. Fleet::hired is static and shared by all tests, so
 * the fixture empties it after each one. The limits and the reward share are read from that list,
 * which the tests fill by hand.
 */
#include "rules/ships/Fleet.h"

#include <cmath>

#include "rules/career/Ranks.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Rndm.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

class FleetTest : public RulesTest {
protected:
    ~FleetTest() override { Fleet::hired.clear(); }

    // Builds a wingman who is neither linked to a ship nor added to the hired list; tests do
    // either themselves.
    static Ref<Fleet> Wingman(const ShipType* model, const ShipLevel* level = ShipLevel::Level2) {
        auto wingman = makeRef<Fleet>();
        wingman->Name = "Cmdr Ada Lane";
        wingman->shipType = model;
        wingman->Level = level;
        wingman->char_ = CharacterType::Pirate1;
        return wingman;
    }
};

TEST_F(FleetTest, TheFleetStringReadsBackAsWritten) {
    // Nine fields parted by # make a record, and | ends it. The number 4000000000 is too big for a
    // signed 32-bit integer, so that field must be read as unsigned.
    const std::string packed = "Cmdr A#Atom#4000000000#Novice#100#85#0#0.5#Pirate1|B#Ion#7#Master#3#0#47#1#Tourist2|";
    EXPECT_EQ(Fleet::PackFleet(Fleet::GetFleet(packed)), packed);
    EXPECT_TRUE(Fleet::GetFleet("?").empty());
}

TEST_F(FleetTest, DamagedRecordsAreSkippedAndOddFieldsFallBack) {
    // The first record has eight fields and is dropped. The second has nine and is kept: -1 wraps
    // to 4294967295, 0x10 reads as 16, empty or wordy whole numbers become 0, a wordy fraction
    // becomes NaN, and unknown names take defaults. Names are case-sensitive, so "novice" is
    // unknown.
    const auto fleet = Fleet::GetFleet("short#Ion#1#Novice#1#1#0#1|Odd#Nope#-1#novice#0x10##x#y#Nobody");
    ASSERT_EQ(fleet.size(), 1U);
    EXPECT_EQ(Fleet::PackFleet(fleet), "Odd#Ion#4294967295#Harmless#16#0#0#NaN#None|");
}

TEST_F(FleetTest, AWingmanOnHisLastRivetIsNotStoredAsAWreck) {
    const auto wingman = Wingman(ShipType::ION);
    const auto ship = FuelledShip(ShipType::ION);
    wingman->Link(nullptr, ship);
    // A hull of 0.2 must not be stored as 0, so it becomes 1, and the ship's destruction below
    // does not lower it.
    ship->SetHull(0.2);
    wingman->UpdateParams();
    EXPECT_EQ(wingman->Hull, 1);

    ship->Destroy();
    wingman->UpdateParams();
    EXPECT_EQ(wingman->Hull, 1);
}

TEST_F(FleetTest, AmmunitionTravelsAsAShareOfTheFullLoad) {
    const auto ship = FuelledShip(ShipType::ION);
    EXPECT_EQ(Fleet::CalcAmmoLeft(ship), 1) << "lasers need none";

    ship->modules->AddToSlotNew(CanonWeapon::FirstD, IonSlot::LeftLaser);
    Fleet::SetAmmoByPercent(ship, 0.5);
    EXPECT_NEAR(Fleet::CalcAmmoLeft(ship), 0.5, 0.01);
    // NaN can come out of a damaged fleet string, and must end as no ammunition.
    Fleet::SetAmmoByPercent(ship, std::nan(""));
    EXPECT_EQ(Fleet::CalcAmmoLeft(ship), 0);
}

TEST_F(FleetTest, EachFurtherJumpDelaysAWingmanByFifteenSeconds) {
    const auto wingman = Wingman(ShipType::ION);
    // Distances of 9, 10 and 30 count as 0, 1 and 3 further jumps: 2 + 3 x 15 = 47. The delay may
    // vary by up to 3 above that.
    for (const auto& [lightYears, least] : {std::pair{9.0, 2}, {10.0, 17}, {30.0, 47}}) {
        const int delay = wingman->TravelDelay(lightYears);
        EXPECT_TRUE(delay >= least && delay <= least + 3) << lightYears << " ly took " << delay;
    }
    // A range of zero must still give a positive delay.
    wingman->maxJump = 0;
    EXPECT_GT(wingman->TravelDelay(5), 0);
}

TEST_F(FleetTest, RankLimitsWhoMayBeHired) {
    EXPECT_FALSE(Wingman(ShipType::ION)->isAllowedByFleetSize());

    save()._progress.battleProgress = CombatRanks::Level7->_value;
    const auto big = Wingman(ShipType::KRAKEN);
    EXPECT_TRUE(big->isAllowedByFleetSize() && big->isAllowedByBigShips());
    EXPECT_FALSE(Wingman(ShipType::HYPERION)->isAllowedByLevel());

    Fleet::hired = {big};
    EXPECT_FALSE(big->isAllowedByBigShips());
    EXPECT_TRUE(Wingman(ShipType::ION)->isAllowedByBigShips());
    // One big ship hired bars only another big one; a second wingman of any size fills the fleet
    // at this rank.
    Fleet::hired.push_back(Wingman(ShipType::ION));
    EXPECT_FALSE(Wingman(ShipType::ION)->isAllowedByFleetSize());
}

TEST_F(FleetTest, ThePlayerKeepsATenthOfEveryReward) {
    Fleet::hired.assign(2, Wingman(ShipType::ION, ShipLevel::Level6));
    EXPECT_DOUBLE_EQ(Fleet::TotalRewardShare(), 0.24);
    // Each adds 0.12, so ten would take 1.2; the total stops at 0.9.
    Fleet::hired.assign(10, Wingman(ShipType::ION, ShipLevel::Level6));
    EXPECT_EQ(Fleet::TotalRewardShare(), 0.9);
}

TEST_F(FleetTest, APilotTakesSixDraws) {
    Rndm::reseed(5);
    Fleet::GetPilot(99);
    // The count of draws matters because one more or less would shift every later result from the
    // same seed.
    EXPECT_EQ(Rndm::pointer(), 6U);
}

}  // namespace
