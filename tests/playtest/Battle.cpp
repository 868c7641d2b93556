/*
 * Removes the NPCs, takes the player far out and asks for the ships one by one over the event bus.
 * Each request brings back a link to its ship, which is then placed and kept for the caller. A
 * player ship must exist beforehand.
 */
#include "playtest/Battle.h"

#include <cmath>
#include <string>

#include "rules/common/Events.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "world/Universe.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

std::vector<Ref<Ship>> StageBattle(int ships) {
    constexpr double kFarOut = 60000, kInnerRing = 200, kSpread = 6, kTurn = 2.4;
    Universe::getInstance()->shipsManager->DestroyNPC();
    Ship& player = *ShipsManager::player_ship;
    player.setPosition(kFarOut, 0);
    std::vector<Ref<Ship>> cast;
    for (int index = 0; index < ships; ++index) {
        ShipSpawn request;
        request.Name = "Brawler " + std::to_string(index);
        request.shipModel = index % 3 ? ShipType::WASP : ShipType::ION;
        request.shipLevel = ShipLevel::Level3;
        request.warpEffect = false;
        // Asks for shipLink, which is used as soon as the emit returns and so must be filled by
        // then.
        request.linkRequest = true;
        request.shipBehaivor = index % 2 ? NPCType::Enemy : NPCType::Ally;
        bus.emit(Events::SPAWN_SHIP, request);
        // Ship 0 stands 200 units away, ship 10 at 260.
        const double distance = kInnerRing + index * kSpread;
        request.shipLink->setPosition(player.x + std::cos(index * kTurn) * distance,
                                      player.y + std::sin(index * kTurn) * distance);
        cast.push_back(request.shipLink);
    }
    return cast;
}
