/*
 * Builds a Save in memory, some of it by direct assignment and some through the sections' own
 * methods; making it the live game or storing it is left to the caller.
 */
#pragma once

#include "rules/career/MissionCard.h"
#include "rules/modules/Module.h"
#include "rules/save/Save.h"

/// A game with something in every section, told apart from others by its balance.
inline Ref<Save> PlayedGame(std::uint32_t balance) {
    auto game = makeRef<Save>();
    game->_player.secXf = 1030.5;
    game->_scan.Visited = {{1, 0b111, 1}, {2, 0b1, 0}};
    game->_scan.GetDataId(3);
    game->_cargo->balance = balance;
    game->_cargo->AddCargo(GoodsType::Tea, 2);  // what the start ship holds
    game->_shipCurrent = ShipData::StartShip();
    game->_ships.emplace_back(ShipData::StartShip())->Station = "New Horizon";
    // Needs the current ship set above, since it takes that ship's first module. The storage gets
    // a clone, so the ship keeps its own.
    game->_modulesStorage.Add(game->_shipCurrent->Modules.front()->Clone(), "New Horizon");
    game->_progress.timeSpentInGame = 900;
    game->_progress.missions.push_back(makeRef<MissionCard>());
    game->_progress.AddBounty("Pirate", "Sol", 100);
    game->_progress.AddSystemFine("Sol", 50);
    game->_progress.AddStationReputation("New Horizon", 2.5);
    game->_extra.karma = -7;
    game->_quests.SaveQuestStep(100'001, 2);
    game->_ownStation.AddCargo(GoodsType::Gold, 30);
    game->_extra2.experementalModuleRndSeed = 77;
    return game;
}
