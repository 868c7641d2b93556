// The ladder of rating battles: who is fought, where, and for how much. It is built once at start-up; how far the
// player has climbed is `arenaLVL` of the save.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ShipLevel;
struct ShipType;

struct ArenaBot {
    const ShipType* ship = nullptr;
    const ShipLevel* level = nullptr;
    std::uint32_t seed = 0;  ///< Makes the opponent's fit the same at every attempt.
};

struct ArenaLevel {
    /// A level's index is its number.
    static std::vector<ArenaLevel> Levels;

    /// Null when there is no level of that number.
    static const ArenaLevel* At(int number);

    /// Whether the live game has taken up the quest that the level asks for, if any.
    bool IsOpen() const;

    std::uint32_t reward = 0;
    std::string systemName;  ///< Empty when the star catalogue has no system fit for a battle.
    int requestQuest = 0;    ///< 0 for none.
    std::vector<ArenaBot> Bots;
};

inline std::vector<ArenaLevel> ArenaLevel::Levels;

struct ArenaLevels {
    static constexpr int kNoReplay = -1;
    /// The last level with human opponents.
    static constexpr int humanBotsEnd = 76;

    /// A passed level that the player wants to fight again. Not saved.
    inline static int forcedArenaLevel = kNoReplay;

    /// Builds the ladder anew. Needs the ship models and the star and station catalogues.
    static void Init();

    /// The number of the level to be fought next: the chosen replay, or else the first that is not yet won.
    static int ActiveNumber();
    /// That level; null once all are won.
    static const ArenaLevel* Active() { return ArenaLevel::At(ActiveNumber()); }

    /// Pays the live game for a won battle, moves it up the ladder and returns the credits paid.
    static std::uint32_t RecordWin(double battleSeconds);
};
