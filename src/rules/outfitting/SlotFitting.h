// Everything that the player can do to one slot of a docked ship: buy into it, sell from it, and swap with the module
// storage. It is a short-lived view: it owns nothing, and reads the slot afresh at every call. A refusal changes
// nothing.
#pragma once

#include <string>
#include <vector>

class Module;
class ShipInfo;
struct BaseModule;
struct ModuleSubType;
struct ModuleType;

enum class FitRefusal {
    None,
    RackNeeded,    ///< Without the slot's cargo rack, the cargo aboard would not fit.
    WrongSize,     ///< Outside the slot's range of sizes.
    NoHangarBay,   ///< The model carries no fighters.
    HangarTooBig,  ///< The model's bay is smaller than the slot.
    HullDamaged,   ///< Armour is only exchanged on a whole hull.
    SecondCopy,    ///< The ship may carry only one of the category.
    TooPoor,
    Elsewhere,  ///< The stored module lies at another station.
};

/// What becomes of the module that a purchase replaces.
enum class OldModuleFate { Sell, Store };

/// What a station pays for a module: its price less its wear.
double SaleValue(const Module& module);

class SlotFitting {
public:
    SlotFitting(ShipInfo& ship, int slot, std::string station);

    /// Null while the slot is empty.
    Module* Installed() const;
    const ModuleType* moduleRestriction() const;
    /// The one category that a core slot takes; null for the other slots.
    const ModuleSubType* moduleSubTypeRestriction() const;
    int minSlotSize() const;
    int maxSlotSize() const;
    bool TakesSize(const BaseModule& row) const;
    /// Whether there is a module that may be sold or stored without another taking its place.
    bool CanBeEmptied() const;

    // The shop

    /// Whether the row could ever work in this slot.
    FitRefusal CheckRow(const BaseModule& row) const;
    /// Whether the player may go on to the purchase of the row.
    FitRefusal CheckChoice(const BaseModule& row) const;
    FitRefusal CheckPurchase(const BaseModule& row) const;
    /// Whether the player can afford the row without selling the old module, and that module is worth keeping.
    bool MayStoreOld(const BaseModule& row) const;
    FitRefusal BuyModule(const BaseModule& row, OldModuleFate fate);

    // The installed module

    FitRefusal CheckRemoval() const;
    FitRefusal SellInstalled();
    FitRefusal PutInStorage();

    // The storage; modules are named by their index in it

    /// The stored modules of a kind that the slot takes, whatever their size and wherever they lie.
    std::vector<int> StoredChoices() const;
    /// Fits the stored module; the installed one goes into storage here.
    FitRefusal UseModule(int index);

private:
    FitRefusal CheckHangar(const BaseModule& row) const;
    FitRefusal CheckStored(int index) const;
    bool IsSecondCopy(const BaseModule& row) const;
    double Refund() const;
    void FileInstalled();

    ShipInfo& ship_;
    int slot_;
    std::string station_;
};
