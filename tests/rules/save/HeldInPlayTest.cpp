// Play that takes a figure to the edge of what a save holds: the game saved after it reads back whole, and keeps what
// the figure meant.
#include <gmock/gmock.h>

#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "rules/save/SaveBounds.h"
#include "support/PlayedGame.h"
#include "support/RulesTest.h"

// A namespace of its own: the tests of a folder are built as one unit.
namespace held_in_play {

class HeldInPlayTest : public RulesTest {
protected:
    HeldInPlayTest() { Save::liveShipRecord = ShipData::StartShip; }

    /// What loading the slot says on stderr: nothing when the game reads back whole.
    static std::string LoadingSays(int slot) {
        testing::internal::CaptureStderr();
        Save::MakeLive(Save::LoadGame(slot));
        return testing::internal::GetCapturedStderr();
    }
};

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

}  // namespace held_in_play
