// Craft materials, karma, the game's long-running counters, and the packed texts that other parts of the game own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/goods/CraftMaterial.h"

namespace engine {
class ByteArray;
}

struct ExtraData {
    static constexpr int kKarmaLimit = 100;  ///< Either way.
    static constexpr int kDeadDrunk = 100;

    std::array<int, CraftMaterial::kCount> materials{};  ///< By the material's `_id`.
    int karma = 0;                                       ///< Within `kKarmaLimit` either way.
    int drunk = 0;                                       ///< 0 to `kDeadDrunk`.
    int fleetMode = 0;                                   ///< The wingmen's orders: 0 attack, 1 defend.
    int arenaLVL = 0;                                    ///< Rating battles won.
    std::uint32_t arenaLastBattleTimeSec = 0;            ///< How long the last won one took.
    double saveTime = 0;                                 ///< Milliseconds since 1970; 0 when never saved.
    std::uint32_t planetsDiscover1 = 0;
    std::uint32_t starDiscover1 = 0;
    std::uint32_t starDiscover2 = 0;
    std::uint32_t marketCounter = 0;   ///< The market clock: seconds of play and units traded.
    bool restoredUnknownSave = false;  ///< Imported from another player's backup, and so barred from the boards.
    bool reservedBool2 = false, reservedBool3 = false, reservedBool4 = false;
    std::string lastVisitedSystem = "-";
    std::string MapBookmarks = "?";
    std::string Fleet = "?";
    std::string dailyTaskData = "?";

    /// Changes the karma within its bounds and tells the player.
    void AddKarma(int change);

    /// Announces the find whatever comes of it. False when the player already holds all that can be held.
    bool AddMaterial(const CraftMaterial* material, int count);
    /// False, with nothing announced, for an unknown key.
    bool AddMaterialByName(std::string_view key, int count);

    // Which kinds of body have ever been discovered: planet types 0 to 31 and star types 0 to 63.
    void SetPlanetDiscover(int type);
    bool GetPlanetDiscover(int type) const;
    void SetStarDiscover(int type);
    bool GetStarDiscover(int type) const;

    /// Local time as "HH:NN:SS DD.MM.YY", with hours from 1 to 24.
    std::string saveTimeString() const;

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};
