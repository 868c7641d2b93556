#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CharacterType;
struct FactionType;

/// What may start a quest in flight.
struct RandomQuestTrigger {
    std::string _typeName;
    int _level = 0;

    inline static const RandomQuestTrigger *WarpEnd, *PlanetScan;
    inline static std::vector<const RandomQuestTrigger*> AllTypes;

    const std::string& Name() const { return _typeName; }
};

/// How a quest's worst enemy compares with the player's ship. `Story` shows no label.
struct QuestDifficulty {
    std::string _typeName;
    uint32_t _color = 0;

    inline static const QuestDifficulty *Story, *Easy, *Normal, *Hard, *VeryHard;
    inline static std::vector<const QuestDifficulty*> AllTypes;

    std::string Name() const;
};

/// Why a quest giver turns the player down.
enum class QuestRefusal { None, StandingTooLow, KarmaTooLow, KarmaTooHigh };

/// A side quest's header: who offers it, where and to whom, and what it pays. `Game::eQuestsSettings` holds them.
struct QuestSettings {
    std::string Lang = "en";
    std::string QuestName;
    uint32_t ID = 0;
    std::string QuestDescription;
    std::string StationName;
    std::string SystemName;
    bool isRandomStationQuest = false;  ///< Offered in every bar of the area.
    int RandomQuestX = 0;               ///< The area, in light years from Sol.
    int RandomQuestY = 0;
    int RandomQuestRadius = 20;
    bool isRandomSpaceQuest = false;  ///< May start by itself inside the area.
    double RandomSpaceQuestChance = 0;
    const RandomQuestTrigger* RandomSpaceQuestTrigger = nullptr;
    bool OwnStationRequired = false;
    std::string CharName;
    const CharacterType* CharImage = nullptr;
    int MinKarma = -100;
    int MaxKarma = 100;
    const FactionType* Faction = nullptr;
    int FactionMinRep = 0;
    int MaxEnemyShipCost = 0;
    int EnemiesCount = 0;
    int AllyCount = 0;
    int64_t TotalEnemiesCost = 0;
    int64_t TotalAllyCost = 0;
    int64_t EnemiesVsAllyCost = 0;
    bool EnemyAutoLVL = false;
    int Reward = 0;
    int KarmaReward = 0;
    std::vector<uint32_t> RequestedQuestIDCompleted;  ///< Quests to finish first; 0 is the main story.

    /// Builds `RandomQuestTrigger` and `QuestDifficulty`.
    static void Init();
    /// The lowest side-quest slot of the live save that is free.
    static std::optional<int> FreeSlot();
    /// The loaded quest with that id, or null.
    static const QuestSettings* Find(uint32_t id);

    bool isReqQuestsCompleted() const;
    QuestRefusal CheckRequirements() const;

    static const QuestDifficulty* GetDifficulty(double playerShipCost, double maxEnemyShipCost, bool enemyAutoLevel);
    /// Whether an untouched quest waits in one of the system's bars.
    static bool isQuestInSystem(const std::string& system);
    /// The same for the galaxy map's marker, which also waits for the own station where the quest needs it.
    static bool isQuestMarked(const std::string& system);
    /// What the bar of `station`, at (x, y) light years from Sol, could offer now. Empty while no slot is free.
    static std::vector<const QuestSettings*> BarOffers(const std::string& station, double x, double y);
    /// The quest that this happening starts by itself, or null. Draws from `Rndm`.
    static const QuestSettings* RollSpaceQuest(const RandomQuestTrigger* trigger);
};
