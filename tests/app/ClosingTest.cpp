// The player closes the game: its window goes at once, and what it still writes, as the store of a win that a slow
// disk holds, is done after that, unseen, before the program ends.
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Engine.h"
#include "engine/services/GameServices.h"
#include "playtest/Playtest.h"
#include "rules/common/Game.h"
#include "rules/save/Achievements.h"
#include "rules/save/CloudSave.h"
#include "rules/save/Save.h"
#include "support/TempDataFolder.h"

namespace closing_test {

TEST(Closing, TheWindowGoesBeforeTheGameEndsWhatItStillWritesAndNothingOfThatIsLost) {
    const TempDataFolder folder;
    {
        Playtest game({.dataDir = folder.path(), .window = true});
        ASSERT_TRUE(game.engine().windowShown());
        ASSERT_TRUE(game.waitUntil([] { return Game::GameAchivesReady; }, 5));
        Game::CloudAchives->Unlock(Achievement::Courier);
        // As the system closes a window: the signal becomes the request to quit.
        ASSERT_EQ(std::raise(SIGTERM), 0);
        game.runUntilClosed();
        EXPECT_FALSE(game.engine().windowShown());
        EXPECT_NE(Game::GameService, nullptr) << "the game services ended before the window went";
    }
    std::stringstream stored;
    stored << std::ifstream(folder.path() + "/services/progress.json").rdbuf();
    EXPECT_THAT(stored.str(), testing::HasSubstr("\"Courier\""));
}

// An upload is asked of the services in steps, each on a later frame: the game closed before the last of them is
// given still writes the cloud save.
TEST(Closing, AnUploadUnderWayIsWrittenThoughTheWindowClosedBeforeItsLastStep) {
    const TempDataFolder folder;
    {
        Playtest game({.dataDir = folder.path(), .window = true});
        ASSERT_TRUE(game.waitUntil([] { return Game::GameServiceReady; }, 5));
        const Ref<Save> save = makeRef<Save>();
        save->_progress.timeSpentInGame = 90;
        ASSERT_TRUE(Game::CloudSaves->Save(save));
        ASSERT_EQ(std::raise(SIGTERM), 0);
        game.runUntilClosed();
    }
    std::ifstream stored(folder.path() + "/services/Vorthane0.savedgame");
    EXPECT_TRUE(stored.good()) << "the upload was lost";
}

}  // namespace closing_test
