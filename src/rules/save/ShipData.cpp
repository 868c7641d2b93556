/*
 * Builds the save form of the start ship by assembling a live ship and taking over its fit, and
 * streams ship and module records. Each record names its fields once for writing and once for
 * reading, and the two lists must keep the same order.
 */
#include "rules/save/ShipData.h"

#include "engine/storage/Fields.h"
#include "rules/common/globalSettings.h"
#include "rules/modules/Module.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"

Ref<ShipData> ShipData::StartShip() {
    constexpr std::uint32_t kRgb = 0xFFFFFF;
    const ShipType* model = globalSettings::startShip();
    auto ship = makeRef<ShipData>();
    ship->Type = model->_typeName;
    const Ref<ShipInfo> built = ShipInfo::Create(model);
    // The record has no field for fuel or shield, so both can reach it only through the modules.
    built->SetFuel(built->FuelMax());
    built->SetShield(built->ShieldMax);
    ship->Modules = built->modules->ModulesBlocks;
    // Clearing the top byte leaves the default opacity: 0x80336699 becomes 0x336699.
    if (!model->colors.empty()) ship->color = model->colors.front() & kRgb;
    return ship;
}

void ShipData::writeExternal(engine::ByteArray& out) const {
    engine::FieldWriter{out}(Type, Station, Modules, color);
}

void ShipData::readExternal(engine::ByteArray& in) {
    engine::FieldReader{in}(Type, Station, Modules, color);
}

void ModulesData::Add(Ref<Module> module, std::string station) {
    Modules.push_back(std::move(module));
    Station.push_back(std::move(station));
}

void ModulesData::RemoveAt(int index) {
    if (index < 0 || index >= std::ssize(Modules)) return;
    Modules.erase(Modules.begin() + index);
    Station.erase(Station.begin() + index);
}

void ModulesData::writeExternal(engine::ByteArray& out) const {
    engine::FieldWriter{out}(Modules, Station);
}

void ModulesData::readExternal(engine::ByteArray& in) {
    engine::FieldReader{in}(Modules, Station);
    // With more places than modules, there is no telling which belongs to which.
    if (Station.size() > Modules.size()) Station.clear();
    // Five modules with three places get "none" for the last two.
    Station.resize(Modules.size(), "none");
}
