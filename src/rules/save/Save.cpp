#include "rules/save/Save.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectStore.h"
#include "engine/storage/OutsideFile.h"
#include "rules/career/MissionCard.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/modules/Module.h"
#include "rules/save/SaveBounds.h"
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

/// The section without which what was read of a damaged stream is no game.
constexpr std::string_view kProgressSection = "progress";

/// The order of the stream, with the name that a damaged section is reported by.
void ForEachSection(auto& save, auto&& visit) {
    visit("player", save._player);
    visit("scan", save._scan);
    visit("cargo", save._cargo);
    visit("ships", save._ships);
    visit("module storage", save._modulesStorage);
    visit(kProgressSection, save._progress);
    visit("extra", save._extra);
    visit("flown ship", save._shipCurrent);
    visit("quests", save._quests);
    visit("own station", save._ownStation);
    visit("extra2", save._extra2);
}

constexpr std::uint8_t kNullMarker = 1;

/// A stream that ends before its progress still has a second of play, so that what it holds shows as a used slot.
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

constexpr const char* kNoGame = "holds no saved game";

/// A store that holds something, but no game that can be read.
Save::Decoded Damaged(std::string reason) {
    Save::Decoded decoded{makeRef<Save>(), std::move(reason)};
    decoded.save->_damaged = true;
    EnsureShips(*decoded.save);
    return decoded;
}

/// Holds the game to what the game itself can produce, and adds what had to change to the damage.
void HoldToBounds(Save::Decoded& decoded) {
    const std::string cut = SaveBounds::CutToBounds(*decoded.save);
    if (cut.empty()) return;
    decoded.damage += (decoded.damage.empty() ? "out of range: " : "; out of range: ") + cut;
}

/// One key per section. A store that was never written is read this way too, and gives a new game.
Save::Decoded ReadOlderLayout(const ObjectStore& store) {
    Save::Decoded decoded{makeRef<Save>(), {}};
    Save& save = *decoded.save;
    bool hasProgress = false;
    bool readAny = false;
    try {
        const auto read = [&](const char* key, auto& section) {
            const bool found = store.readInto(key, section);
            readAny = readAny || found;
            return found;
        };
        read("PlayerInfo", save._player);
        read("ScanData", save._scan);
        read("CargoData", save._cargo);
        hasProgress = read("ProgressData", save._progress);
        read("ExtraData", save._extra);
        read("ExtraData2", save._extra2);
        read("ShipData", save._ships);
        read("ModulesStorage", save._modulesStorage);
        read("ShipCurrent", save._shipCurrent);
    } catch (const std::exception& error) {
        // Without its progress, what was read is no game.
        if (!hasProgress) return Damaged(reasonOf(error));
        decoded.damage = reasonOf(error);
    }
    if (!readAny && (!store.keys().empty() || store.readInPart())) return Damaged(kNoGame);
    SeparateFlownShip(save);
    EnsureShips(save);
    HoldToBounds(decoded);
    return decoded;
}

/// Whatever goes wrong while the game is taken out of the store, of whatever kind, makes it a damaged save.
Save::Decoded ReadStore(const ObjectStore& store) {
    std::optional<Save::Decoded> decoded;
    const std::optional<std::string> failure = failureOf([&] {
        if (!store.has(kStreamKey)) {
            decoded = ReadOlderLayout(store);
        } else if (const Bytes* stream = store.bytes(kStreamKey)) {
            decoded = Save::GetSaveFromBytes(*stream);
        }
    });
    if (failure) return Damaged(*failure);
    return decoded ? std::move(*decoded) : Damaged(kNoGame);
}

std::size_t Fingerprint(const Bytes& stream) {
    return std::hash<std::string>{}(toContent(stream));
}

/// What this run last wrote into each slot: a slot that still holds it needs no reading before it is written over.
std::array<std::size_t, Save::kAutoSlots + Save::kManualSlots> writtenStreams{};

bool HoldsAGameWhole(const ObjectStore& store, int slot) {
    if (store.readInPart()) return false;
    if (store.keys().empty()) return true;
    const Bytes* stream = store.bytes(kStreamKey);
    if (stream && store.keys().size() == 1 && Fingerprint(*stream) == writtenStreams.at(slot)) return true;
    // Reading moves the seeded draws, which the running game must find where it left them.
    const std::uint32_t seed = Rndm::seed();
    const std::uint32_t pointer = Rndm::pointer();
    const bool whole = ReadStore(store).damage.empty();
    Rndm::setSeed(seed);
    Rndm::setPointer(pointer);
    return whole;
}

/// Before a slot that could not be read whole is written over, it is kept beside itself, beside older copies. False
/// when that failed, or when the game may not read the slot at all, and then it must not be written over.
bool KeepDamagedSlot(int slot) {
    files::ReadStatus found = files::ReadStatus::Ok;
    const std::optional<ObjectStore> store = ObjectStore::open(StoreName(slot), &found);
    if (store && HoldsAGameWhole(*store, slot)) return true;
    const std::string path = ObjectStore(StoreName(slot)).path();
    if (files::leftAlone(found)) {
        reportSkipped(path, "the game may not read it, so this slot is not saved over");
        return false;
    }
    return files::keepDamaged(path);
}

/// Moves the rotation on to the next auto slot that can be written, kept aside first if need be, passing by one that
/// cannot be: a slot that the game may not read, or whose damaged file has no name left to be kept by, would cost
/// every third auto-save. -1, the cursor back where it was, when none can be written.
int NextWritableAutoSlot() {
    for (int tried = 0; tried < Save::kAutoSlots; ++tried) {
        Save::CurrSession = AutoSlotAfter(Save::CurrSession);
        if (KeepDamagedSlot(Save::CurrSession)) return Save::CurrSession;
    }
    return -1;
}

/// The last auto-save failed, so a failure that follows it is not told again.
bool autoSavesFailing = false;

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

namespace {

/// The play clock runs on past the most that a save holds. A game played longer is stored with its clock set back to
/// the most, and every time measured on that clock with it, so that what was due after a load is as far off as it was:
/// a mission keeps its time left, and the own station's next raid does not come at once.
void SetClockBack(Save& whole) {
    const double past = whole._progress.timeSpentInGame - SaveBounds::kMostPlayTime;
    if (!(past > 0)) return;
    whole._progress.timeSpentInGame = SaveBounds::kMostPlayTime;
    for (Ref<MissionCard>& card : whole._progress.missions) {
        if (!card || card->TimeStart == MissionCard::NeverFails) continue;
        // The live game's card stays as it is.
        card = makeRef<MissionCard>(*card);
        card->TimeStart = toInt(card->TimeStart - past);
    }
    for (auto* times : {&whole._ownStation._lastEventTime, &whole._ownStation._lastNextEventTime}) {
        for (double& time : *times) time = std::max(time - past, 0.0);
    }
}

}  // namespace

std::optional<Bytes> Save::CreateByteSave(const Save& save) {
    RegisterAliases();
    Save whole = save;
    if (!whole._shipCurrent) whole._shipCurrent = makeRef<ShipData>();
    SetClockBack(whole);
    try {
        ByteArray out;
        ForEachSection(whole, [&](std::string_view, const auto& section) { amf::write(out, section); });
        return out.bytes();
    } catch (const std::exception& error) {
        reportSkipped("the saved game", error.what());
        return std::nullopt;
    }
}

namespace {

/// The sections of a stream as far as they read, before the game is held to its bounds.
Save::Decoded ReadSections(Bytes stream) {
    Save::RegisterAliases();
    Save::Decoded decoded{makeRef<Save>(), {}};
    decoded.save->_progress.timeSpentInGame = kPlayTimeOfDamagedSave;

    ByteArray in(std::move(stream));
    bool readAny = false;
    bool hasProgress = false;
    std::string_view reading;
    try {
        // Sections were added over time, so a stream may well end between two of them. One that holds something
        // else than its section has been damaged, and what follows it cannot be trusted either.
        ForEachSection(*decoded.save, [&](std::string_view name, auto& section) {
            if (in.bytesAvailable() < 2 || !decoded.damage.empty()) return;
            reading = name;
            // Only a record that is held by reference can have been written as null.
            const bool mayBeNull = amf::wire::isRef<std::remove_cvref_t<decltype(section)>>;
            const bool isNull = mayBeNull && in.bytes()[in.position()] == kNullMarker;
            if (amf::readInto(in, section)) {
                readAny = true;
                hasProgress = hasProgress || name == kProgressSection;
            } else if (!isNull) {
                decoded.damage = "the " + std::string(name) + " section does not read";
            }
        });
    } catch (const std::exception& error) {
        decoded.damage = "the " + std::string(reading) + " section does not read: " + reasonOf(error);
    }
    // Without its progress, what was read of a damaged stream is no game.
    if (!readAny || (!decoded.damage.empty() && !hasProgress)) {
        return Damaged(decoded.damage.empty() ? kNoGame : decoded.damage);
    }
    EnsureShips(*decoded.save);
    return decoded;
}

/// Runs `work` and puts the draws, seeded and unseeded, back where it found them, as the running game must find them:
/// a new game draws where its own station lies.
template <class Work>
auto KeepingDraws(Work&& work) {
    const std::uint32_t seed = Rndm::seed();
    const std::uint32_t pointer = Rndm::pointer();
    const std::uint64_t unseeded = unseededRandomState();
    auto result = work();
    Rndm::setSeed(seed);
    Rndm::setPointer(pointer);
    fixUnseededRandom(unseeded);
    return result;
}

/// The live game is written as its reader takes it. A figure that play took out of its range is a fault of ours, named
/// once, and the game is written with it cut as the reader would cut it, so that the slot stays the game's own to read.
std::optional<Bytes> AsItReadsBack(Bytes stream) {
    std::string cut;
    const Save::Decoded back = KeepingDraws([&] {
        Save::Decoded read = ReadSections(stream);
        if (read.damage.empty()) cut = SaveBounds::CutToBounds(*read.save);
        return read;
    });
    if (!back.damage.empty()) {
        reportFault("saving the game", "it does not read back: " + back.damage);
        return stream;
    }
    if (cut.empty()) return stream;
    reportFault("saving the game", "out of range: " + cut);
    return Save::CreateByteSave(*back.save);
}

}  // namespace

Save::Decoded Save::GetSaveFromBytes(Bytes stream) {
    Decoded decoded = ReadSections(std::move(stream));
    if (!decoded.save->_damaged) HoldToBounds(decoded);
    return decoded;
}

bool Save::ReadsWhole(const Bytes& stream) {
    const std::uint32_t seed = Rndm::seed();
    const std::uint32_t pointer = Rndm::pointer();
    std::optional<Decoded> decoded;
    const bool failed = failureOf([&] { decoded = GetSaveFromBytes(stream); }).has_value();
    Rndm::setSeed(seed);
    Rndm::setPointer(pointer);
    return !failed && decoded->damage.empty();
}

Save::InPlace Save::WhatStandsAt(const std::string& path) {
    const std::optional<std::string> why = files::whyNoFile(path);
    if (!why || *why == files::kLinkLeaves || *why == files::kLinkOfAnother) return InPlace::File;
    return files::isFolder(path) ? InPlace::Folder : InPlace::NoFile;
}

Ref<Save> Save::LoadGame(int slot) {
    RegisterAliases();
    files::ReadStatus found = files::ReadStatus::Ok;
    const std::optional<ObjectStore> store = ObjectStore::open(StoreName(slot), &found);
    // A store that cannot be opened has been named on stderr already.
    const Decoded decoded = store ? ReadStore(*store) : Damaged("");
    Save& save = *decoded.save;
    save._unreadable = files::leftAlone(found);
    if (save._unreadable) save._inPlace = WhatStandsAt(ObjectStore(StoreName(slot)).path());
    // The store named what it left out itself.
    save._readInPart = !save._damaged && (!decoded.damage.empty() || (store && store->readInPart()));
    if (store && !save._damaged && !decoded.damage.empty()) {
        // What could be read is played, so the slot was not skipped.
        reportPartial(store->path(), decoded.damage + "; it loads with what could be read");
    } else if (store && !decoded.damage.empty()) {
        reportSkipped(store->path(), decoded.damage);
    }
    const bool keptBeforeWrite = !save._unreadable && (save._damaged || save._readInPart);
    save._noRoomToKeep = keptBeforeWrite && !files::hasRoomToKeep(ObjectStore(StoreName(slot)).path());
    save._slot = slot;
    return decoded.save;
}

void Save::MakeLive(Ref<Save> save) {
    CurrSession = AutoSlotAfter(save->_slot);
    autoSavesFailing = false;
    Game::save = std::move(save);
    bus.emit(Events::GAME_MADE_LIVE);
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
    const bool written = WriteInto(slot, takeLive);
    if (slot >= 0) return written;
    // Told once, and again only after an auto-save that wrote.
    if (written) {
        autoSavesFailing = false;
    } else if (!std::exchange(autoSavesFailing, true)) {
        bus.emit(Events::AUTOSAVE_FAILED);
    }
    return written;
}

bool Save::WriteInto(int slot, bool takeLive) {
    std::optional<Bytes> stream = CreateByteSave(*this);
    if (stream && takeLive) stream = AsItReadsBack(std::move(*stream));
    const bool automatic = slot < 0;
    if (!stream) {
        // The rotation moves on all the same.
        if (automatic) CurrSession = AutoSlotAfter(CurrSession);
        return false;
    }
    slot = automatic ? NextWritableAutoSlot() : slot;
    if (slot < 0 || (!automatic && !KeepDamagedSlot(slot))) return false;
    _slot = slot;
    const std::size_t fingerprint = Fingerprint(*stream);
    ObjectStore store(StoreName(slot));
    store.putBytes(kStreamKey, std::move(*stream));
    if (!store.flush()) return false;
    writtenStreams.at(slot) = fingerprint;
    return true;
}
