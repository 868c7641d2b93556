/*
 * Sends pirates after a mining player, in numbers and models that follow the base cost of his
 * ship. An order is filled in first, then sent over the bus, and the ships that come back in its
 * `link` are given their targets one by one. The choice of a model is open to other callers too,
 * and the police guard uses it.
 */
#include "world/encounters/MinerPirates.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/career/NameGenerator.h"
#include "rules/common/Events.h"
#include "rules/common/Rndm.h"
#include "rules/ships/DamageTable.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "world/Universe.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipTarget.h"
#include "world/ships/ShipsManager.h"
#include "world/story/Stories.h"

namespace {

// The base cost of the player's ship above which pirates bring escorts, and above which half of them stay away.
constexpr double kWorthEscorts = 50'000'000;
constexpr double kFearsome = 300'000'000;
constexpr int kAmbushDistance = 200;

// Stands in when no battle model fits the player's cost. Each of the five has one chance in five:
// a draw of 0.5 passes the first two tests and gives `VALKIRIA`.
const ShipType* FallbackModel() {
    const double draw = Rndm::float_(0, 1);
    if (draw > 0.8) return ShipType::KLA8M;
    if (draw > 0.6) return ShipType::AVANT;
    if (draw > 0.4) return ShipType::VALKIRIA;
    return draw > 0.2 ? ShipType::ZEUS : ShipType::SCORPION;
}

// Escorts make up for a pirate much cheaper than the player. At 240 million against 80 million the
// ratio is 3, which asks for 2 escorts, but the cap may cut them to 1. At 400 million the ratio of
// 5 asks for 4, and the cap leaves 3.
int EscortCount(double playerCost, const ShipType& model) {
    const double costRatio = playerCost / model.baseCost;
    if (costRatio < 2 || playerCost <= kWorthEscorts) return 0;
    const int cap = playerCost > kFearsome ? 3 : Rndm::float_(0, 1) >= 0.5 ? 2 : 1;
    return std::min(toInt(costRatio) - 1, cap);
}

MissionTask PirateTask(double playerCost) {
    MissionTask task;
    task.shipName = NameGenerator::GetName();
    task.shipLevel = ShipLevel::Level4;
    task.shipBehavior = NPCType::Pirate;
    task.linkRequest = true;
    task.wantCargo = true;
    // At a fixed point the ships are simply there, without a warp flash.
    task.straightX = task.straightY = 1;
    // The model must be chosen before the color and the escorts, which are both worked out from
    // it.
    task.shipType = ModelToMatch(playerCost);
    task.color = Rndm::pick(task.shipType->colors);
    task.supportShips = EscortCount(playerCost, *task.shipType);
    return task;
}

Ship* FirstMiner() {
    const auto& ships = Universe::getInstance()->shipsManager->shipsNPC;
    const auto miner = std::ranges::find_if(ships, [](const auto& ship) { return ship->behaivor == NPCType::Miner; });
    return miner == ships.end() ? nullptr : miner->get();
}

/// Without a victim the pirate prowls, and finds the player by itself.
void GiveOrders(Ship& pirate, Ship* victim) {
    pirate.scanCargoAnyWay = true;
    pirate.AttackMode = victim != nullptr;
    if (!victim) {
        pirate.targetObject = ShipsManager::hiddenTarget;
        return;
    }
    pirate.wantTargetCargo = false;
    pirate.behaivor = NPCType::Enemy;
    pirate.targetObject = victim;
    const Blow token = Blows::Provocation();
    pirate.AddDamage(token.damage, token.kind, victim);
}

}  // namespace

const ShipType* ModelToMatch(double playerCost) {
    // Takes models above 30 percent of the player's cost and up to all of it, but none dearer than
    // `KLA8M`. For 100 million that means over 30 and up to 100 million, if the cap allows it.
    std::vector<const ShipType*> candidates;
    for (const ShipType* model : ShipType::enumBattle) {
        const bool matches = model->baseCost > 0.3 * playerCost && model->baseCost <= playerCost;
        if (matches && model->baseCost <= ShipType::KLA8M->baseCost) candidates.push_back(model);
    }
    // The list must not be empty when it is picked from.
    if (candidates.empty()) candidates.push_back(FallbackModel());
    return Rndm::pick(candidates);
}

void SpawnPirateToMiner() {
    Ship* player = ShipsManager::LivePlayer();
    if (!player) return;
    const double playerCost = player->type->baseCost;
    if (playerCost > kFearsome && Rndm::float_(0, 1) > 0.5) return;

    MissionTask task = PirateTask(playerCost);
    // One time in ten the pirate goes for a miner instead, if there is one about. The cargo is
    // then of no interest to him.
    Ref<Ship> victim = Rndm::float_(0, 1) >= 0.9 ? FirstMiner() : nullptr;
    if (victim) task.wantCargo = false;
    // A waiting side quest overrules the draw above, so it has to come after it. The player
    // becomes the victim, and the fixed point gives way to a distance of 200.
    if (Stories::SideQuestAwaits(ButtonNames::BUTTON_MINING_PIRATE_SPAWN)) {
        task.straightX = task.straightY = MissionTask::kNoPosition;
        task.distance = kAmbushDistance;
        victim = player;
    }

    bus.emit(Events::SPAWN_PIRATE, task);
    for (const auto& pirate : task.link) {
        if (pirate != task.link.front()) pirate->wasFirstAttackedMessage = true;
        GiveOrders(*pirate, victim);
    }
    // Announced last, when the ships already have their orders.
    SendAction(ButtonNames::BUTTON_MINING_PIRATE_SPAWN);
}
