// The kinds of in-flight tasks, daily tasks and expeditions.
#pragma once

#include <string>
#include <string_view>

#include "rules/common/Catalogue.h"

/// What a `MissionTask` does when its time is over.
enum class MissionTaskType {
    SpawnPirate,
    SpawnLawShips,
    SpawnCargo,
    SpawnRescueCapsule,
    ShowDialog,
    SpawnBugsHunt,
    SpawnMurderTarget,
    SpawnIntimidateTarget,
    SpawnCaravan,
    SpawnTravelerForRescue,
};

/// The day's kind is drawn by index into `enum_`, so the order is part of the generated content.
struct DailyTaskType {
    std::string _typeName;

    std::string Name() const;

    static void Init();
    static const DailyTaskType* GetTypeByName(std::string_view key) { return FindRow(enum_, key); }

    inline static Rows<DailyTaskType> enum_;
    inline static const DailyTaskType *PiratesHunt, *MiningRush, *IllegalTrader, *SystemExplorer, *PlanetExplorer,
        *GuardsHunter, *ModuleUpgrader, *CourierWork, *RareCannonUser, *TouristWorker, *NPCHelper;
};

struct ExpeditionType {
    std::string _typeName;

    std::string Name() const;

    static void Init();
    static const ExpeditionType* GetTypeByName(std::string_view key) { return FindRow(enum_, key); }

    inline static Rows<ExpeditionType> enum_;
    inline static const ExpeditionType *NebulaExploration, *FamousStarExploration, *StarHunter, *PlanetHunter,
        *LifeSearcher;
};
