// A pilot's skill. It decides how well an NPC ship is fitted and what share a wingman asks. Keys are saved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ShipLevel {
    std::string _typeName;
    double _percent = 0;       ///< Share of randomly rolled ships.
    double _percentLevel = 0;  ///< Running sum of the shares: the roll's threshold, and the level's rank.
    double rewardPercent = 0;  ///< A wingman's share of rewards for each size step of the ship.

    std::string Name() const;
    bool AtLeast(const ShipLevel* other) const { return _percentLevel >= other->_percentLevel; }
    /// The share of the player's rewards that a wingman of this level takes.
    double RewardShare(int shipSize) const { return rewardPercent * shipSize * 0.8; }

    static void Init();
    /// Null if no level has that key.
    static const ShipLevel* GetTypeByName(std::string_view name);
    /// A level by the spawn shares; one seeded draw.
    static const ShipLevel* Roll();
    /// The same for a new wingman, whom a larger ship raises above the lowest levels.
    static const ShipLevel* RollWingman(int shipSize);

    /// Harmless, Novice, Competent, Expert, Master, Dangerous.
    inline static const ShipLevel *Level1, *Level2, *Level3, *Level4, *Level5, *Level6;
    inline static std::vector<const ShipLevel*> AllTypes;
};
