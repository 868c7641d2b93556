/*
 * Sends police after a player who attacks civilians. The roll goes by the system's security, and a
 * success hands over to the spawning, which orders a ship to match the player's over the bus and
 * then directs whatever ships the order brings back.
 */
#include "world/encounters/LawGuards.h"

#include "rules/common/SystemSafety.h"
#include "world/encounters/EncounterKit.h"
#include "world/encounters/MinerPirates.h"
#include "world/ships/ShipTarget.h"

void RollLawGuard() {
    const std::pair<const SystemSafety*, double> chances[] = {
        {SystemSafety::High, 0.7}, {SystemSafety::Medium, 0.5}, {SystemSafety::Low, 0.3}};
    for (const auto& [security, chance] : chances) {
        // The rows name different levels, so at most one draw is made. A level that isn't listed
        // gets no guard.
        if (security == ShipsManager::security && Rndm::boolean(chance)) SpawnLawGuardToPlayer();
    }
}

void SpawnLawGuardToPlayer() {
    const Ship* player = ShipsManager::LivePlayer();
    if (!player) return;

    MissionTask task;
    task.shipName = text("GuardPartName") + std::to_string(Rndm::integer(3, 5));
    task.shipType = ModelToMatch(player->type->baseCost);
    task.shipLevel = ShipLevel::Level4;
    task.shipBehavior = NPCType::LawForces;
    task.color = 0xFFFFFFFF;
    task.straightX = task.straightY = 1;
    task.linkRequest = true;
    bus.emit(Events::SPAWN_PIRATE, task);
    // The ships are read from the order as soon as `emit` returns, so it must be filled by then.
    for (Ship* guard : task.link) guard->Attack(ShipsManager::hiddenTarget);
}
