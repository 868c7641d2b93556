/*
 * Holds the changing state of one fitted or stored module and reads and writes it for the save.
 * SetType ties a module to its catalogue row and loads the starting figures, which Clone and
 * readExternal then overwrite with their own. Priority, level and upgrade type share one packed
 * word, and weapon groups are single bits in another. Switching a module off also drops its
 * shield, so the order in which state is restored matters.
 */
#include "rules/modules/Module.h"

#include <cstdint>
#include <iterator>

#include "engine/core/Numbers.h"
#include "engine/storage/ByteArray.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/save/Save.h"

namespace {

/// A run of bits in a saved word.
struct BitField {
    int shift;
    int width;

    // For kLevel, with shift 4 and width 6, the mask is 0x3F0, and level 5 is stored as 0x50.
    uint32_t Mask() const { return ((1u << width) - 1) << shift; }
    unsigned Read(uint32_t word) const { return (word & Mask()) >> shift; }
    // Other fields in the word are kept. A value too wide for its field loses its high bits: level
    // 64 would read back as 0.
    void Write(uint32_t& word, unsigned value) const { word = (word & ~Mask()) | ((value << shift) & Mask()); }
};

// The fields lie side by side in bits 0 to 3, 4 to 9 and 10 to 11, giving ranges of 0 to 15, 0 to
// 63 and 0 to 3. The word is saved whole, so moving a field would misread existing saves.
constexpr BitField kPriority{0, 4};
constexpr BitField kLevel{4, 6};
constexpr BitField kUpgradeType{10, 2};

bool IsWeaponGroup(int group) {
    return group >= 1 && group <= 3;
}

// Group 1 is bit 0 and group 3 is bit 2. Callers check IsWeaponGroup first, as group 0 would give
// a negative shift.
BitField WeaponGroupBit(int group) {
    return {group - 1, 1};
}

// A drawn boost is `least` plus `spread` times a random number, and `shownTimes` scales it for
// display. A draw of 0.5 gives powerBoost 0.05 + 0.15 * 0.5 = 0.125, shown as 12.5.
struct ExperimentalBoost {
    double Module::*value;
    const char* key;
    double least;
    double spread;
    double shownTimes;
};

// A seed picks boosts by their position here, so the order is part of the save format.
// clang-format off
constexpr ExperimentalBoost kExperimentalBoosts[] = {
    //                                                      least  spread  shown
    {&Module::shieldsBoost,         "shieldsBoost",          0.05,   0.05,   100},
    {&Module::energyDamageBoost,    "energyDamageBoost",     0.05,   0.05,   100},
    {&Module::kineticDamageBoost,   "kineticDamageBoost",    0.05,   0.05,   100},
    {&Module::fsdBoost,             "fsdBoost",                 2,      6,     1},
    {&Module::thrustersBoost,       "thrustersBoost",        0.05,   0.05,   100},
    {&Module::powerBoost,           "powerBoost",            0.05,   0.15,   100},
    {&Module::scannerBoost,         "scannerBoost",          0.05,    0.1,   100},
    {&Module::overheatCoolingBoost, "overheatCoolingBoost",  0.05,   0.25,   100},
    {&Module::shieldsRegBoost,      "shieldsRegBoost",       0.05,    0.1,   100},
    {&Module::explosionDamageBoost, "explosionDamageBoost",  0.05,   0.05,   100},
};
// clang-format on

}  // namespace

Ref<Module> Module::setModule(const BaseModule* row) {
    auto module = makeRef<Module>();
    module->SetType(row);
    return module;
}

Ref<Module> Module::Clone() const {
    auto copy = setModule(_type);
    copy->integrity = integrity;
    copy->ammo = ammo;
    copy->totalAmmo = totalAmmo;
    copy->needReset = needReset;
    copy->fuel = fuel;
    copy->shields = shields;
    copy->shieldsIsBroken = shieldsIsBroken;
    // The setters collapse the shield when given false, so the copy of a module that is switched
    // off has no shield, whatever was copied above.
    copy->SetIsOnManual(_isOnManual);
    copy->SetIsOnAuto(_isOnAuto);
    copy->priority_and_level = priority_and_level;
    copy->weaponGroups = weaponGroups;
    return copy;
}

void Module::SetType(const BaseModule* row) {
    _type = row;
    // With a null row the module has no type, and its figures stay as they were.
    if (!row) return;
    totalAmmo = row->newLoad.totalAmmo;
    ammo = row->newLoad.ammo;
    ammoPack = row->newLoad.ammoPack;
    integrity = integrityMax = row->integrity;
}

void Module::SetIsOnManual(bool on) {
    _isOnManual = on;
    // Switching on changes the flag alone; it does not bring back a collapsed shield.
    if (on) return;
    CollapseShield();
    needReset = false;
}

void Module::SetIsOnAuto(bool on) {
    _isOnAuto = on;
    // Unlike the manual switch, this one leaves needReset alone.
    if (!on) CollapseShield();
}

void Module::CollapseShield() {
    shields = 0;
    shieldsIsBroken = true;
}

bool Module::InWeaponGroup(int group) const {
    return IsWeaponGroup(group) && WeaponGroupBit(group).Read(weaponGroups);
}

void Module::SetWeaponGroup(int group, bool member) {
    // A group outside 1 to 3 is ignored here and reads as false in InWeaponGroup.
    if (IsWeaponGroup(group)) WeaponGroupBit(group).Write(weaponGroups, member);
}

bool Module::weaponGroupsInited() const {
    return weaponGroups & kGroupsInited;
}

unsigned Module::priority() const {
    return kPriority.Read(priority_and_level);
}

void Module::SetPriority(unsigned value) {
    kPriority.Write(priority_and_level, value);
}

unsigned Module::level() const {
    return kLevel.Read(priority_and_level);
}

void Module::SetLevel(unsigned value) {
    kLevel.Write(priority_and_level, value);
}

unsigned Module::upgradeType() const {
    return kUpgradeType.Read(priority_and_level);
}

void Module::SetUpgradeType(unsigned value) {
    kUpgradeType.Write(priority_and_level, value);
}

void Module::SetExperementalStats() {
    if (!Is(ModuleSubType::Experimental2Booster)) return;
    // A fuel of -1 marks a booster that has no seed yet. Any other value is reused as it is, so a
    // loaded booster draws its old boosts again.
    if (fuel == -1 && Game::save) {
        auto& lastSeed = Game::save->_extra2.experementalModuleRndSeed;
        // A booster's seed is stored as its fuel, which is never below -1: the counter starts again at 1.
        lastSeed = lastSeed >= 1 && lastSeed < INT32_MAX ? lastSeed + 1 : 1;
        fuel = lastSeed;
    }
    Rndm::reseed(toUint(fuel));
    const int count = Rndm::integer(2, 4);
    // The same boost can be picked twice; the later value then replaces the earlier one, and the
    // module ends up with fewer different boosts than `count`.
    for (int i = 0; i < count; ++i) {
        const ExperimentalBoost& boost = kExperimentalBoosts[Rndm::integer(0, std::size(kExperimentalBoosts))];
        this->*boost.value = boost.least + boost.spread * Rndm::random();
    }
}

ModuleParams Module::GetParamsIndividual() const {
    ModuleParams params = row<BaseModule>().GetParams();
    for (const ExperimentalBoost& boost : kExperimentalBoosts) {
        params.push_back({boost.key, this->*boost.value * boost.shownTimes});
    }
    return params;
}

// The order and width of these fields must match readExternal. Maximum integrity and ammoPack are
// not written, because SetType restores them from the row.
void Module::writeExternal(engine::ByteArray& out) const {
    out.writeUTF(row<BaseModule>().category->_typeName);
    out.writeUTF(_type->mClassName);
    out.writeDouble(integrity);
    out.writeInt(ammo);
    out.writeShort(static_cast<uint16_t>(weaponGroups));
    out.writeShort(static_cast<uint16_t>(totalAmmo));
    out.writeBoolean(needReset);
    out.writeDouble(fuel);
    out.writeDouble(shields);
    out.writeBoolean(shieldsIsBroken);
    out.writeBoolean(_isOnManual);
    out.writeBoolean(_isOnAuto);
    out.writeUnsignedInt(priority_and_level);
}

void Module::readExternal(engine::ByteArray& in) {
    const std::string categoryName = in.readUTF();
    const std::string className = in.readUTF();
    const BaseModule* saved = BaseModule::Find(categoryName, className);
    // Thrown before any field of this module is changed.
    if (!saved) throw std::runtime_error("Can't find module type");
    // Has to come before the saved figures are read, since it resets ammunition and integrity to
    // those of a new module.
    SetType(saved);

    integrity = in.readDouble();
    ammo = in.readInt();
    weaponGroups = in.readUnsignedShort();
    if (!weaponGroupsInited()) weaponGroups = kDefaultWeaponGroups;
    totalAmmo = in.readUnsignedShort();
    needReset = in.readBoolean();
    fuel = in.readDouble();
    shields = in.readDouble();
    shieldsIsBroken = in.readBoolean();
    // Read after shields and needReset, because switching off clears them: a module saved as off
    // loads with its shield down.
    SetIsOnManual(in.readBoolean());
    SetIsOnAuto(in.readBoolean());
    priority_and_level = in.readUnsignedInt();
}
