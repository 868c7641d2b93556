// Slot layout, fitting and lookups.
#include "rules/modules/Modules.h"

#include <utility>

#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

Modules::Modules(const ShipType* type) {
    // These eight calls must follow the order of the Slot enum, because Core() finds a core slot
    // by its position alone.
    AddCoreSlot(type->defaultHull, 1);
    AddCoreSlot(type->defaultPowerPlant, type->maxPowerPlant);
    AddCoreSlot(type->defaultThrusters, type->maxThrusters);
    AddCoreSlot(type->defaultPowerDistributor, type->maxPowerDistributor);
    AddCoreSlot(type->defaultDSD, type->maxDSD);
    AddCoreSlot(type->defaultLifeSupport, type->defaultLifeSupport->mClass);
    AddCoreSlot(type->defaultTank, type->maxTank);
    AddCoreSlot(type->defaultSensors, type->defaultSensors->mClass);
    Module& hull = Core(Slot::Hull);
    // The hull row holds a fraction on top of the model's own figure: a row with 0.2 starts the
    // ship at 1.2 times type->hull.
    hull.integrity = hull.integrityMax = type->hull * (1 + type->defaultHull->hull);

    const auto addOfSize = [this](const ModuleType* kind, const ShipType::SlotCounts& counts, int size) {
        // Size 1 is stored at index 0. The bound matters for the military slots, whose loop runs
        // over the length of the optional list: sizes beyond the end of their own list add
        // nothing.
        if (size <= std::ssize(counts)) AddSlots(kind, size, counts[size - 1]);
    };
    for (int size = 1; size <= std::ssize(type->weapons); ++size) addOfSize(ModuleType::Weapon, type->weapons, size);
    for (int size = 1; size <= std::ssize(type->external); ++size)
        addOfSize(ModuleType::External, type->external, size);
    for (int size = 1; size <= std::ssize(type->optional); ++size) {
        addOfSize(ModuleType::Military, type->optionalMilitary, size);
        addOfSize(ModuleType::Optional, type->optional, size);
    }

    if (type->defaultShields) AddToRandomSlot(type->defaultShields);
    for (const ShipType::Fit* fit : {&type->optionalDefault, &type->weaponsDefault, &type->externalDefault}) {
        for (const BaseModule* row : *fit) AddToRandomSlot(row);
    }
}

// Grows the four parallel vectors together. The total is taken first, since SlotCount() reads the
// vector that is resized next, and the fill values reach the new entries only.
void Modules::AddSlots(const ModuleType* kind, int sizeMax, int count) {
    const int total = SlotCount() + count;
    ModulesBlocks.resize(total);
    ModulesRestriction.resize(total, kind);
    ModulesSizeMin.resize(total, 1);
    ModulesSizeMax.resize(total, sizeMax);
}

void Modules::AddCoreSlot(const BaseModule* row, int sizeMax) {
    AddSlots(ModuleType::MainModule, sizeMax, 1);
    ModulesBlocks.back() = Module::setModule(row);
}

void Modules::Destroy() {
    ModulesBlocks.clear();
    ModulesRestriction.clear();
    ModulesSizeMin.clear();
    ModulesSizeMax.clear();
    info = nullptr;
}

void Modules::LoadSlots(const std::vector<Ref<Module>>& saved) {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // Remove clears the row of the module it takes out, so a module without a row counts as
        // none. Outside the core slots that empties the slot, default fit included.
        Module* module = slot < std::ssize(saved) && saved[slot] && saved[slot]->Type() ? saved[slot].get() : nullptr;
        const bool usable = slot >= Slot::CoreCount || (module && module->Is(Core(slot).Type()->category));
        if (usable) ModulesBlocks[slot] = module;
    }
}

// Slots of one kind are laid out by rising size, so the first match is also the smallest that
// fits: a size 2 weapon takes a free size 2 slot before a size 3 one.
int Modules::AddToRandomSlot(const BaseModule* row) {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (At(slot) || ModulesSizeMax[slot] < row->mClass || !ModulesRestriction[slot]->Accepts(row->type)) continue;
        ModulesBlocks[slot] = Module::setModule(row);
        return slot;
    }
    return -1;
}

void Modules::AddToSlotNew(const BaseModule* row, int slot, bool weaponOff) {
    const auto module = Module::setModule(row);
    // Switched off before it enters the slot, so that the CheckModules call inside AddToSlotSaved
    // already sees the setting.
    if (weaponOff && row->type == ModuleType::Weapon) module->SetIsOnManual(false);
    AddToSlotSaved(module, slot);
    if (info && module->Is(ModuleSubType::Hull)) module->integrity = info->HullMax;
}

void Modules::AddToSlotSaved(Ref<Module> module, int slot) {
    ModulesBlocks.at(slot) = module;
    Recalculate();
    CheckModules();
    // Read last, because ShieldMax has to come from statistics recalculated with this module in
    // place.
    if (info && module->Is(ModuleSubType::Shields)) module->shields = info->ShieldMax;
}

void Modules::Remove(int slot, bool recalculate) {
    const Ref<Module> removed = std::exchange(ModulesBlocks.at(slot), nullptr);
    if (!removed) return;
    removed->SetType(nullptr);
    // Stops before CheckModules, which dereferences the power plant slot and would fail if that is
    // the one just emptied.
    if (slot < Slot::CoreCount) return;
    if (recalculate) Recalculate();
    CheckModules();
}

void Modules::Recalculate() {
    if (info) info->recalc();
}

int Modules::GetModulesIndexByCategory(const ModuleSubType* category) const {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (At(slot) && At(slot)->Is(category)) return slot;
    }
    return -1;
}

std::vector<int> Modules::GetModulesIndexesByCategory(const ModuleSubType* category) const {
    std::vector<int> slots;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (At(slot) && At(slot)->Is(category)) slots.push_back(slot);
    }
    return slots;
}

std::vector<Ref<Module>> Modules::GetModulesBlocksByCategory(const ModuleSubType* category) const {
    std::vector<Ref<Module>> found;
    for (const int slot : GetModulesIndexesByCategory(category)) found.push_back(ModulesBlocks[slot]);
    return found;
}

std::vector<const BaseModule*> Modules::GetModulesByCategory(const ModuleSubType* category) const {
    std::vector<const BaseModule*> rows;
    for (const int slot : GetModulesIndexesByCategory(category)) rows.push_back(At(slot)->Type());
    return rows;
}
