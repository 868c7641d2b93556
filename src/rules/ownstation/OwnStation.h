// The live game's own station, and the player's orders to it: repair, storage, warp and a new look.
#pragma once

#include <string_view>

#include "rules/common/Game.h"
#include "rules/save/Save.h"

inline OwnStationData& OwnStation() {
    return Game::save->_ownStation;
}

bool PlayerIsAtOwnStation();
/// A new game knows only the name of the station's system: this looks its position up, if that is still to do.
void LocateOwnStation();

namespace StationOrders {

/// Has the assistant explain the repair, the first time that the player looks at the wreck.
void ExplainRepairOnce();
/// Uses what the hold has of the minerals needed. A completed repair takes up trade again.
void Repair();

// Storage. Goods are named by their keys; one that is no longer there is left alone.

/// The most that can be moved from the hold into the storage.
int MostToDeposit(std::string_view goods);
void Deposit(std::string_view goods, int units);
/// Moves as much as fits into a hold of that capacity, and returns how much that was.
int Take(std::string_view goods, int holdCapacity);
void ThrowAway(std::string_view goods);
void ToggleForSale(int entry);

// Warp, to the system that is selected on the galaxy map

enum class WarpResult { Done, Damaged, NoTarget, TooFar, AlreadyThere, Occupied };

/// In light years.
double GetNextJump();
/// Moves the record at once, and damages the station a little.
WarpResult Warp();

// Look

constexpr int kLookCount = 6;
constexpr std::uint32_t kLookPrice = 10'000'000;

/// False unless the balance is above the price. The station changes when its system is next built.
bool ChangeLook(int look);

}  // namespace StationOrders
