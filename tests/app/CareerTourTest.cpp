// A career away from the story, played through the game by input: each test one of a pilot's trades. Money, ships
// and standing with a station are arranged where they are not what is tried.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>

#include "playtest/GameTest.h"
#include "playtest/Pilot.h"
#include "rules/career/MissionCard.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/common/WorldState.h"
#include "rules/encounters/ArenaLevels.h"
#include "rules/encounters/StarSystemEvent.h"
#include "rules/galaxy/DBs.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/CargoData.h"
#include "rules/save/Save.h"
#include "rules/save/SaveSlots.h"
#include "world/encounters/EventManager.h"
#include "world/ships/Ship.h"
#include "world/stations/EventPoint.h"

namespace {

using namespace ButtonNames;

class Career : public GameTest {
protected:
    Pilot pilot{game};
};

// An empty target matches a card of that kind whatever its station, and TargetStation is then not
// read. The view is copied into a string because the filter may outlive the text it was given.
Pilot::CardFilter Kind(const MissionType* kind, std::string_view target = {}) {
    return [kind, target = std::string(target)](const MissionCard& card) {
        return card.Type == kind && (target.empty() || card.TargetStation->Name == target);
    };
}

std::int64_t Balance() {
    return Game::save->_cargo->balance;
}

TEST_F(Career, ErrandsAreRunBetweenSolAndSirius) {
    game.set("reputation.Thunder Station", "30");
    game.set("balance", "2000000");
    game.set("ship", "Delver");

    pilot.visit("Thunder Station", BUTTON_SCREEN_PORT_MISSIONS);
    for (const MissionType* kind : {MissionType::FindGoods, MissionType::MoneyHelp}) pilot.takeCard(Kind(kind));
    pilot.visit("Gagarin Port", BUTTON_SCREEN_PORT_MISSIONS);
    // Both cards must lead to Fort Bessel, so that one stop there hands in both.
    for (const MissionType* kind : {MissionType::Courier, MissionType::TransferGoods})
        pilot.takeCard(Kind(kind, "Fort Bessel"));
    ASSERT_EQ(Game::save->_progress.missions.size(), 4U);

    pilot.visit("Fort Bessel", BUTTON_SCREEN_PORT_MISSIONS);
    pilot.handInCard(Kind(MissionType::Courier));
    pilot.handInCard(Kind(MissionType::TransferGoods));
    // FindGoods was taken first, so it is at index 0 once the two errands for Fort Bessel are
    // gone. The reference is used only while that card is still held.
    const MissionCard& wanted = *Game::save->_progress.missions.at(0);
    ASSERT_EQ(wanted.Type, MissionType::FindGoods);
    pilot.buyGoods("Tiangong Ring", *wanted.TargetGoods, wanted.TargetGoodsCount);

    pilot.visit("Thunder Station", BUTTON_SCREEN_PORT_MISSIONS);
    const std::int64_t before = Balance();
    pilot.handInCard(Kind(MissionType::MoneyHelp));
    // MoneyHelp takes money from the pilot, so the difference is counted downwards: from 1000 to
    // 900 gives 100. The FindGoods reward must then lift the balance above 900, not above 1000.
    const std::int64_t given = before - Balance();
    EXPECT_GT(given, 0);
    pilot.handInCard(Kind(MissionType::FindGoods));
    EXPECT_GT(Balance(), before - given);
    EXPECT_EQ(Game::save->_cargo->GetCargoTypeCount(GoodsType::BasicMedicines), 0);
    EXPECT_TRUE(Game::save->_progress.missions.empty());
}

TEST_F(Career, PassesAGate) {
    // Where the gates stand and their repair are arranged: the passage is what is tried.
    game.set("system", "Wolf 1462");
    game.set("gates", "repaired");
    pilot.passGate();
    EXPECT_EQ(WorldState::currSystemName, "Isar");
}

TEST_F(Career, WinsARatingBattle) {
    // The start ship scoops fuel, which the way to the arena may need: it can lead past every station.
    pilot.travelTo(ArenaLevels::Active()->systemName);
    game.set("ship", "Gladiator");
    const std::uint32_t before = Game::save->_cargo->balance;
    const auto arena = std::ranges::find(EventManager::events, StarSystemEventType::Arena,
                                         [](const auto& event) { return event->type; });
    ASSERT_NE(arena, EventManager::events.end());
    // Held by reference rather than by iterator, as the list of events may change while the game
    // runs on.
    const Ref<StarSystemEvent> battle = *arena;

    // Set before the approach, so that the answer is ready when the question comes up.
    pilot.answerWith("QuestCancelYes");
    pilot.flyTo(*battle->point);
    // The link is empty until the opponents appear. Without this wait the loop below could find
    // nobody to fight.
    ASSERT_TRUE(pilot.waitFor([&] { return !battle->pirateLink.empty(); }, 30));
    for (const Ref<Ship>& bot : StarSystemEvent::Ships(battle->pirateLink)) {
        // An opponent may already have fallen during an earlier fight.
        if (bot->IsAlive()) pilot.fight(bot->Name);
    }
    EXPECT_TRUE(pilot.waitFor([] { return Game::save->_extra.arenaLVL == 1; }, 10));
    EXPECT_GT(Game::save->_cargo->balance, before);
}

/// Plays one session on that data folder in a process of its own, as a player who quits the game and starts it again,
/// and fails when the session did.
void PlaySession(const std::string& dataDir, const std::function<void(Playtest&, Pilot&)>& session) {
    // What a session leaves in statics such as Game::save ends with the child, so only the files
    // in the data folder reach the next session.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool played = false;
        try {
            Playtest game({.dataDir = dataDir});
            Pilot pilot{game};
            session(game, pilot);
            // Failed expectations in the child are recorded in its own copy of the test state, so
            // the exit status has to carry them to the parent.
            played = !testing::Test::HasFailure();
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
        }
        // Ends the child here, without exit handlers or static destructors. If it returned, it
        // would carry on with the parent's remaining tests.
        std::_Exit(played ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status, so WIFEXITED is asked first. A fatal failure
    // here leaves only this function, and the calling test goes on.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "a session failed";
}

void SaveToFirstSlot(Pilot& pilot) {
    pilot.backToFlight();
    pilot.press(BUTTON_ACTION_BOTTOM_MENU);
    pilot.press(BUTTON_ACTION_QUICKSAVE);
    pilot.press("slot1");
    pilot.press("ManualSaveBTN");
    pilot.press("YesAnswer");
}

// Expects the list of slots to be on show already, so callers press MenuPlayBTN first.
void LoadFirstSlot(Playtest& game, Pilot& pilot) {
    pilot.press("slot1");
    pilot.press("MenuLoadBTN");
    game.run("expect screen == flight within 10");
}

TEST(CareerBackups, CarryTheManualSavesOutAndBackIn) {
    // A writable array, because mkdtemp puts the name it chose in place of the X's.
    char folder[] = "/tmp/vorthane-backups-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dataDir = folder;

    PlaySession(dataDir, [](Playtest& game, Pilot& pilot) {
        game.newGame(true);
        game.set("balance", "123456");
        SaveToFirstSlot(pilot);
    });
    PlaySession(dataDir, [](Playtest& game, Pilot& pilot) {
        pilot.press("MenuPlayBTN");
        // The backup is made while the slot still holds 123456. The later save of 7 changes the
        // slot but not the backup.
        pilot.press("SaveBackupBTN");
        LoadFirstSlot(game, pilot);
        EXPECT_EQ(Balance(), 123456);
        game.set("balance", "7");
        SaveToFirstSlot(pilot);
    });
    {
        Playtest game({.dataDir = dataDir});
        Pilot pilot{game};
        // Shows that the slot really holds 7 before the restore; otherwise the 123456 at the end
        // would prove nothing.
        EXPECT_EQ(SaveSlots().At(0)->_cargo->balance, 7U);
        pilot.press("MenuPlayBTN");
        pilot.press("LoadBackupBTN");
        pilot.press("YesAnswer");
        LoadFirstSlot(game, pilot);
        EXPECT_EQ(Balance(), 123456);
    }
    // The block above has closed the last game by now, so none is still using the folder.
    std::filesystem::remove_all(dataDir);
}

}  // namespace
