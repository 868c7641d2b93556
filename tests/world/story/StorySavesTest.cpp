// The main story across the saves and loads of the running game.
#include <algorithm>

#include "playtest/GameTest.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/common/WorldState.h"
#include "rules/quests/MainStory.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"

namespace {

/// The furthest step that any auto-save slot on disk holds.
int SavedStep() {
    int furthest = MainStory::NotStarted;
    for (int slot = 0; slot < Save::kAutoSlots; ++slot) {
        furthest = std::max(furthest, Save::LoadGame(slot)->_progress.storyQuestID);
    }
    return furthest;
}

using StorySavesTest = GameTest;

TEST_F(StorySavesTest, AnOverheatedShipSavesTheCheckpointOnceItHasCooled) {
    ASSERT_EQ(WorldState::mainStoryID, MainStory::CampaignStart);
    ShipInfo::player->Temperature = 150;
    game.wait(0.1);
    ASSERT_FALSE(Game::save->_player.canSave);

    game.set("action", ButtonNames::BUTTON_CLICK_ACCEPT_STORY_MISSION);
    game.wait(0.1);
    ASSERT_EQ(WorldState::mainStoryID, MainStory::CampaignStart + 1);
    EXPECT_LT(SavedStep(), MainStory::CampaignStart + 1);

    ShipInfo::player->Temperature = 45;
    game.wait(1);
    EXPECT_EQ(SavedStep(), MainStory::CampaignStart + 1);
}

/// The last step waits for a jump to begin. Loading the game enters its system as an arrival does, but is no jump.
TEST_F(StorySavesTest, AGameLoadedAtTheLastStepEndsOnTheNextJump) {
    constexpr int kLastStep = 70;
    game.set("storyStep", std::to_string(kLastStep));
    game.set("system", "Wolf 359");
    game.wait(3);
    EXPECT_EQ(WorldState::mainStoryID, kLastStep);

    game.set("arrive", "Sol");
    game.wait(3);
    EXPECT_EQ(WorldState::mainStoryID, kLastStep + 1);
}

}  // namespace
