// What a station's module shop sells for one slot: a range set by the station's purpose, widened by what the player
// has earned, and narrowed to the lesson's own module early in the tutorial.
#pragma once

#include <optional>
#include <vector>

struct BaseModule;
struct ModuleSubType;
struct ModuleType;
struct StationPurposeType;
struct StorySteps;

/// All that the assortment asks of the player's game.
struct ShopProgress {
    int arenaLevel = 0;
    unsigned ownStoreLevel = 0;
    bool exploredBoosterSystem = false;
    bool gaussQuestDone = false;
    bool shadowQuestDone = false;
    std::optional<int> storyStep;              ///< Empty while no main story runs.
    std::vector<const BaseModule*> storyRows;  ///< What that step puts on sale.

    /// Reads the live save. `mainStory` is null while none runs.
    static ShopProgress OfLiveGame(const StorySteps* mainStory, int step);
};

struct GetAvailableModules {
    /// The rows on sale in catalogue order, then the story's. With a `category`, only its rows are listed; with none,
    /// all that the kind of slot takes, whatever their size. The player's own station has no `purpose`.
    static std::vector<const BaseModule*> Get(const StationPurposeType* purpose, const ModuleSubType* category,
                                              const ModuleType* slotKind, bool ownStation,
                                              const ShopProgress& progress);
};
