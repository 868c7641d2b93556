// The order of the seeded draws in this file decides what every stored seed gives. Do not reorder them.
#include "rules/ships/Loadout.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "engine/core/Numbers.h"
#include "rules/common/Rndm.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

namespace {

using S = ModuleSubType;
using G = ModuleGrade;
using Categories = std::vector<const ModuleSubType*>;

/// A module that the pilot wants. Its size is settled when it is placed, unless `row` fixes it.
struct Wish {
    const ModuleSubType* category = nullptr;
    const ModuleGrade* grade = nullptr;
    // FitInternal takes this row before looking at category and grade. The external wishes are
    // placed by category alone, so a row set there has no effect.
    const BaseModule* row = nullptr;
};

/// Wishes are served front to back for as long as slots last.
using Wishes = std::deque<Wish>;

// Everything a refit will fit, gathered before any slot is touched. PlanForLevel lays the base,
// then PlanForPurpose and PlanHangar add to it: at the front for what should be served first, at
// the back for what may go without a slot.
struct Plan {
    const ModuleGrade* coreGrade = nullptr;
    const ModuleGrade* weaponGrade = G::GradeD;
    const Hull* hull = Hull::Light;
    Wishes optional, external, military;
};

/// The weapon category for the slots of each size class, from 1.
using Armament = std::array<const ModuleSubType*, 5>;

bool IsOneOf(const ModuleSubType* category, std::initializer_list<const ModuleSubType*> list) {
    return std::ranges::find(list, category) != list.end();
}

// The last branch takes whatever level is left over. Level1 does not get here, as
// ApplyShipModulesByLevel skips the refit for it.
Plan PlanForLevel(const ShipLevel* level) {
    Plan plan;
    if (level == ShipLevel::Level2) {
        plan.coreGrade = G::GradeD;
        plan.optional = {{S::Shields, G::GradeE}};
        return plan;
    }
    const auto outfit = [&plan](const ModuleGrade* grade, std::optional<double> turretAbove, const Wishes& boosters) {
        plan.coreGrade = grade;
        plan.optional = {{S::Shields, grade}};
        plan.external = {{S::ChaffLauncher, G::GradeE}};
        // The chance is what lies above the threshold: 0.7 gives a turret in about 3 of 10 cases,
        // 0.2 in 8 of 10. Without a threshold no draw is taken, which matters to the draws that
        // follow.
        if (turretAbove && Rndm::random() > *turretAbove) plan.external.push_back({S::DefenceTurret, G::GradeE});
        plan.external.insert(plan.external.end(), boosters.begin(), boosters.end());
    };
    const auto booster = [](const ModuleGrade* grade) { return Wish{S::ShieldsBooster, grade}; };
    const Wish plating{S::HullReinforcement, G::GradeE};
    const Wish lightPlating{S::HullReinforcement, G::GradeD};
    if (level == ShipLevel::Level3) {
        outfit(G::GradeD, std::nullopt, {booster(G::GradeE)});
        plan.military = {plating};
    } else if (level == ShipLevel::Level4) {
        outfit(G::GradeC, 0.7, {booster(G::GradeE)});
        plan.military = {plating};
    } else if (level == ShipLevel::Level5) {
        outfit(G::GradeB, 0.4, {booster(G::GradeC)});
        plan.military = {{S::ShieldCellBank, G::GradeD}, lightPlating, lightPlating};
    } else {
        outfit(G::GradeA, 0.2, {booster(G::GradeA), booster(G::GradeD), booster(G::GradeD)});
        plan.military = {{S::ShieldCellBank, G::GradeA}};
        plan.military.insert(plan.military.end(), 6, lightPlating);
    }
    return plan;
}

void PlanForPurpose(Plan& plan, const ShipPurposeType* purpose, const ShipLevel* level) {
    const bool armoured = level->AtLeast(ShipLevel::Level5);
    const Wish rack{S::CargoRack, G::GradeD};
    if (purpose == ShipPurposeType::Freighter) {
        // Behind the shields, so that these get the largest slot and the racks share what is left.
        plan.optional.insert(plan.optional.end(), 3, rack);
        plan.weaponGrade = G::GradeE;
        if (armoured) plan.hull = Hull::Mirrored;
    } else if (purpose == ShipPurposeType::Multipurpose) {
        plan.optional.insert(plan.optional.end(), 2, rack);
        if (level->AtLeast(ShipLevel::Level4)) plan.military.push_back({S::HullReinforcement, G::GradeD});
        if (armoured) plan.hull = Hull::Mirrored;
    } else if (purpose == ShipPurposeType::Explorer) {
        plan.optional.push_back({S::PlanetScanner, G::GradeA});
        plan.optional.push_back({S::RepairModule, G::GradeD});
        plan.optional.push_back({S::FuelScoop, G::GradeA});
        plan.external.push_front({S::SpectrumAnalyzer, G::GradeE});
    } else {
        // Combat ships come here, and so does any purpose not named above.
        plan.external.push_front({S::ShieldsBooster, G::GradeC});
        if (armoured) plan.hull = Hull::Military;
    }
}

void PlanHangar(Plan& plan, const ShipType* model, const ShipLevel* level) {
    if (model == ShipType::DISCORDIA) {
        // Ahead of the shields, because the first wish is sized for the largest free slot.
        plan.optional.push_front({S::FighterHangar, FighterHangar::FighterHangarEight->grade});
    } else if (model->maxFighterHangar && level->AtLeast(ShipLevel::Level5)) {
        const ModuleGrade* grade = Rndm::boolean() ? G::GradeE : G::GradeD;
        const BaseModule* hangar = GetModuleByGrade(S::FighterHangar, grade, model->maxFighterHangar->mClass);
        // The row is fixed because the model's own limit, not the free slot, decides the hangar's
        // size.
        if (hangar) plan.military.push_front({.row = hangar});
    }
}

// DrawArmament picks from this list by index, so the order of the entries decides what a seed
// gives just as the order of the draws does.
Categories WeaponChoice(const ShipType* model, const ShipLevel* level) {
    if (model == ShipType::HYPERION) return {S::CannonWeapon, S::PulseLaserWeapon};
    if (level == ShipLevel::Level2) return {S::CannonWeapon, S::LaserWeapon, S::PulseLaserWeapon};
    Categories choice = {S::CannonWeapon, S::LaserWeapon, S::MissileWeapon, S::PulseLaserWeapon,
                         S::FragmentCannonWeapon};
    if (level == ShipLevel::Level6) choice.push_back(S::GaussWeapon);
    if (level->AtLeast(ShipLevel::Level5)) choice.insert(choice.end(), {S::RailgunWeapon, S::TorpedoWeapon});
    return choice;
}

Armament DrawArmament(const ShipType* model, const ShipLevel* level) {
    // The five names below are references into this array, so writing to them fills it.
    Armament armament{};
    auto& [small, medium, large, huge, capital] = armament;

    Categories choice = WeaponChoice(model, level);
    int previous = -1;
    for (const ModuleSubType** category : {&small, &medium, &large, &huge}) {
        int index = Rndm::integer(0, choice.size());
        // A repeated index is drawn again only once, so it can still repeat. It is the index that
        // is compared, not the category: after an erasure the same index means the next entry.
        if (index == previous) index = Rndm::integer(0, choice.size());
        previous = index;
        *category = choice.at(index);
        const bool mayRepeat = IsOneOf(*category, {S::CannonWeapon, S::PulseLaserWeapon});
        // Cannon and pulse laser stay in the list, and each choice holds at least one of them, so
        // four rounds cannot empty it.
        if (!mayRepeat) choice.erase(choice.begin() + index);
    }

    const bool warship =
        model->shipPurpose == ShipPurposeType::Combat || model->shipPurpose == ShipPurposeType::Multipurpose;
    if (warship && model->mnvr < 2 && level->AtLeast(ShipLevel::Level4)) {
        const double draw = Rndm::float_(0, 1);
        // A draw of 0.1 gives the lance and 0.25 the plasma gun; from 0.3 up the category drawn
        // above stays. Only slow warships of a high level take this draw.
        if (draw < 0.3) huge = draw < 0.2 ? S::TitanLanceWeapon : S::PlasmaGunWeapon;
    }
    // Drawn whether or not the model has a slot of that size, so the draws after it do not depend
    // on the slots.
    capital = Rndm::boolean(0.8) ? S::TitanLanceWeapon : S::RailgunWeapon;
    return armament;
}

void EmptySlots(Modules& modules, const ModuleType* kind) {
    for (int slot = 0; slot < modules.SlotCount(); ++slot) {
        if (modules.ModulesRestriction[slot] == kind) modules.ModulesBlocks[slot] = nullptr;
    }
}

void FitWeapons(ShipInfo& ship, const Armament& armament, const ModuleGrade* grade) {
    Modules& modules = *ship.modules;
    for (const int slot : ship.weaponIDsStraight()) {
        const int size = modules.ModulesSizeMax[slot];
        // Size 3 takes the third entry, `large`. A size beyond the table, or a category with no
        // row small enough, falls back to a pulse laser.
        const BaseModule* row =
            size <= std::ssize(armament) ? GetModuleByGrade(armament[size - 1], grade, size) : nullptr;
        modules.AddToSlotNew(row ? row : GetModuleByGrade(S::PulseLaserWeapon, grade, size), slot);
    }
}

void FitCore(Modules& modules, const Plan& plan) {
    for (int slot = 0; slot < Slot::CoreCount; ++slot) {
        // The module already in the slot tells which category belongs there, so the core must
        // still hold its default fit at this point.
        const ModuleSubType* category = modules.Core(slot).Type()->category;
        modules.AddToSlotNew(GetModuleByGrade(category, plan.coreGrade, modules.ModulesSizeMax[slot]), slot);
    }
    modules.AddToSlotNew(plan.hull, Slot::Hull);
}

/// Sizes each wish for the largest slot still free. `freeSlots` counts those by size class and is kept up to date.
void FitInternal(Modules& modules, const Wishes& wishes, ShipType::SlotCounts& freeSlots) {
    for (const Wish& wish : wishes) {
        // Free counts of {2, 0, 1} give size 3; once that slot is taken, the search falls through
        // to size 1. When nothing is free, the remaining wishes are dropped.
        int size = static_cast<int>(freeSlots.size());
        while (size > 0 && freeSlots[size - 1] <= 0) --size;
        if (size == 0) return;
        const BaseModule* row = wish.row ? wish.row : GetModuleByGrade(wish.category, wish.grade, size);
        // A wish without a fitting row is passed over, and the ones behind it still get their
        // turn.
        const int slot = row ? modules.AddToRandomSlot(row) : -1;
        // Counted by the size of the slot it landed in, not of the module, since a small module
        // can end up in a larger slot.
        if (slot >= 0) --freeSlots.at(modules.ModulesSizeMax[slot] - 1);
    }
}

void FitWishes(Modules& modules, const ShipType* model, const Plan& plan) {
    ShipType::SlotCounts freeSlots = model->optional;
    // The counts above describe the model with these slots bare, so the default modules have to go
    // before the first wish is placed.
    EmptySlots(modules, ModuleType::Optional);
    FitInternal(modules, plan.optional, freeSlots);

    for (const Wish& wish : plan.external) {
        if (const BaseModule* row = GetModuleByGrade(wish.category, wish.grade, 1)) modules.AddToRandomSlot(row);
    }

    EmptySlots(modules, ModuleType::Military);
    // Optional slots that stayed free remain in the counts, so military wishes are sized for both
    // kinds together.
    for (size_t i = 0; i < model->optionalMilitary.size(); ++i) freeSlots.at(i) += model->optionalMilitary[i];
    FitInternal(modules, plan.military, freeSlots);
}

void DrawUpgrades(Modules& modules, const ShipLevel* level) {
    constexpr unsigned kThrustDirty = 2;
    constexpr unsigned kFirstUpgrade = 1;
    const double draw = Rndm::random();
    // One draw serves all four modules, which therefore share a level. A draw of 0.4 gives 15 at
    // Level6 and 4 at Level5.
    const unsigned upgradeLevel = toUint(level == ShipLevel::Level6 ? draw * 15 + 9 : draw * 10);
    for (const ModuleSubType* category : {S::Thrusters, S::PowerPlant, S::LifeSupport, S::Shields}) {
        Module* module = modules.First(category);
        // A ship may lack one of these, such as shields that found no slot.
        if (!module) continue;
        module->SetUpgradeType(category == S::Thrusters ? kThrustDirty : kFirstUpgrade);
        module->SetLevel(upgradeLevel);
    }
}

// The plan is finished before the first module is replaced. Several steps draw from the seeded
// generator, so their order is part of what a seed gives.
void Refit(ShipInfo& ship, const ShipLevel* level) {
    Plan plan = PlanForLevel(level);
    PlanForPurpose(plan, ship.type->shipPurpose, level);
    PlanHangar(plan, ship.type, level);
    if (ship.type == ShipType::HYPERION) plan.weaponGrade = G::GradeE;

    FitWeapons(ship, DrawArmament(ship.type, level), plan.weaponGrade);
    FitCore(*ship.modules, plan);
    FitWishes(*ship.modules, ship.type, plan);
    if (level->AtLeast(ShipLevel::Level5)) DrawUpgrades(*ship.modules, level);
}

void SetPowerPriorities(Modules& modules) {
    for (Module* module : modules.ModulesBlocks) {
        if (!module) continue;
        const ModuleSubType* category = module->Type()->category;
        // Categories in neither list, among them the railgun and the torpedo, keep the priority
        // they have.
        if (IsOneOf(category, {S::ShieldsBooster, S::DefenceTurret, S::Heatsink, S::SpectrumAnalyzer, S::MiningWeapon,
                               S::PlanetScanner, S::RepairModule, S::FuelScoop, S::ShieldCellBank})) {
            module->SetPriority(3);
        } else if (IsOneOf(category, {S::ChaffLauncher, S::PulseLaserWeapon, S::ZenLaserWeapon, S::LaserWeapon,
                                      S::CannonWeapon, S::FragmentCannonWeapon, S::MissileWeapon})) {
            module->SetPriority(2);
        }
    }
}

}  // namespace

// Grade goes before size: asked for grade D up to class 4, a D of class 2 beats an E of class 4.
// Only when no row of the grade fits does the largest of any grade serve. Null means that the
// category has nothing small enough.
const BaseModule* GetModuleByGrade(const ModuleSubType* category, const ModuleGrade* grade, int maxClass) {
    const BaseModule* ofGrade = nullptr;
    const BaseModule* ofAnyGrade = nullptr;
    for (const BaseModule* row : BaseModule::enum_) {
        if (row->category != category || row->mClass > maxClass) continue;
        if (!ofAnyGrade || row->mClass > ofAnyGrade->mClass) ofAnyGrade = row;
        if (row->grade == grade && (!ofGrade || row->mClass > ofGrade->mClass)) ofGrade = row;
    }
    return ofGrade ? ofGrade : ofAnyGrade;
}

void ApplyShipModulesByLevel(ShipInfo& ship, const ShipLevel* level) {
    if (ship.type->onlyDefaultModules) return;
    // Level1 keeps the default fit but still gets its power priorities.
    if (level != ShipLevel::Level1) Refit(ship, level);
    SetPowerPriorities(*ship.modules);
    // The ship's figures follow from its modules, so this must come after the last change to them.
    ship.recalc();
    ship.modules->CheckModules();
}
