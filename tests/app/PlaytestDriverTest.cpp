// The driver's arrangements and state, as acceptance scripts use them.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "playtest/GameTest.h"
#include "rules/career/MissionCard.h"
#include "rules/career/MissionType.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/WorldState.h"
#include "rules/goods/GoodsType.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/save/Save.h"

namespace {

using PlaytestDriver = GameTest;

// The handler notes the current system as each name arrives, so a name sent before the system is
// entered would be recorded with the system left behind and fail the comparison.
TEST_F(PlaytestDriver, AnArrivalSendsItsActionNamesOnceTheSystemIsEntered) {
    std::vector<std::pair<std::string, std::string>> heard;
    Subscriptions subscriptions;
    subscriptions += bus.on(Events::BUTTON_END_TOUCH, [&](const std::string& action) {
        if (action.starts_with(ButtonNames::BUTTON_ACTION_WARP_END))
            heard.emplace_back(action, WorldState::currSystemName);
    });
    game.run(R"(set arrive "Wolf 359")");
    // The whole list is compared, so a missing name, a third one or the reverse order fails too.
    const std::vector<std::pair<std::string, std::string>> wanted{
        {ButtonNames::BUTTON_ACTION_WARP_END, "Wolf 359"},
        {std::string(ButtonNames::BUTTON_ACTION_WARP_END_SYSTEM_) + "Wolf 359", "Wolf 359"}};
    EXPECT_EQ(heard, wanted);
}

TEST_F(PlaytestDriver, SetsPlayTimeBattleTimeAndTheOwnStationAndShowsMissionMarksAndRanks) {
    // The reference is shared with the save's own list, so changing the card below changes what
    // the game reports.
    const Ref<MissionCard> card = Game::save->_progress.missions.emplace_back(makeRef<MissionCard>());
    card->Type = MissionType::Courier;
    // With a start at 0 the play time is also the mission's age: 100 is within its term, 100000000
    // is past it.
    card->TimeStart = 0;
    game.run(R"(
        set playTime 100
        expect missions.0.failed == false
        expect missions.0.complete == false
        set playTime 100000000
        expect missions.0.failed == true
        set arenaLastBattleTime 600
        set ownStation.storage.Water 40
        set ownStation.storage.Water 15
        set ownStation.traders 3
        expect ranks.trade == Penniless
        set rank.trade 600000000
        expect ranks.trade == Elite
        set karma 0
        expect ranks.morality == Average
    )");
    // The term has already run out here, so this shows that completion outranks it: the card no
    // longer counts as failed.
    card->Complete = true;
    EXPECT_EQ(game.valueAt("missions.0.complete"), true);
    EXPECT_EQ(game.valueAt("missions.0.failed"), false);
    EXPECT_GE(Game::save->_progress.timeSpentInGame, 100'000'000);
    EXPECT_EQ(Game::save->_extra.arenaLastBattleTimeSec, 600U);
    // The second set replaces the first; adding would give 40 + 15 = 55.
    EXPECT_EQ(OwnStation().GetCargoTypeCount(GoodsType::getByName("Water")), 15);
    EXPECT_EQ(OwnStation()._level_traders, 3U);
    // The same commands passed with 3 and 15, so it is the values that are refused, by an
    // exception.
    EXPECT_THROW(game.run("set ownStation.traders 7"), PlaytestFailure);
    EXPECT_THROW(game.run("set ownStation.storage.Water 100000"), PlaytestFailure);
}

TEST_F(PlaytestDriver, RecordsADoneQuestAsTheGameDoesAndPrintsAnyGoodsName) {
    constexpr std::uint32_t kQuest = 100'040;
    game.run("set questDone 100040");
    // The save goes through its byte form and back, which shows that the record outlives saving
    // and not only that it is in memory.
    const Save::Decoded back = Save::GetSaveFromBytes(Save::CreateByteSave(*Game::save).value());
    EXPECT_EQ(back.damage, "");
    ASSERT_NE(back.save->_quests.FindQuestSaveData(kQuest), nullptr);
    EXPECT_TRUE(back.save->_quests.FindQuestSaveData(kQuest)->isCompleted);
    EXPECT_THROW(game.run("set questDone 42"), PlaytestFailure);

    // As a damaged save may hold one.
    Game::save->_cargo->cargoType.emplace_back("Ore\xff\xfe");
    // Names and counts are parallel lists, so the name added above needs its count at the same
    // index.
    Game::save->_cargo->cargoCount.push_back(1);
    // The bytes FF and FE never occur in UTF-8, and the JSON library by default throws when it
    // dumps such text, so the name needs care before it is printed.
    EXPECT_NO_THROW(game.run("state cargo"));
    EXPECT_NO_THROW(game.run("expect cargo has Ore"));
}

}  // namespace
