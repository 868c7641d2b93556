// The roles that fight for or against the player.
#include "world/ships/NpcRoles.h"

#include <algorithm>

#include "rules/common/Rndm.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipMercMode.h"
#include "world/ships/Flight.h"

namespace {

/// A follower that is not busy takes on the nearest ship that `isFoe`, and otherwise stays with the player.
template <class Test>
void Guard(Ship& follower, const Ships& npcs, Test isFoe) {
    Ship* player = ShipsManager::player_ship;
    if (!player || (follower.targetObject && !follower.TargetsPlayer())) return;
    if (Ship* foe =
            NearestShip(npcs, follower, [&](const Ship& other) { return &other != &follower && isFoe(other); })) {
        follower.Attack(foe);
    } else if (!follower.targetObject) {
        follower.StandDown(player);
    }
}

}  // namespace

void NpcRoles::Direct(Ship& ship) {
    if (!IsAlive(ship.targetObject)) ship.targetObject.reset();

    const NPCType* role = ship.behaivor;
    if (role == NPCType::Miner) {
        Mine(ship);
    } else if (role == NPCType::Ally) {
        Escort(ship);
    } else if (role == NPCType::Mercenary) {
        FlyWing(ship);
    } else if (role == NPCType::AllyAFK) {
        ship.Freeze = true;
    } else if (role == NPCType::Enemy) {
        ++enemiesCount;
        if (!ship.targetObject) Hunt(ship);
    } else {
        const bool awake = ship.targetObject || Idle(ship);
        // An angler that has just turned on the player counts too, or its waking would look like a victory.
        if (awake && role == NPCType::Angler) ++enemiesCount;
    }
}

void NpcRoles::Escort(Ship& ally) {
    Guard(ally, npcs, [](const Ship& other) {
        return other.behaivor == NPCType::Enemy ||
               (other.behaivor == NPCType::Pirate && other.AttackMode && other.TargetsPlayer());
    });
    ally.TakeFormationSlot(allies++);
}

void NpcRoles::FlyWing(Ship& wingman) const {
    const Ship* player = ShipsManager::player_ship;
    const bool joinsIn = player && player->AttackMode && Game::save->_extra.fleetMode == ShipMercMode::Attack->id;
    const GameObject* playersQuarry = joinsIn ? player->targetObject.get() : nullptr;
    Guard(wingman, npcs, [&](const Ship& other) {
        const bool attacksUs = other.AttackMode && (other.TargetsPlayer() || other.targetObject.get() == &wingman);
        return attacksUs || (&other == playersQuarry && !other.behaivor->FollowPlayer);
    });
}

/// The player is as likely a pick as each of his followers, of whom the nearest stands in for all.
void NpcRoles::Hunt(Ship& enemy) const {
    const auto isFollower = [](const Ship& other) { return other.IsAlive() && other.behaivor->FollowPlayer; };
    const auto followers = std::ranges::count_if(npcs, [&](const Ship* other) { return isFollower(*other); });
    if (Rndm::boolean(1.0 / static_cast<double>(followers + 1))) {
        enemy.Attack(ShipsManager::player_ship);
        return;
    }
    Ship& follower = *NearestShip(npcs, enemy, isFollower);
    enemy.Attack(&follower);
    if (!follower.targetObject || follower.TargetsPlayer()) follower.Attack(&enemy);
}
