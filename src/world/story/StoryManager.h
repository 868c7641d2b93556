#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "rules/quests/ActionHooker.h"
#include "rules/quests/StoryPart.h"
#include "world/ManagerBase.h"

class Save;
struct QuestSettings;

/// Runs one story, step by step, on the actions that pass over the bus. The world owns four: one for the main story
/// and one for each side-quest slot.
class StoryManager : public ManagerBase {
public:
    static constexpr int MainStoryID = -1;

    const int managerID;         ///< `MainStoryID`, or the slot: 0 to 2.
    Ref<StorySteps> storyTasks;  ///< Null in a free slot.
    int storyQuestID = 0;        ///< The current step; -1 starts step 0 at the next check.
    double timeSpentTillDialog = 100;
    bool slowMo = false;

    /// Takes up the story where the live save left it.
    explicit StoryManager(int id);

    void Update(double dt) override;
    void Destroy() override;

    int questCount() const;
    /// Null before the first step, after the last and in a free slot.
    StoryPart* CurrentStep() const;
    /// The header of the quest in this slot, or null.
    const QuestSettings* Quest() const;
    /// Whether the current step waits for that action.
    bool CheckEventsForComplete(const std::string& action) const;
    /// Completes the current step if its wait is over, or at once with `force`.
    void CheckBtns(bool force = false);

    void SetStory(const Ref<StorySteps>& steps);
    void SaveProgress();
    /// Goes back to the live save's checkpoint and, in a slot, to its quest: after a load or a lost ship.
    void ResumeFromSave();
    /// Puts a quest into this slot; its first step starts at the next check.
    void StartQuest(const QuestSettings& quest);
    /// Drops this slot's quest and its progress, so that it can be offered again.
    void CancelQuest();

    /// The card that the current step puts on that station's board, or null. A card without a home settles there.
    Ref<MissionCard> CardForStation(const std::string& station) const;

private:
    enum class Cause { Action, Answer };

    bool isMainStory() const { return managerID == MainStoryID; }
    void initStory();
    void Tick(double dt);
    void Check();
    void Begin();
    void Remind();
    void CheckFailure();
    void onAnswer(const DialogAnswer& answer);
    void EnterStep(int index, Cause cause);
    void Finish(Cause cause);
    void FreeSlot();

    ActionHooker hooker;  ///< Subscribes before the engine does, so that an action is recorded before it is tested.
    /// The live game that reached a checkpoint while saving was blocked (an overheated ship), and is saved as soon as
    /// saving is allowed again; null when no save is owed.
    const Save* owedSave = nullptr;
    bool initDialog = true;
    double timeAfterLastPoint = 0;
    double checkTimeIntervalTemp = 20;
    Subscriptions _subscriptions;
};
