// A story checkpoint reaches the disk even when the ship is too hot to save at the moment it is reached.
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

using CheckpointSaveTest = GameTest;

TEST_F(CheckpointSaveTest, AnOverheatedShipSavesTheCheckpointOnceItHasCooled) {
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

}  // namespace
