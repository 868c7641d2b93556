#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "rules/career/MissionCard.h"
#include "rules/common/Payloads.h"

struct BaseModule;

/// One step of the main story or of a side quest: what happens when it is reached, and what it then waits for.
struct StoryPart {
    int questID = 0;                   ///< The answer id that jumps here; 0 for most steps.
    Ref<MissionCard> task_on_station;  ///< Heads a station's board while the step is current.
    std::vector<const BaseModule*> module_on_station;
    std::vector<std::string> buttons_task;  ///< Actions that must all have happened, in any order.
    std::string bareTick;  ///< An awaited clock tick as the quest file names it, without the slot that runs it.
    std::vector<std::string> buttons_task_hold;  ///< Controls that must be held, and no others.
    std::vector<DialogText> dialogText;
    /// Lines for a player who dawdles. An empty list still has the step's orders repeated once.
    std::optional<std::vector<DialogText>> dialogTextRepeat;
    double repeatTextTimeSec = std::numeric_limits<double>::quiet_NaN();
    std::vector<ShipSpawn> shipSpawn;
    std::vector<ShipControl> shipControl;
    bool canSave = false;  ///< A checkpoint: a load or a lost ship returns here.
    bool slowMo = false;
    std::string ToDO;
    std::vector<std::string> failureActions;  ///< A side quest fails once all of these have happened.
};

/// A story's steps. The quest registry and the engine that runs them share one list, which changes in place.
struct StorySteps : RefCounted, std::vector<StoryPart> {};
