// Play that takes a figure to the edge of what a save holds: the game saved after it reads back whole, and keeps what
// the figure meant.
#include <gmock/gmock.h>

#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "rules/modules/ModuleRows.h"
#include "rules/modules/Modules.h"
#include "rules/outfitting/SlotFitting.h"
#include "rules/save/SaveBounds.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"
#include "support/PlayedGame.h"
#include "support/ReadBackTest.h"

// A namespace of its own: the tests of a folder are built as one unit.
namespace held_in_play {

class HeldInPlayTest : public ReadBackTest {};

// The clock of a save stops at its most, but what is due on it stays as far off after a load as it was before.
TEST_F(HeldInPlayTest, AGamePlayedPastTheMostKeepsWhatIsDueAsFarOff) {
    constexpr double kNow = SaveBounds::kMostPlayTime + 1000;
    Save::MakeLive(PlayedGame(123));
    save()._progress.timeSpentInGame = kNow;
    MissionCard& mission = *save()._progress.missions.at(0);
    mission.TimeStart = toInt(kNow - 100);
    OwnStationData& station = save()._ownStation;
    station._lastEventTime.at(0) = kNow - 50;
    station._lastNextEventTime.at(0) = kNow + 300;
    station._lastNextEventTime.at(1) = kNow + 600;

    ASSERT_TRUE(save().SaveGame(3));
    EXPECT_EQ(mission.TimeStart, toInt(kNow - 100)) << "the live game's card is left as it was";
    EXPECT_EQ(LoadingSays(3), "");
    const double now = Game::PlayTime();
    EXPECT_EQ(now, SaveBounds::kMostPlayTime);
    EXPECT_EQ(now - save()._progress.missions.at(0)->TimeStart, 100);
    EXPECT_EQ(save()._ownStation._lastEventTime.at(0) - now, -50);
    EXPECT_EQ(save()._ownStation._lastNextEventTime.at(0) - now, 300);
    EXPECT_EQ(save()._ownStation._lastNextEventTime.at(1) - now, 600);
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
}

// Boosters sold out of a full shield leave a charge that the ship can no longer hold: the largest ships hold eight.
TEST_F(HeldInPlayTest, AShipThatLosesItsShieldBoostersSavesAGameThatReadsBackWhole) {
    const Ref<ShipInfo> ship = ShipInfo::Create(ShipType::MANTIS);
    ship->SetFuel(ship->FuelMax());
    Modules& slots = *ship->modules;
    for (int slot = 0; slot < std::ssize(slots.ModulesRestriction); ++slot) {
        if (slots.ModulesRestriction[slot] == ModuleType::External) slots.AddToSlotNew(ShieldsBooster::BoosterA, slot);
    }
    ship->SetShield(ship->ShieldMax);
    const double boosted = ship->ShieldMax;
    for (int slot = 0; slot < std::ssize(slots.ModulesBlocks); ++slot) {
        if (slots.At(slot) && slots.At(slot)->Is(ModuleSubType::ShieldsBooster)) {
            SlotFitting(*ship, slot, "New Horizon").SellInstalled();
        }
    }
    ASSERT_GT(boosted, 2 * ship->ShieldMax) << "the boosters gave more than the save's room above the most";
    EXPECT_EQ(ship->Shield(), ship->ShieldMax);

    Save::liveShipRecord = [&slots] {
        auto record = makeRef<ShipData>();
        record->Type = ShipType::MANTIS->_typeName;
        record->Modules = slots.ModulesBlocks;
        return record;
    };
    Save::MakeLive(PlayedGame(123));
    ASSERT_TRUE(save().SaveGame(3));
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
    EXPECT_EQ(LoadingSays(3), "");
}

}  // namespace held_in_play
