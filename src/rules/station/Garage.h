// The player's parked ships: parking, swapping, selling, and having one brought from another station.
// Stations are named as in the catalogue, or by the own station's name.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

class ShipData;
struct ShipType;

namespace Garage {

enum class SwapResult { Swapped, ParkedElsewhere, TooMuchCargo };

struct TransferOffer {
    double lightYears = 0;
    int fee = 0;
};

/// Adds the ship as the last of the parked ones.
void Park(Ref<ShipData> ship, const std::string& station);
/// Reports a large enough collection to the game services.
void NoteCollection();

/// Parks the flown ship and makes the other the save's current one, which the ships manager then loads.
SwapResult Swap(const Ref<ShipData>& parked, Ref<ShipData> flown, const std::string& station);
/// From wherever it is parked. False when it is no longer the player's.
bool Sell(const Ref<ShipData>& parked);

/// "Station (System)", or the bare name of a station that the galaxy no longer has.
std::string Whereabouts(const ShipData& parked);
int TransferFee(const ShipType& model, double lightYears);
/// A station whose place is not known counts as next door.
TransferOffer OfferTransfer(const ShipType& model, std::string_view from, std::string_view to);
/// False, with nothing changed, unless the balance is above the fee.
bool Transfer(ShipData& parked, const std::string& station, int fee);

}  // namespace Garage
