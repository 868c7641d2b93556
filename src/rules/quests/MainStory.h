#pragma once

#include <string_view>

#include "engine/core/Ref.h"

struct StorySteps;

/// The built-in story: the tutorial, then the campaign. Saves keep a step's number, so steps never move.
namespace MainStory {

constexpr int NotStarted = -1;
constexpr int TutorialWrapUp = 33;
constexpr int CampaignStart = 35;
constexpr int AlienAttack = 63;
constexpr int BlackSol = 67;
constexpr int LastEnemyBeaten = 69;
/// The number of steps; a finished story stands at this step.
constexpr int StepCount = 71;

/// The systems that serve the story alone: their stations have no market and offer little work.
constexpr bool IsStorySystem(std::string_view system) {
    return system == "Wolf 851" || system == "Zeta Aquilae";
}

/// Builds all steps in the current language. Takes three draws from `Rndm` to name the tutorial's pirate.
Ref<StorySteps> Build();

}  // namespace MainStory
