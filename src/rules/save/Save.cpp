#include "rules/save/Save.h"

#include <algorithm>
#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/storage/ObjectStore.h"
#include "rules/career/MissionCard.h"
#include "rules/common/Game.h"
#include "rules/modules/Module.h"
#include "rules/ships/Fleet.h"
#include "rules/ships/ShipInfo.h"

using namespace engine;

namespace {

constexpr const char* kStreamKey = "BYTES";

std::string StoreName(int slot) {
    return "VT2_" + std::to_string(slot);
}

int AutoSlotAfter(int slot) {
    return slot + 1 < Save::kAutoSlots ? slot + 1 : 0;
}

/// The order of the stream.
void ForEachSection(auto& save, auto&& visit) {
    visit(save._player);
    visit(save._scan);
    visit(save._cargo);
    visit(save._ships);
    visit(save._modulesStorage);
    visit(save._progress);
    visit(save._extra);
    visit(save._shipCurrent);
    visit(save._quests);
    visit(save._ownStation);
    visit(save._extra2);
}

/// A save whose progress is lost still has a second of play, so that what remains of it shows as a used slot.
constexpr double kPlayTimeOfDamagedSave = 1;

void EnsureShips(Save& save) {
    std::erase_if(save._ships, [](const Ref<ShipData>& ship) { return !ship; });
    if (!save._shipCurrent || save._shipCurrent->Type.empty()) save._shipCurrent = ShipData::StartShip();
}

/// The older layout kept the flown ship in the list of all ships, as the one that is parked nowhere.
void SeparateFlownShip(Save& save) {
    std::vector<Ref<ShipData>>& ships = save._ships;
    std::erase_if(ships, [](const Ref<ShipData>& ship) { return !ship; });
    if (!save._shipCurrent && !ships.empty()) {
        auto flown = std::ranges::find_if(ships, [](const Ref<ShipData>& ship) { return ship->Station.empty(); });
        if (flown == ships.end()) flown = ships.begin();
        save._shipCurrent = *flown;
        ships.erase(flown);
    }
    for (const Ref<ShipData>& ship : ships) {
        if (ship->Station.empty()) ship->Station = "Thunder Station";
    }
}

/// One key per section. A store that was never written is read this way too, and gives a new game.
Save::Decoded ReadOlderLayout(const ObjectStore& store) {
    Save::Decoded decoded{makeRef<Save>(), {}};
    Save& save = *decoded.save;
    bool hasProgress = false;
    try {
        store.readInto("PlayerInfo", save._player);
        store.readInto("ScanData", save._scan);
        store.readInto("CargoData", save._cargo);
        hasProgress = store.readInto("ProgressData", save._progress);
        store.readInto("ExtraData", save._extra);
        store.readInto("ExtraData2", save._extra2);
        store.readInto("ShipData", save._ships);
        store.readInto("ModulesStorage", save._modulesStorage);
        store.readInto("ShipCurrent", save._shipCurrent);
    } catch (const std::exception& error) {
        decoded.damage = error.what();
        if (!hasProgress) save._progress.timeSpentInGame = kPlayTimeOfDamagedSave;
    }
    SeparateFlownShip(save);
    EnsureShips(save);
    return decoded;
}

Save::Decoded ReadStore(const ObjectStore& store) {
    if (!store.has(kStreamKey)) return ReadOlderLayout(store);
    if (const Bytes* stream = store.bytes(kStreamKey)) return Save::GetSaveFromBytes(*stream);
    return {makeRef<Save>(), "holds no saved game"};
}

}  // namespace

void Save::RegisterAliases() {
    amf::registerAlias<PlayerInfo>("PlayerInfo");
    amf::registerAlias<ScanData>("ScanData");
    amf::registerAlias<VisitedStarSystem>("VisitedStarSystem");
    amf::registerAlias<CargoData>("CargoData");
    amf::registerAlias<ShipData>("ShipData");
    amf::registerAlias<ModulesData>("ModulesStorage");
    amf::registerAlias<Module>("Module");
    amf::registerAlias<ProgressData>("ProgressData");
    amf::registerAlias<StationProgressData>("StationProgressData");
    amf::registerAlias<SystemProgressData>("SystemProgressData");
    amf::registerAlias<MissionCard>("MissionCard");
    amf::registerAlias<Voucher>("Voucher");
    amf::registerAlias<ExtraData>("ExtraData");
    amf::registerAlias<ExtraData2>("ExtraData2");
    amf::registerAlias<QuestsSave>("QuestsSave");
    amf::registerAlias<QuestSaveData>("QuestSaveData");
    amf::registerAlias<OwnStationData>("OwnStationData");
}

std::optional<Bytes> Save::CreateByteSave(const Save& save) {
    RegisterAliases();
    Save whole = save;
    if (!whole._shipCurrent) whole._shipCurrent = makeRef<ShipData>();
    try {
        ByteArray out;
        ForEachSection(whole, [&](const auto& section) { amf::write(out, section); });
        return out.bytes();
    } catch (const std::exception& error) {
        reportSkipped("the saved game", error.what());
        return std::nullopt;
    }
}

Save::Decoded Save::GetSaveFromBytes(Bytes stream) {
    RegisterAliases();
    Decoded decoded{makeRef<Save>(), {}};
    decoded.save->_progress.timeSpentInGame = kPlayTimeOfDamagedSave;

    ByteArray in(std::move(stream));
    bool readAny = false;
    try {
        // Sections were added over time, so a stream may well end between two of them.
        ForEachSection(*decoded.save, [&](auto& section) {
            if (in.bytesAvailable() >= 2 && amf::readInto(in, section)) readAny = true;
        });
        if (!readAny) decoded.damage = "holds no saved game";
    } catch (const std::exception& error) {
        decoded.damage = error.what();
    }
    EnsureShips(*decoded.save);
    return decoded;
}

Ref<Save> Save::LoadGame(int slot) {
    RegisterAliases();
    const std::optional<ObjectStore> store = ObjectStore::open(StoreName(slot));
    const Decoded decoded = store ? ReadStore(*store) : Decoded{makeRef<Save>(), {}};
    if (!decoded.damage.empty()) reportSkipped(store->path(), decoded.damage);
    decoded.save->_slot = slot;
    return decoded.save;
}

void Save::MakeLive(Ref<Save> save) {
    CurrSession = AutoSlotAfter(save->_slot);
    Game::save = std::move(save);
}

bool Save::TakeLiveState() {
    const Ref<ShipData> ship = liveShipRecord ? liveShipRecord() : nullptr;
    if (!ship) return false;
    if (ShipInfo::player && ShipInfo::player->cargo) _cargo = ShipInfo::player->cargo;
    _shipCurrent = ship;
    _extra.Fleet = Fleet::hired.empty() ? "" : Fleet::PackFleet(Fleet::hired);
    _extra.saveTime = Clock::wallMilliseconds();
    return true;
}

bool Save::SaveGame(int slot, bool takeLive) {
    if (!_player.canSave || (takeLive && !TakeLiveState())) return false;
    if (slot < 0) {
        CurrSession = AutoSlotAfter(CurrSession);
        slot = CurrSession;
    }
    _slot = slot;

    std::optional<Bytes> stream = CreateByteSave(*this);
    if (!stream) return false;
    ObjectStore store(StoreName(slot));
    store.putBytes(kStreamKey, std::move(*stream));
    return store.flush();
}
