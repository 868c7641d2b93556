#pragma once

// The four career ladders. They hold no state: the save keeps counters, and `GetRank` reads a counter.

#include <cstdint>
#include <string>
#include <vector>

/// Earned with `battleProgress`.
struct CombatRanks {
    std::string _typeName;
    double _value = 0;
    int _maxFleetSize = 0;
    int _maxFleetShipCost = 0;
    double _rewardBonus = 0;
    uint32_t _level = 0;

    inline static const CombatRanks *Level1, *Level2, *Level3, *Level4, *Level5, *Level6, *Level7, *Level8, *Level9;
    inline static std::vector<const CombatRanks*> AllTypes;

    static const CombatRanks* GetRank(double progress);
    std::string Name() const;
};

/// Earned with `discoveryProgress`.
struct ExplorationRanks {
    std::string _typeName;
    double _value = 0;
    double _rewardBonus = 0;
    uint32_t _level = 0;

    inline static const ExplorationRanks *Level1, *Level2, *Level3, *Level4, *Level5, *Level6, *Level7, *Level8,
        *Level9;
    inline static std::vector<const ExplorationRanks*> AllTypes;

    static const ExplorationRanks* GetRank(double progress);
    std::string Name() const;
};

/// Earned with `tradeProgress`.
struct TraderRanks {
    std::string _typeName;
    double _value = 0;
    double _tradeBonus = 0;
    uint32_t _level = 0;

    inline static const TraderRanks *Level1, *Level2, *Level3, *Level4, *Level5, *Level6, *Level7, *Level8, *Level9;
    inline static std::vector<const TraderRanks*> AllTypes;

    static const TraderRanks* GetRank(double progress);
    std::string Name() const;
};

/// Follows karma. A bound belongs to the rank below it.
struct MoralityRanks {
    std::string _typeName;
    double _valueFrom = 0;
    double _valueTo = 0;

    inline static const MoralityRanks *Despised, *Disliked, *Average, *Liked, *Idolized;
    inline static std::vector<const MoralityRanks*> AllTypes;

    static const MoralityRanks* GetRank(double karma);
    std::string Name() const;
};

/// Builds all four ladders.
void InitRanks();
