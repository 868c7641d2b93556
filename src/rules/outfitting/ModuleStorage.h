// The modules that the player has left at stations, by their index in the live save's storage: where each lies, and
// what selling it or having it brought here comes to. SlotFitting puts them in and takes them out.
#pragma once

#include <optional>
#include <string>

class Module;

struct TransferQuote {
    int mass = 0;
    double distance = 0;  ///< Light years.
    int fee = 0;
};

namespace ModuleStorage {

/// Gives every entry a station and drops those without a module.
void Tidy();

Module& At(int index);
const std::string& StationOf(int index);
/// An entry whose station is not known is at hand everywhere.
bool IsAt(int index, const std::string& station);

/// Wherever it lies.
void SellModule(int index);

int TransferFee(int mass, double distance);
/// Empty when either end of the way cannot be placed in the galaxy.
std::optional<TransferQuote> QuoteTransfer(int index, const std::string& destination);
/// False, with nothing changed, unless the balance is above the fee.
bool Transfer(int index, const std::string& destination, const TransferQuote& quote);

}  // namespace ModuleStorage
