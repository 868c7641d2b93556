/*
 * Reads a parsed quest file, works out how its fights are balanced, and registers the quest with
 * the game. `Register` checks the steps and the id first, then weighs the two sides, fills in a
 * missing reward and appends to `Game::eQuests` and `Game::eQuestsSettings`, where one index
 * stands for one quest. `FinishBuiltInQuests` records how many quests exist at that point, and
 * `DropPlayerQuests` cuts both lists back to that count, so built-in quests must be loaded before
 * the first call and player quests after it.
 */
#include "rules/quests/StoryMod.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Faults.h"
#include "engine/core/Strings.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/quests/QuestFile.h"
#include "rules/save/SaveBounds.h"
#include "rules/ships/ShipType.h"

namespace {

struct CastMember {
    std::string name;
    int cost = 0;
    bool isEnemy = false;
};

/// Every named ship of a quest. It is an enemy once a card hunts it or an order sends it at the player.
std::vector<CastMember> ListCast(const StorySteps& steps, QuestSettings& quest) {
    std::vector<CastMember> cast;
    for (const StoryPart& step : steps) {
        if (const MissionCard* card = step.task_on_station; card && card->Type == MissionType::PirateHunt) {
            cast.push_back({card->TargetShipName, card->TargetShipType->baseCost, true});
        }
        for (const ShipSpawn& ship : step.shipSpawn) {
            // The first entry of a name stands: a later spawn under the same name adds neither a
            // cost nor its `autoLVL` to the quest.
            if (std::ranges::find(cast, ship.Name, &CastMember::name) != cast.end()) continue;
            cast.push_back({ship.Name, ship.autoLVL ? 0 : ship.shipModel->baseCost});
            quest.EnemyAutoLVL = quest.EnemyAutoLVL || ship.autoLVL;
        }
        // Orders come after the step's spawns, so a ship can be spawned and turned on the player
        // in one step. An order for a name not yet in the cast is passed over, and a ship once
        // marked as an enemy stays one.
        for (const ShipControl& order : step.shipControl) {
            const auto member = std::ranges::find(cast, order.ShipName, &CastMember::name);
            if (member != cast.end() && order.SetTarget == "player" && order.Attack) member->isEnemy = true;
        }
    }
    return cast;
}

void WeighSides(const StorySteps& steps, QuestSettings& quest) {
    // `ListCast` also sets `quest.EnemyAutoLVL` on the way, so this loop does more to the settings
    // than the sums below.
    for (const CastMember& ship : ListCast(steps, quest)) {
        if (ship.isEnemy) {
            ++quest.EnemiesCount;
            quest.TotalEnemiesCost += ship.cost;
            quest.MaxEnemyShipCost = std::max(quest.MaxEnemyShipCost, ship.cost);
        } else {
            ++quest.AllyCount;
            quest.TotalAllyCost += ship.cost;
        }
    }
    quest.EnemiesVsAllyCost = quest.TotalEnemiesCost - quest.TotalAllyCost;
}

/// The token sum for a quest that names no reward, or may not.
int TokenReward(const StorySteps& steps, const QuestSettings& quest) {
    // Without an enemy the fight adds nothing, and sides of equal cost count as the easy fight. An
    // uphill fight with six jumps would come to 150 + 6 * 20 = 270 and is cut to 250. `front()`
    // requires each step to await at least one action.
    constexpr int kUphillFight = 150, kEasyFight = 50, kEachJump = 20, kMost = 250;
    int reward = 0;
    if (quest.EnemiesCount > 0) reward = quest.EnemiesVsAllyCost > 0 ? kUphillFight : kEasyFight;
    for (const StoryPart& step : steps) {
        if (contains(step.buttons_task.front(), ButtonNames::BUTTON_ACTION_WARP_END)) reward += kEachJump;
    }
    return std::min(reward, kMost);
}

void Register(QuestSettings quest, const Ref<StorySteps>& steps) {
    using Malformed = QuestFile::Malformed;
    if (steps->size() < 2) throw Malformed("\"questParts\" needs at least two steps");
    // A quest's step runs one past its last when it is done, and a save holds no higher step.
    if (std::ssize(*steps) > SaveBounds::kMostQuestStep) {
        throw Malformed(
            fmt::format("\"questParts\" has {} steps, more than {}", steps->size(), SaveBounds::kMostQuestStep));
    }
    if (quest.ID == 0) throw Malformed("\"ID\" must lie between 1 and 2147483647");
    if (QuestSettings::Find(quest.ID)) throw Malformed("another quest has the \"ID\" " + std::to_string(quest.ID));

    // The sides are weighed before the reward, as `TokenReward` reads the enemy count and the cost
    // difference set here. A reward of 0 means that the file named none.
    WeighSides(*steps, quest);
    if (quest.Reward == 0) quest.Reward = TokenReward(*steps, quest);
    Game::eQuestsSettings.push_back(std::move(quest));
    Game::eQuests.push_back(steps);
}

}  // namespace

bool StoryMod::LoadStoryMod(const nlohmann::json& file, bool isPlayerFile, std::string_view fileName) {
    try {
        const QuestFile quest(file, isPlayerFile);
        for (BarRumor& rumor : quest.ReadRumors()) Game::Rumors.push_back(std::move(rumor));
        Register(quest.settings, quest.ReadSteps());
        return true;
    } catch (const QuestFile::Malformed& fault) {
        reportSkipped(fileName, fault.what());
        return false;
    }
}

void StoryMod::FinishBuiltInQuests() {
    externalRMR::LoadExternalRMR();
    Game::eQuestInitialCount = static_cast<int>(Game::eQuests.size());
}

void StoryMod::DropPlayerQuests() {
    Game::eQuests.resize(Game::eQuestInitialCount);
    Game::eQuestsSettings.resize(Game::eQuestInitialCount);
}
