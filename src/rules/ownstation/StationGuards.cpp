/*
 * Moves ships between the save's parked list and the station's guards, and keeps each guard's
 * experience and health at the same index in two further lists. Health runs from 1 for intact to 0
 * for destroyed; a guard can be returned only at exactly 1, the value that posting and repairing
 * write. The remaining functions rate a guard's weapons and rank and set its modules up for a
 * fight. Adding or removing a guard must touch all three lists.
 */
#include "rules/ownstation/StationGuards.h"

#include <algorithm>
#include <cmath>

#include "rules/career/Ranks.h"
#include "rules/common/Events.h"
#include "rules/modules/Modules.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ships/ShipType.h"

namespace {

constexpr double kRepairPriceFactor = 10;

void RestoreModule(Module& module) {
    const int full = module.Type()->fullAmmo;
    module.integrity = module.integrityMax;
    module.needReset = false;
    // Units out of their bays go back into the stock first, and the exchange empties the bays, so
    // none is counted twice.
    if (module.Is(ModuleSubType::FighterHangar) && module.ammo > 0) module.totalAmmo += std::exchange(module.ammo, 0);
    module.totalAmmo = std::min(module.totalAmmo, full);
    // Enough between stock and loaded rounds is left as it is. With a full load of 100, a stock of
    // 30 and 10 loaded, 40 falls short, so the stock becomes 100 and the loaded count 0.
    if (module.totalAmmo + module.ammo >= full) return;
    module.totalAmmo = full;
    module.ammo = 0;
}

/// When power runs short, the engines are the last to go and the weapons the last but one.
void SetDutyPriority(Module& module) {
    using M = ModuleSubType;
    const auto isAny = [&](std::initializer_list<const M*> categories) {
        return std::ranges::any_of(categories, [&](const M* category) { return module.Is(category); });
    };
    // Weapons are recognised by type before the categories are tried. A module that fits no branch
    // keeps the priority it had.
    if (module.Type()->type == ModuleType::Weapon) {
        module.SetWeaponGroup(1, true);
        module.SetPriority(2);
    } else if (isAny({M::Thrusters, M::PowerPlant})) {
        module.SetPriority(1);
    } else if (isAny({M::ShieldsBooster, M::DeepSpaceDrive, M::RepairModule, M::CargoDroneController, M::ShieldCellBank,
                      M::FuelScoop, M::SpectrumAnalyzer, M::PlanetScanner, M::PlanetaryVehicle})) {
        module.SetPriority(3);
    }
}

}  // namespace

namespace StationGuards {

std::vector<Ref<ShipData>> Candidates() {
    // A copy, so filtering it leaves the save's own list alone.
    std::vector<Ref<ShipData>> parkedHere = Game::save->_ships;
    std::erase_if(parkedHere, [](const ShipData* ship) {
        return ship->Station != OwnStation()._stationName || !ShipType::GetTypeByName(ship->Type);
    });
    return parkedHere;
}

bool Post(const Ref<ShipData>& ship) {
    OwnStationData& station = OwnStation();
    if (std::ssize(station._guards) >= station.SS_maxGuards()) return false;
    station._guards.push_back(ship);
    station._guardsExp.push_back(0);
    station._guardsDamage.push_back(1);
    // Compares with the guard list's copy, not with the parameter: that may refer to an element of
    // this very list, which the erasure moves about while it is still comparing.
    std::erase(Game::save->_ships, station._guards.back());
    bus.emit(Events::OWNSTATION_UPDATE_GUARDS);
    return true;
}

bool Return(int guard) {
    OwnStationData& station = OwnStation();
    if (station._guardsDamage.at(guard) != 1) return false;
    // Inserted before the guard's entry is erased, so that a reference to the ship exists
    // throughout.
    Game::save->_ships.insert(Game::save->_ships.begin(), station._guards[guard]);
    station._guards.erase(station._guards.begin() + guard);
    for (auto* list : {&station._guardsExp, &station._guardsDamage}) list->erase(list->begin() + guard);
    bus.emit(Events::OWNSTATION_GUARD_REMOVED);
    return true;
}

double RepairPrice(int guard) {
    const ShipType* model = ShipType::GetTypeByName(OwnStation()._guards.at(guard)->Type);
    // At a base cost of 1,000,000 and half health this is 0.5 * 1000 * 10 = 5000. An unknown model
    // costs nothing.
    return model ? OwnStation()._guardsDamage[guard] * std::sqrt(model->baseCost) * kRepairPriceFactor : 0;
}

bool Repair(int guard) {
    // The price is rounded up and paid first, so a refused payment leaves the guard unchanged.
    // RepairPrice has also checked the index by then.
    if (!Game::save->_cargo->Pay(static_cast<std::int64_t>(std::ceil(RepairPrice(guard))))) return false;
    OwnStation()._guardsDamage[guard] = 1;
    const ShipData& record = *OwnStation()._guards[guard];
    for (Module* module : record.Modules) {
        // The hull is mended in any case: a guard shot down in flight would otherwise be parked with none.
        if (module && (record.shipLink || module->Is(ModuleSubType::Hull))) RestoreModule(*module);
    }
    bus.emit(Events::OWNSTATION_GUARD_REPAIRED, guard);
    return true;
}

const CombatRanks* GetGuardRank(int guard) {
    const double experience = OwnStation()._guardsExp.at(guard);
    // Below the first rank's level no row could match, so the search is not started.
    if (experience < CombatRanks::Level1->_level) return nullptr;
    return HighestRow(CombatRanks::AllTypes, [&](const CombatRanks& rank) { return rank._level <= experience; });
}

double CalcDamage(const ShipData& guard) {
    double total = 0;
    for (const Module* module : guard.Modules) {
        const BaseModule* row = module ? module->Type() : nullptr;
        // A single NaN speed would turn the whole sum into NaN, and with it the defence that a
        // raid is measured against. Negative damage would lower the sum.
        if (row && row->type == ModuleType::Weapon && row->damage >= 0 && !std::isnan(row->speed)) {
            total += row->damage * row->speed;
        }
    }
    return total;
}

void FitForDuty(ShipData& guard) {
    // Taken by reference, because clearing a mining weapon has to empty the slot in the ship's own
    // record. The slot itself stays, as null.
    for (Ref<Module>& module : guard.Modules) {
        if (module && module->Is(ModuleSubType::MiningWeapon)) module = nullptr;
        if (!module) continue;
        SetDutyPriority(*module);
        module->SetIsOnManual(true);
    }
}

}  // namespace StationGuards
