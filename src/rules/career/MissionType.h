#pragma once

#include <string>
#include <vector>

/// How well a station must know the pilot before it offers a mission.
struct ReputationLevel {
    std::string _typeName;
    int _percent = 0;  ///< Station reputation needed, 0 to 100.
    int _level = 0;    ///< Position in `AllTypes`.

    inline static const ReputationLevel *LowLevel, *MediumLevel, *HighLevel, *VeryHighLevel;
    inline static std::vector<const ReputationLevel*> AllTypes;

    static void Init();
    /// The highest level that `reputation` has reached.
    static const ReputationLevel* GetLevel(double reputation);

    const std::string& Name() const { return _typeName; }
};

/// One of the twelve kinds of mission: how long it may take and what it pays.
struct MissionType {
    std::string _typeName;
    int _durationSeconds = 0;    ///< Seconds of play before a taken card fails.
    int _baseCost = 0;           ///< Credits at the lowest level.
    double _costMultiplier = 1;  ///< Applied to the reward once per level.
    double _reputationBase = 0;
    std::string _icon;
    std::string _description;

    inline static const MissionType *PirateHunt, *FindGoods, *TransferGoods, *Mining, *Courier, *Tourist, *MoneyHelp,
        *BugHunt, *RescueMission, *CaravanHunt, *ContractMurder, *Intimidate;
    inline static std::vector<const MissionType*> AllTypes;

    /// Reads the descriptions, so the language texts come first.
    static void Init();

    const std::string& Name() const { return _typeName; }
    /// Credits for a card of that level, before they are cut to a whole number.
    double LevelReward(const ReputationLevel& level) const;
};
