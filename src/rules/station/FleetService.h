// Paying for the repair and resupply of wingmen, which only a station nearby can carry out.
#pragma once

#include <cstdint>
#include <vector>

class ShipInfo;

namespace FleetService {

/// A wingman who is in the player's system.
struct Customer {
    ShipInfo* ship = nullptr;
    bool nearStation = false;
};

enum class Result { Done, TooPoor, TooFar };

/// At the price that the player was quoted.
Result Repair(const Customer& wingman, int quotedPrice);

/// For all of them, near a station or not.
std::int64_t CalcRepairAll(const std::vector<Customer>& wingmen);
/// Serves and charges for those near a station. False, with nothing changed, unless the balance would cover them all.
bool RepairAll(const std::vector<Customer>& wingmen);

}  // namespace FleetService
