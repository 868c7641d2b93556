// The quest files that ship: everything they name exists, and every branch can be walked to its end.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/storage/Files.h"
#include "rules/career/MissionType.h"
#include "rules/common/CharacterType.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/goods/GoodsType.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryMod.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "world/SilentWorldTest.h"
#include "world/story/StoryManager.h"

namespace {

// Compares the whole name exactly, so a difference in case or spelling makes a quest's planet
// unknown.
bool IsCatalogueBody(std::string_view name) {
    return std::ranges::count(DBs::PLANETS, name, &RealPlanetDBItem::Name) > 0;
}

/// Whether the game ever sends this action, given the ships that the quest has brought in so far.
bool CanHappen(const std::string& action, const std::set<std::string>& ships) {
    using namespace ButtonNames;
    // Holds what follows the prefix that matched last. The lambda below writes it and the
    // conditions read it, so it may only be used once a call has returned true.
    std::string rest;
    // On a mismatch it leaves rest alone and returns false, which lets two prefixes be tried in
    // one condition with ||.
    const auto after = [&](const std::string& prefix) {
        if (action.starts_with(prefix)) rest = action.substr(prefix.size());
        return action.starts_with(prefix);
    };
    // Black Sol, and OWN below, are accepted by name in addition to whatever the database finds.
    if (after(BUTTON_ACTION_WARP_END_SYSTEM_)) return DBs::GetSystem(rest) || rest == "Black Sol";
    if (after(BUTTON_ACTION_CLICK_STATION_)) return DBs::GetStation(rest) || rest == "OWN";
    // Has to stand before the plain planet scan: that shorter prefix fits these actions too and
    // would leave TYPE_ at the front of the name.
    if (after(BUTTON_ACTION_SCAN_PLANET_TYPE_)) {
        return std::ranges::any_of(DBs::PLANETS, [&](const auto& body) { return body.type->_typeName == rest; });
    }
    if (after(BUTTON_ACTION_SCAN_PLANET_) || after(BUTTON_LAND_ON_PLANET_)) return IsCatalogueBody(rest);
    // The caller adds a step's ships before it asks, so a step may wait for a ship that it spawns
    // itself.
    if (after(BUTTON_ACTION_SHIP_DESTROYED_) || after(BUTTON_ACTION_SELECT_SHIP_)) return ships.contains(rest);
    if (after(BUTTON_COLLECT_CARGO_)) return GoodsType::getByName(rest) != nullptr;
    if (after(BUTTON_SHIP_STOP_)) {
        // For "Friend_at_Lem Hub" the separator is at 6: the ship is the first six characters, and
        // the goal starts at 6 + 4 = 10. The ship must have been spawned and the goal be a station
        // or a catalogue body.
        const size_t at = rest.find("_at_");
        const std::string goal = rest.substr(at + 4);
        return ships.contains(rest.substr(0, at)) && (DBs::GetStation(goal) || IsCatalogueBody(goal));
    }
    // What follows these prefixes is not looked at.
    if (after(BUTTON_TIME_TICK_) || after(BUTTON_ACTION_PLAYER_DIST_) || after(BUTTON_ACTION_SESMIC_CHRG_)) return true;
    // Only the ending is checked, not which mission type stands in the middle.
    if (after("BUTTON_ACTION_MissionType")) return rest.ends_with("Start") || rest.ends_with("COMPLETE");

    const std::string plain[] = {BUTTON_ACTION_DIALOG_COMPLETE, BUTTON_ACTION_WARP_END,
                                 BUTTON_ACTION_BOOST,           BUTTON_ACTION_SILENT_MODE,
                                 BUTTON_ACTION_GATES_REPAIR,    BUTTON_ACTION_SEISMIC_BOOM_S,
                                 BUTTON_CLICK_BUY_GREEN_GOODS,  BUTTON_CLICK_SELL_RED_GOODS,
                                 BUTTON_SCREEN_PORT_BAR,        BUTTON_PLANET_MINING_END,
                                 BUTTON_LEAVE_PLANET,           BUTTON_WARP_ALIEN_HOOK,
                                 BUTTON_OWNSTATION_UPGRADE_BAR, BUTTON_OWNSTATION_UPGRADE_TRADE};
    return std::ranges::count(plain, action) > 0;
}

/// A pilot who has no station could never go on from such a step.
bool NeedsOwnStation(const std::string& action) {
    using namespace ButtonNames;
    return action == BUTTON_ACTION_CLICK_STATION_ + "OWN" || action == BUTTON_OWNSTATION_UPGRADE_BAR ||
           action == BUTTON_OWNSTATION_UPGRADE_TRADE;
}

/// Only a station's own bar holds a quest back until the player's station is repaired.
bool WaitsForOwnStation(const QuestSettings& quest) {
    // A quest offered at random stations or in space is not held back by the flag, so there
    // OwnStationRequired alone is not enough.
    return quest.OwnStationRequired && !quest.isRandomStationQuest && !quest.isRandomSpaceQuest;
}

/// The loader replaces a misspelt key by a default without a word, so what it loaded is compared with the file.
void ExpectKeysWereUnderstood(const nlohmann::json& written, const StoryPart& step) {
    for (size_t i = 0; i < step.dialogText.size(); ++i) {
        EXPECT_EQ(written["dialogText"][i]["character"], step.dialogText[i].character->_typeName);
    }
    for (size_t i = 0; i < step.shipSpawn.size(); ++i) {
        const nlohmann::json& ship = written["shipSpawn"][i];
        // Compares two truths, not two names: a misspelt model that fell back to ION gives false
        // on the left and true on the right.
        EXPECT_EQ(ship["shipModel"] == "ion", step.shipSpawn[i].shipModel == ShipType::ION) << ship;
        EXPECT_EQ(ship["shipLevel"], step.shipSpawn[i].shipLevel->_typeName);
        EXPECT_EQ(ship["shipBehavior"], step.shipSpawn[i].shipBehaivor->_typeName);
    }
    // The card is null for a step without a station task, and then the file has nothing to
    // compare.
    if (const MissionCard* card = step.task_on_station) {
        EXPECT_EQ(written["task_on_station"]["Type"], card->Type->_typeName);
        EXPECT_EQ(written["task_on_station"]["TargetGoods"], card->TargetGoods->_typeName);
        EXPECT_TRUE(card->TargetSystem && DBs::GetStation(card->HomeStation));
    }
}

class ShippedQuestsTest : public SilentWorldTest, public testing::WithParamInterface<std::pair<std::string, size_t>> {
protected:
    /// Plays the quest by sending what each step waits for, always giving the first answer or always the last.
    void Walk(const QuestSettings& quest, bool firstAnswers) {
        // Forgets the quest's earlier completion, so the second walk starts as fresh as the first.
        // The balance is not reset, hence the reading taken before the start.
        save()._quests = {};
        const uint32_t balance = save()._cargo->balance;
        StoryManager story(0);
        story.StartQuest(quest);
        story.Update(1);
        // Ends when the finished quest has no current step. The limit of 30 moves turns a branch
        // that circles, or an action that moves nothing, into a failure instead of an endless
        // loop.
        for (int moves = 0; const StoryPart* step = story.CurrentStep(); ++moves) {
            ASSERT_LT(moves, 30) << "stuck at step " << story.storyQuestID;
            // Only the last line of a dialog is asked for answers; a step without any is left by
            // its awaited action.
            const auto answers =
                step->dialogText.empty() ? std::vector<DialogOption>{} : step->dialogText.back().Answers();
            if (answers.empty()) {
                SendAction(step->buttons_task.front());
                continue;
            }
            const int branch = (firstAnswers ? answers.front() : answers.back()).id;
            bus.emit(Events::DIALOG_BUTTON_END_TOUCH, DialogAnswer{static_cast<int>(quest.ID), branch});
            // An answer's id is the questID of the step it leads to. An id without a step would
            // end the quest, so the step must exist before it is compared.
            ASSERT_TRUE(story.CurrentStep());
            EXPECT_EQ(story.CurrentStep()->questID, branch);
        }
        EXPECT_TRUE(save()._quests.FindQuestSaveData(quest.ID)->isCompleted);
        EXPECT_EQ(save()._cargo->balance, balance + quest.Reward);
    }
};

TEST_P(ShippedQuestsTest, NameOnlyWhatExistsAndCanBeFinished) {
    LoadDatabases();
    const std::string folder = AssetsFolder() + "/" + GetParam().first + "/";
    for (const std::string& name : engine::files::list(folder)) {
        SCOPED_TRACE(name);
        const auto file = nlohmann::json::parse(engine::files::read(folder + name, engine::limits::kSave).content);
        // Loading appends to both eQuestsSettings and eQuests, so the two back() calls below
        // belong to this file.
        ASSERT_TRUE(StoryMod::LoadStoryMod(file, false, name));
        const QuestSettings& quest = Game::eQuestsSettings.back();
        EXPECT_TRUE(!quest.SystemName.empty() || quest.RandomQuestRadius > 0) << "it is offered nowhere";

        // Grows in the order of the file: an order to a ship, or a wait for it, passes only if the
        // same or an earlier part spawned it.
        std::set<std::string> ships;
        size_t index = 0;
        for (const StoryPart& step : *Game::eQuests.back()) {
            // The index runs alongside the loaded steps, which relies on the loader keeping the
            // order of questParts.
            ExpectKeysWereUnderstood(file["questParts"][index++], step);
            for (const ShipSpawn& ship : step.shipSpawn) ships.insert(ship.Name);
            for (const ShipControl& order : step.shipControl) EXPECT_TRUE(ships.contains(order.ShipName));
            const std::string& awaited = step.buttons_task.front();
            EXPECT_TRUE(CanHappen(awaited, ships)) << awaited;
            // Such a step is allowed only in a quest that is not offered until the station is
            // there.
            if (NeedsOwnStation(awaited)) {
                EXPECT_TRUE(WaitsForOwnStation(quest)) << "offered to pilots without a station";
            }
        }
        // Where a step offers two answers, the two walks take one each.
        Walk(quest, true);
        Walk(quest, false);
    }
    EXPECT_EQ(Game::eQuests.size(), GetParam().second);
    // Checked after the whole folder is loaded, because a quest may require one from a later file.
    // An id of 0 asks for nothing.
    for (const QuestSettings& quest : Game::eQuestsSettings) {
        for (const uint32_t id : quest.RequestedQuestIDCompleted) EXPECT_TRUE(id == 0 || QuestSettings::Find(id));
    }
}

// Each pair is a folder and the number of quests it must yield, so adding or removing a quest file
// means changing its number. The folder name also becomes the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedQuestsTest,
                         testing::Values(std::pair{"questsen", 42}, std::pair{"questsru", 42},
                                         std::pair{"questscn", 35}),
                         [](const auto& language) { return language.param.first; });

}  // namespace
