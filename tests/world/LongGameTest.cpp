// A game played past the longest play time that a save holds goes on saving games that load again whole.
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "playtest/GameTest.h"
#include "rules/common/Game.h"
#include "rules/save/Save.h"
#include "rules/save/SaveBounds.h"
#include "world/Universe.h"

namespace {

using LongGame = GameTest;

TEST_F(LongGame, PlayedPastTwentyYearsItSavesLoadsAndSavesAgainWhole) {
    testing::internal::CaptureStderr();
    game.run(R"(
        set playTime 631151990
        wait 30
        set arrive "Wolf 359"
    )");
    ASSERT_GT(Game::PlayTime(), SaveBounds::kMostPlayTime);
    const int written = Game::save->_slot;

    // Loaded as the load screen loads it, played on and saved twice, round the auto-saves.
    Save::MakeLive(Save::LoadGame(written));
    EXPECT_EQ(Game::PlayTime(), SaveBounds::kMostPlayTime);
    Universe::getInstance()->ReLoadGame();
    game.run(R"(
        wait 30
        set arrive "Sol"
        wait 5
        set arrive "Wolf 359"
    )");
    for (int slot = 0; slot < Save::kAutoSlots; ++slot) EXPECT_FALSE(Save::LoadGame(slot)->_damaged);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("out of range")));
    EXPECT_THAT(engine::files::list(game.dataDir() + "/saves"),
                testing::Each(testing::Not(testing::EndsWith(".damaged"))));
}

}  // namespace
