// One saved game: eleven sections, the byte stream that holds them and the six slots that hold such streams.
//
// The live one is `Game::save`, whose sections the game reads and changes directly. Only the flown ship, the wingmen
// and the time are copied into it when it is saved.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/storage/ByteArray.h"
#include "rules/ownstation/OwnStationData.h"
#include "rules/save/CargoData.h"
#include "rules/save/ExtraData.h"
#include "rules/save/ExtraData2.h"
#include "rules/save/PlayerInfo.h"
#include "rules/save/ProgressData.h"
#include "rules/save/QuestsSave.h"
#include "rules/save/ScanData.h"
#include "rules/save/ShipData.h"

class Save : public RefCounted {
public:
    /// Slots 0 to 2 are the rotating auto-saves, 3 to 5 the manual saves.
    static constexpr int kAutoSlots = 3, kManualSlots = 3;
    static constexpr int kNextAutoSlot = -1;

    /// What became of a stream.
    struct Decoded {
        Ref<Save> save;      ///< Always complete: what could not be read has its default.
        std::string damage;  ///< Empty, unless decoding failed, nothing could be read or a figure was out of range.
    };

    /// The cursor of the auto-saves' rotation.
    inline static int CurrSession = 0;
    /// The save form of the player's ship, or null while there is no living one. Wired at start-up.
    inline static std::function<Ref<ShipData>()> liveShipRecord;

    /// Makes a save the live game and sets the cursor from its slot. Sends `GAME_MADE_LIVE`.
    static void MakeLive(Ref<Save> save);
    /// What stands at the name of a file that the game does not read: a file that it may not read, or one that a link
    /// it does not follow leads to, or else a folder, or another thing that is no file, as a pipe or a device.
    enum class InPlace { File, Folder, NoFile };
    static InPlace WhatStandsAt(const std::string& path);
    /// Never null: an empty slot gives a new game with the start ship, a damaged one what can be read of it, and one
    /// that holds no game that can be read a save marked `_damaged`.
    static Ref<Save> LoadGame(int slot);
    /// Writes this game into a slot, having taken in the live state if asked to, and returns whether it wrote.
    /// It does not while `canSave` is off or the ship to take is lost. A failed write leaves the slot as it was.
    /// A slot that could not be read whole is first kept beside itself, as `VT2_n.store.damaged`; one that the game
    /// may not read, or whose copies fill every name, is not written, and an auto-save goes on to the next auto slot.
    /// The first auto-save that fails after one that wrote, or after the game became live, sends `AUTOSAVE_FAILED`.
    bool SaveGame(int slot = kNextAutoSlot, bool takeLive = true);

    /// Nothing when a section does not fit its encoding.
    static std::optional<engine::Bytes> CreateByteSave(const Save& save);
    static Decoded GetSaveFromBytes(engine::Bytes stream);
    /// Whether a stream holds a game that reads whole. The seeded draws are left where they were.
    static bool ReadsWhole(const engine::Bytes& stream);
    /// Makes the sections and the records inside them known to the codec.
    static void RegisterAliases();

    /// The game has been played.
    bool IsUsed() const { return _progress.timeSpentInGame > 0; }
    /// Neither played nor ever written: a new game, or what a slot that was never written reads as.
    bool IsBlank() const { return !IsUsed() && _extra.saveTime == 0; }

    int _slot = 0;  ///< Where it was read from or last written to. Not stored.
    /// Read from a slot that holds something, but no game that can be read: it is shown as damaged and not played.
    /// Not stored.
    bool _damaged = false;
    /// Its file is there, but the game may not read it (denied, or a link out, a pipe, a device...): it is shown as
    /// such rather than as damaged, is `_damaged` too since it cannot be played, and the slot is never written over.
    /// Not stored.
    bool _unreadable = false;
    /// What stands at the name of the file of a slot that is `_unreadable`. Not stored.
    InPlace _inPlace = InPlace::File;
    /// It holds a game, but not all of it could be read: what could not has its default, or a figure was cut to its
    /// range. It is played all the same, and the player is told. Not stored.
    bool _readInPart = false;
    /// It could not be read whole, and every name for a kept copy of it is taken, so the slot cannot be written until
    /// the copies are removed. Not stored.
    bool _noRoomToKeep = false;
    PlayerInfo _player;
    ScanData _scan;
    Ref<CargoData> _cargo = makeRef<CargoData>();
    std::vector<Ref<ShipData>> _ships;  ///< Parked.
    ModulesData _modulesStorage;
    ProgressData _progress;
    ExtraData _extra;
    Ref<ShipData> _shipCurrent;  ///< Null in a new game until the world has built the start ship.
    QuestsSave _quests;
    OwnStationData _ownStation;
    ExtraData2 _extra2;

private:
    bool TakeLiveState();
    bool WriteInto(int slot, bool takeLive);
};
