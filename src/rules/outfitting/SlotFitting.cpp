/*
 * Checks and carries out changes to one slot of a ship: buying, selling, storing and fitting from
 * storage. Each action runs its checks first and touches credits, storage or the slot only after
 * they pass. CheckRemoval is common to them all, because even a replacement first takes the old
 * module out. The object holds a reference to the ship, which must outlive it. Where the shield's
 * maximum may fall, it is read before the slot changes and handed to HoldShieldCharge afterwards.
 */
#include "rules/outfitting/SlotFitting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/modules/ModuleRows.h"
#include "rules/modules/Modules.h"
#include "rules/outfitting/ModuleStorage.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

namespace {

/// A module comes out of storage drained and with its switches and weapon groups as new.
Ref<Module> Unpacked(const Module& stored) {
    // Starts from a new module of the same type, and only the fields copied below are carried
    // over. A further field that should survive storage has to be copied here as well.
    auto module = Module::setModule(stored.Type());
    module->integrity = stored.integrity;
    module->integrityMax = stored.integrityMax;
    module->ammo = stored.ammo;
    module->totalAmmo = stored.totalAmmo;
    module->priority_and_level = stored.priority_and_level;
    // A booster keeps the seed of its boosts in this field.
    module->fuel = stored.Is(ModuleSubType::Experimental2Booster) ? stored.fuel : 0;
    module->shields = 0;
    module->shieldsIsBroken = true;
    return module;
}

/// Taking out a shield booster, or putting a weaker module in its place, lowers the shield's most, and a charge above
/// the new most is lost with it, as the hull's is. A charge a little above a most that stays is left alone.
void HoldShieldCharge(ShipInfo& ship, double mostBefore) {
    // If the maximum falls from 300 to 200, a charge of 250 becomes 200. With an unchanged maximum
    // of 200, a charge of 201 stays.
    if (ship.ShieldMax < mostBefore) ship.SetShield(std::min(ship.Shield(), ship.ShieldMax));
}

}  // namespace

// A module that costs 1000 and has an integrity of 0.8 is worth 800. Callers round the result
// themselves.
double SaleValue(const Module& module) {
    return module.Type()->cost() * module.integrityPercent();
}

SlotFitting::SlotFitting(ShipInfo& ship, int slot, std::string station)
    : ship_(ship), slot_(slot), station_(std::move(station)) {}

Module* SlotFitting::Installed() const {
    return ship_.modules->At(slot_);
}

const ModuleType* SlotFitting::moduleRestriction() const {
    return ship_.modules->ModulesRestriction.at(slot_);
}

// The category is taken from the module now in the slot, so an empty core slot yields null as
// well.
const ModuleSubType* SlotFitting::moduleSubTypeRestriction() const {
    const Module* module = Installed();
    return module && moduleRestriction() == ModuleType::MainModule ? module->Type()->category : nullptr;
}

int SlotFitting::minSlotSize() const {
    const Module* module = Installed();
    // Sensors and life support may not be replaced by a smaller class than the one installed;
    // other slots start at class 1.
    const bool sizedToShip = module && (module->Is(ModuleSubType::Sensors) || module->Is(ModuleSubType::LifeSupport));
    return sizedToShip ? module->Type()->mClass : 1;
}

int SlotFitting::maxSlotSize() const {
    return ship_.modules->ModulesSizeMax.at(slot_);
}

bool SlotFitting::TakesSize(const BaseModule& row) const {
    return row.mClass >= minSlotSize() && row.mClass <= maxSlotSize();
}

bool SlotFitting::CanBeEmptied() const {
    // Core modules can only be replaced, because an empty core slot would no longer tell which
    // category it takes.
    return Installed() && !moduleSubTypeRestriction();
}

// Rows other than hangars pass at once. The ship type's largest hangar sets the limit, and without
// one no hangar fits.
FitRefusal SlotFitting::CheckHangar(const BaseModule& row) const {
    if (row.category != ModuleSubType::FighterHangar) return FitRefusal::None;
    const FighterHangar* largest = ship_.type->maxFighterHangar;
    if (!largest) return FitRefusal::NoHangarBay;
    return row.mClass > largest->mClass ? FitRefusal::HangarTooBig : FitRefusal::None;
}

bool SlotFitting::IsSecondCopy(const BaseModule& row) const {
    const int first = ship_.modules->GetModulesIndexByCategory(row.category);
    // A copy in this very slot does not count, since the new module would replace it.
    return row.singleton && first >= 0 && first != slot_;
}

double SlotFitting::Refund() const {
    const Module* old = Installed();
    if (!old) return 0;
    // The hull is taken back at its full price, without a deduction for wear. CheckPurchase
    // refuses a hull exchange while the ship's hull is damaged.
    return slot_ == Slot::Hull ? old->Type()->cost() : SaleValue(*old);
}

FitRefusal SlotFitting::CheckRow(const BaseModule& row) const {
    return TakesSize(row) ? CheckHangar(row) : FitRefusal::WrongSize;
}

// Removal is tested before the row, so a rack that is still needed is reported even if the size is
// wrong too.
FitRefusal SlotFitting::CheckChoice(const BaseModule& row) const {
    const FitRefusal removal = CheckRemoval();
    return removal != FitRefusal::None ? removal : CheckRow(row);
}

FitRefusal SlotFitting::CheckPurchase(const BaseModule& row) const {
    const bool changesHull = slot_ == Slot::Hull || row.category == ModuleSubType::Hull;
    if (changesHull && ship_.Hull() < ship_.HullMax) return FitRefusal::HullDamaged;
    if (IsSecondCopy(row)) return FitRefusal::SecondCopy;
    // Assumes that the old module is sold: a balance of 400 and a refund of 800 cover a price of
    // 1000. BuyModule tests again without the refund when the module is to be stored.
    if (ship_.cargo->balance + Refund() < row.cost()) return FitRefusal::TooPoor;
    return CheckChoice(row);
}

// A module without a price is not offered for storage, nor is the old one when the new row is a
// hull.
bool SlotFitting::MayStoreOld(const BaseModule& row) const {
    const Module* old = Installed();
    return old && old->Type()->cost() > 0 && row.cost() <= ship_.cargo->balance && row.category != ModuleSubType::Hull;
}

FitRefusal SlotFitting::BuyModule(const BaseModule& row, OldModuleFate fate) {
    if (const FitRefusal refusal = CheckPurchase(row); refusal != FitRefusal::None) return refusal;
    const bool storing = fate == OldModuleFate::Store;
    if (storing && row.cost() > ship_.cargo->balance) return FitRefusal::TooPoor;

    // Read before FileInstalled can empty the slot, so it tells whether the slot was empty before
    // the purchase.
    const bool wasEmpty = !Installed();
    const double fuel = ship_.Fuel();
    const double mostShield = ship_.ShieldMax;
    // One sum, so that a balance at its ceiling loses nothing of the refund.
    ship_.cargo->AddCredits(std::llround((storing ? 0 : std::floor(Refund())) - std::ceil(row.cost())));
    // The old module has to be filed before the new one goes in, or the new one would be stored
    // instead.
    if (storing) FileInstalled();
    ship_.modules->AddToSlotNew(&row, slot_, wasEmpty);
    // The fuel aboard is kept as far as the new tank holds it: 30 units going into a tank for 16
    // leave 16.
    if (slot_ == Slot::FuelTank) ship_.SetFuel(std::min(fuel, ship_.FuelMax()));
    HoldShieldCharge(ship_, mostShield);

    if (&row == Shields::SecondD) SendAction(ButtonNames::BUTTON_ACTION_SHIPYARD_MODULES_SHIELDS_2D_BUY);
    return FitRefusal::None;
}

FitRefusal SlotFitting::CheckRemoval() const {
    const CargoRack* rack = Installed() ? Installed()->as<CargoRack>() : nullptr;
    // With room for 64, a rack of 16 and 50 units aboard, the remaining 48 are too few and the
    // rack must stay. A larger rack as replacement does not lift this refusal.
    const bool needed = rack && ship_.fullCargo() - rack->capacity < ship_.cargo->cargoTotal();
    return needed ? FitRefusal::RackNeeded : FitRefusal::None;
}

FitRefusal SlotFitting::SellInstalled() {
    const FitRefusal refusal = CheckRemoval();
    // A slot that is empty or may not be emptied also returns None, with nothing sold. Callers who
    // need to tell the difference ask CanBeEmptied first.
    if (refusal != FitRefusal::None || !CanBeEmptied()) return refusal;
    // The credits are worked out while the module is still in its slot.
    ship_.cargo->AddCredits(static_cast<std::int64_t>(SaleValue(*Installed())));
    const double mostShield = ship_.ShieldMax;
    ship_.modules->Remove(slot_, true);
    HoldShieldCharge(ship_, mostShield);
    return refusal;
}

FitRefusal SlotFitting::PutInStorage() {
    const FitRefusal refusal = CheckRemoval();
    if (refusal == FitRefusal::None && CanBeEmptied()) FileInstalled();
    return refusal;
}

// Does not check the cargo itself; each caller has passed CheckRemoval by then. An empty slot is
// left as it is.
void SlotFitting::FileInstalled() {
    if (!Installed()) return;
    // Storage receives a clone, made before Remove clears the slot.
    Game::save->_modulesStorage.Add(Installed()->Clone(), station_);
    const double mostShield = ship_.ShieldMax;
    ship_.modules->Remove(slot_, true);
    HoldShieldCharge(ship_, mostShield);
}

std::vector<int> SlotFitting::StoredChoices() const {
    // Tidying comes first because the loop dereferences each module and its type. It may also
    // shift entries, so indices from before this call no longer hold.
    ModuleStorage::Tidy();
    const ModuleSubType* category = moduleSubTypeRestriction();
    std::vector<int> choices;
    for (int index = 0; index < std::ssize(Game::save->_modulesStorage.Modules); ++index) {
        const BaseModule& row = *ModuleStorage::At(index).Type();
        // A core slot takes only its own category, while other slots turn down main modules
        // whatever their restriction accepts.
        const bool rightCategory = category ? row.category == category : row.type != ModuleType::MainModule;
        if (rightCategory && moduleRestriction()->Accepts(row.type)) choices.push_back(index);
    }
    return choices;
}

FitRefusal SlotFitting::CheckStored(int index) const {
    const BaseModule& row = *ModuleStorage::At(index).Type();
    // An entry with an empty station name counts as being here.
    if (!ModuleStorage::IsAt(index, station_) && !ModuleStorage::StationOf(index).empty()) return FitRefusal::Elsewhere;
    if (const FitRefusal removal = CheckRemoval(); removal != FitRefusal::None) return removal;
    if (!TakesSize(row)) return FitRefusal::WrongSize;
    return IsSecondCopy(row) ? FitRefusal::SecondCopy : CheckHangar(row);
}

FitRefusal SlotFitting::UseModule(int index) {
    if (const FitRefusal refusal = CheckStored(index); refusal != FitRefusal::None) return refusal;
    // The copy is made before RemoveAt, while the index is still valid. Filing the installed
    // module adds an entry to the storage, so it waits until the chosen one is out.
    const Ref<Module> module = Unpacked(ModuleStorage::At(index));
    Game::save->_modulesStorage.RemoveAt(index);
    const double mostShield = ship_.ShieldMax;
    FileInstalled();
    ship_.modules->AddToSlotSaved(module, slot_);
    HoldShieldCharge(ship_, mostShield);
    return FitRefusal::None;
}
