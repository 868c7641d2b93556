/*
 * Plays couriers, smuggling jobs, bar quests and online tasks through the port board, the bar and
 * the ship's log, then compares the screens with the save. DockAt brings the ship to a station and
 * Courier builds a card with known terms; the tests put such cards on the board by an event or
 * straight into the save's mission list. The board, the log and missions() work on that same list,
 * so a test can change it behind an open screen. Tests that check a payment set the balance to 0
 * first, so the sum they expect is the reward alone.
 */
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "playtest/GameTest.h"
#include "rules/career/DailyTaskProcessor.h"
#include "rules/career/ExpeditionProcessor.h"
#include "rules/career/MissionCard.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/Fleet.h"
#include "rules/ships/ShipInfo.h"
#include "ui/kit/Compose.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

class MissionScreens : public GameTest {
protected:
    // The order matters: the jump has to end before the ship is placed near the station, and the
    // ship has to stand still before the station is selected. STATION_SELECTED carries an index
    // into the state's station list, so the name is looked up there first. A name that is not in
    // the list sends no event.
    void DockAt(const std::string& station) {
        game.set("system", DBs::GetStation(station)->system);
        game.run("wait 1\nexpect jumping == false within 30\nread");
        game.set("near", station);
        game.run("expect ship.speed == 0 within 5");
        for (int index = 0; index < game.valueAt("stations.count"); ++index) {
            if (game.state()["stations"][index]["name"] == station) bus.emit(Events::STATION_SELECTED, int{index});
        }
        game.wait(1);
    }

    // HomeStation is filled in before HomeSystem() is asked for, and the result is dereferenced,
    // as is the looked-up destination. Both names must therefore be stations that DBs knows.
    static Ref<MissionCard> Courier(const std::string& from, const std::string& to) {
        auto card = makeRef<MissionCard>();
        card->SetTerms(MissionType::Courier, ReputationLevel::LowLevel);
        card->HomeStation = from;
        card->SetDestination(*DBs::GetStation(to), *card->HomeSystem());
        return card;
    }

    static MissionCards& missions() { return Game::save->_progress.missions; }
};

TEST_F(MissionScreens, ACourierJobIsTakenLookedUpAndHandedIn) {
    DockAt("Frontier Lab");
    game.tap("BUTTON_SCREEN_PORT_MISSIONS");
    const auto locked = Courier("Frontier Lab", "Boyce Hub");
    // The terms were set at the low level and just the level is raised afterwards. This card is
    // offer1, which shares the board with the courier job that the test accepts as offer0.
    locked->Level = ReputationLevel::HighLevel;
    bus.emit(Events::SET_MISSIONS, MissionCards{Courier("Frontier Lab", "Cooper City"), locked});
    game.run(R"(
        tap offer0
        tap MissionAcceptYes
        expect missions.count == 1
        tap mission0
        tap MissionStillActiveAnswerContinue
        tap MenuClose
        set action BUTTON_SCREEN_MISSIONS_SHIP
        tap mission0
        tap ShowOnMap
        expect screen == galaxyMap within 1
    )");
    EXPECT_EQ(GalaxyMap::_instance->PointSelected->name, DBs::GetStation("Cooper City")->system);
    game.set("action", "BUTTON_SCREEN_GALAXY_MAP");

    DockAt("Cooper City");
    game.tap("BUTTON_SCREEN_PORT_MISSIONS");
    // Empties the offers alone. The accepted job lives in the save's progress, so mission0 can
    // still be tapped on this board.
    bus.emit(Events::SET_MISSIONS, MissionCards{});
    game.run(R"(
        set balance 0
        tap mission0
        see MissionCompleted
        expect balance == 10000
        expect missions.count == 0
    )");
}

TEST_F(MissionScreens, AMissionThatEndsBehindTheBoardIsNotPaid) {
    missions() = {Courier("Frontier Lab", "Cooper City")};
    DockAt("Cooper City");
    game.run("set balance 0\ntap BUTTON_SCREEN_PORT_MISSIONS");
    // The list is emptied after the board was opened, so the tap below meets a row whose mission
    // has already gone. It must pay nothing, and the row must disappear.
    missions().clear();
    game.run("tap mission0\nexpect balance == 0");
    EXPECT_FALSE(game.sees("mission0"));
}

TEST_F(MissionScreens, OpeningTheTargetsBarPaysASmuggler) {
    // The copied Ref points to the same card as the list does, so the changes below alter the
    // mission in the save.
    const auto job = missions().emplace_back(Courier("Frontier Lab", "Cooper City"));
    job->Type = MissionType::TransferGoods;
    job->HomeStation = "";
    job->TargetGoods = GoodsType::PersonalWeapons;
    job->TargetGoodsCount = 2;
    DockAt("Cooper City");
    // The two units in the hold match TargetGoodsCount. Opening the bar is enough to be paid, with
    // no tap on the mission itself.
    game.run(R"(
        set cargo.PersonalWeapons 2
        set balance 0
        tap BUTTON_SCREEN_PORT_BAR
        expect balance == 10000
        expect dialog == true within 1
    )");
}

TEST_F(MissionScreens, BackKeepsAMissionInTheLogAndALateOneIsWrittenOff) {
    missions() = {Courier("Frontier Lab", "Cooper City"), Courier("Frontier Lab", "Boyce Hub")};
    // The failed mission is the second one, so settling it first leaves the other at index 0 and
    // mission0 still names it. Back must close that mission's question without an answer, which
    // keeps the count at 1 until Decline is tapped.
    missions()[1]->TimeStart = MissionCard::ForcedFailure;
    game.run(R"(
        set action BUTTON_SCREEN_MISSIONS_SHIP
        tap mission1
        tap MissionAcceptReward
        tap mission0
        key Back down
        key Back up
        expect missions.count == 1
        tap mission0
        tap MissionStillActiveAnswerDecline
        expect missions.count == 0
    )");
}

TEST_F(MissionScreens, AQuestFromTheBarIsAbandonedInTheLog) {
    // Looks for a quest that is the sole offer at its station and has its requirements met, so
    // quest0 in the bar can be no other. BarOffers is compared by address, so it has to return
    // pointers into eQuestsSettings and not to copies.
    const auto quest = std::ranges::find_if(Game::eQuestsSettings, [](const QuestSettings& quest) {
        const auto offers = QuestSettings::BarOffers(quest.StationName, 1e6, 1e6);
        return offers == std::vector{&quest} && quest.CheckRequirements() == QuestRefusal::None;
    });
    ASSERT_NE(quest, Game::eQuestsSettings.end());
    DockAt(quest->StationName);
    game.set("rank.battle", "80000000");
    game.run(R"(
        tap BUTTON_SCREEN_PORT_BAR
        tap mercenary1
        tap MissionAcceptYes
        tap BarDrinkVodka
        tap quest0
        tap MissionAcceptYes
        tap MenuClose
        wait 3
        read
    )");
    EXPECT_EQ(Fleet::hired.size(), 1u);
    EXPECT_NE(Game::save->_quests.questsActiveID[0], kNoQuest);

    ShipsManager::player_ship->info->SetHull(0);
    ShipsManager::player_ship->killMe = true;
    // Setting killMe does not remove the ship at once. Frames must run until LivePlayer() returns
    // null, or the log would still be opened with a ship.
    ASSERT_TRUE(game.waitUntil([] { return !ShipsManager::LivePlayer(); }, 5)) << "the log needs no ship";
    game.run(R"(
        set action BUTTON_SCREEN_MISSIONS_SHIP
        tap quest0
        tap QuestCancelYes
    )");
    EXPECT_EQ(Game::save->_quests.questsActiveID[0], kNoQuest);
    EXPECT_FALSE(game.sees("quest0"));
}

TEST_F(MissionScreens, FinishedOnlineTasksPayOnce) {
    Game::save_settings->_settings4.onlineTasks = true;
    game.set("rank.discovery", "15000000");
    game.set("balance", "0");
    game.set("action", "BUTTON_SCREEN_MISSIONS_SHIP");
    // The tasks have to exist before the next lines, because value() throws on an empty optional.
    // The log is already open at this point, so its rows must appear while it is shown.
    bus.emit(Events::GLOBAL_TIME_RECEIVED, DateFromMilliseconds(1.8e12));
    // This reference is read again after the reward is paid, so paying must leave CurrentTask
    // filled.
    DailyTask& task = DailyTaskProcessor::CurrentTask.value();
    task.done = task.count;
    for (ExpeditionTask& goal : ExpeditionProcessor::CurrentExpeditions.value().CurrentExpeditions)
        goal.done = goal.count;

    // The first tap on a row opens the finished task and takes its reward. The second tap must
    // find no reward button, which shows that the task cannot be paid twice.
    for (const std::string row : {"dailyTask", "expeditionTask"}) {
        game.tap(row);
        if (row == "expeditionTask") {
            // The toast names the credits once, and the module apart from them.
            const auto credits = std::ranges::count_if(game.sightings(), [](const Sighting& seen) {
                return seen.label.find("10,000,000") != std::string::npos;
            });
            EXPECT_EQ(credits, 1);
        }
        game.tap("MissionAcceptReward");
        game.tap(row);
        EXPECT_FALSE(game.sees("MissionAcceptReward"));
    }
    EXPECT_EQ(Game::save->_cargo->balance, task.rewardCR + ExpeditionProcessor::RewardCredits);
    EXPECT_TRUE(game.sees(kit::Price(Game::save->_cargo->balance))) << "the log shows the balance as it is now";
    // at() throws if a material was never stored, so a missing reward fails the test as surely as
    // one that is too small.
    for (const CraftMaterial* material : task.rewardMaterials) {
        EXPECT_GE(Game::save->_extra.materials.at(material->_id), DailyTask::MaterialUnits);
    }
    // A single entry means that one module was delivered; a second payout would add another
    // station name.
    EXPECT_EQ(Game::save->_modulesStorage.Station, std::vector<std::string>{"Frontier Lab"});
}

}  // namespace
