/*
 * Moves a story through its steps: recorded actions are checked about once a second and on button
 * events, and a met check or a dialog answer enters a step, which speaks, may record a checkpoint
 * and brings its ships. storyTasks and storyQuestID hold the state: an index below 0 has not
 * begun, one equal to the step count is finished, and null steps mean a free slot. Listeners to
 * the emitted events may change that state, so EnterStep and Remind hold their own reference to
 * the steps.
 */
#include "world/story/StoryManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Reward.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/quests/AnswerIds.h"
#include "rules/quests/MainStory.h"
#include "rules/quests/QuestReward.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "world/sound/SoundLite.h"
#include "world/story/DialogManager.h"

namespace {

constexpr double checkTimeInterval = 1;
constexpr double kLongAgo = 4294967295.0;

// Returns a reference into the live save, so assigning to it changes the save itself. The index
// must be a side slot, not the main story's -1.
uint32_t& SlotQuest(int slot) {
    return Game::save->_quests.questsActiveID.at(slot);
}

void Say(std::vector<DialogText> lines) {
    bus.emit(Events::SHOW_DIALOG, lines);
}

void GiveOrders(StoryPart& step) {
    for (ShipControl& order : step.shipControl) bus.emit(Events::CONTROL_SHIP, order);
}

void MatchToPlayer(ShipSpawn& ship) {
    if (!ShipInfo::player) return;
    if (const ShipType* match = ShipType::GetEqualShip(ShipInfo::player->type)) {
        ship.shipModel = match;
        ship.shipLevel = ShipLevel::Level5;
    }
}

/// A ship's arrival may complete the step or end the quest, so the steps are kept alive until all are sent.
void BringShips(Ref<StorySteps> steps, int index) {
    StoryPart& step = steps->at(index);
    for (ShipSpawn& ship : step.shipSpawn) {
        if (ship.autoLVL) MatchToPlayer(ship);
        bus.emit(Events::SPAWN_SHIP, ship);
    }
    GiveOrders(step);
}

void AnnounceQuestEnd(const QuestSettings& quest) {
    ShowMessage(text("QuestEND") + quest.QuestName, 2, TextColor::Green, "questEnd");
    Game::SoundManager->play_effect(EffectsSound::missionReward);
}

}  // namespace

StoryManager::StoryManager(int id) : managerID(id) {
    // A step that waits for an arrival is met when the flight begins in that very system.
    if (GalaxyMap::_instance && GalaxyMap::_instance->PointCurrent) {
        hooker.clickedHistory.push_back(ButtonNames::BUTTON_ACTION_WARP_END_SYSTEM_ +
                                        GalaxyMap::_instance->PointCurrent->name);
    }
    _subscriptions += bus.on(Events::BUTTON_END_TOUCH, [this] { CheckBtns(); });
    _subscriptions += bus.on(Events::DIALOG_BUTTON_END_TOUCH, [this](const DialogAnswer& answer) { onAnswer(answer); });
    // The main story's steps must be built first, since ResumeFromSave restores only its index; a
    // side quest gets its steps from there too.
    if (isMainStory()) initStory();
    ResumeFromSave();
}

void StoryManager::initStory() {
    storyTasks = MainStory::Build();
}

void StoryManager::Destroy() {
    // The callbacks capture this engine, so they must be gone before it is.
    _subscriptions.clear();
    hooker.Destroy();
}

int StoryManager::questCount() const {
    return storyTasks ? static_cast<int>(storyTasks->size()) : 0;
}

StoryPart* StoryManager::CurrentStep() const {
    return storyQuestID >= 0 && storyQuestID < questCount() ? &storyTasks->at(storyQuestID) : nullptr;
}

const QuestSettings* StoryManager::Quest() const {
    return isMainStory() ? nullptr : QuestSettings::Find(SlotQuest(managerID));
}

bool StoryManager::CheckEventsForComplete(const std::string& action) const {
    const StoryPart* step = CurrentStep();
    return step &&
           std::ranges::count(step->buttons_task, action) + std::ranges::count(step->buttons_task_hold, action) > 0;
}

Ref<MissionCard> StoryManager::CardForStation(const std::string& station) const {
    const StoryPart* step = CurrentStep();
    if (!step || storyQuestID == 0 || !step->task_on_station) return nullptr;
    const Ref<MissionCard>& card = step->task_on_station;
    // The first station asked keeps a homeless card: asked for A and then B, the method returns
    // the card and then null. The claim is written into the shared step, although the method is
    // const.
    if (card->HomeStation.empty()) card->HomeStation = station;
    return card->HomeStation == station ? card : nullptr;
}

// Assigning and saving

void StoryManager::SetStory(const Ref<StorySteps>& steps) {
    if (!steps) return;
    for (StoryPart& step : *steps) {
        if (step.buttons_task.empty()) continue;
        std::string& awaited = step.buttons_task.front();
        // Ticks are sent with the engine's ID, so the awaited name needs it too: in slot 1,
        // BUTTON_TIME_TICK_30 becomes BUTTON_TIME_TICK_30_1. The bare name is kept because the
        // steps are edited in place, and setting them again would otherwise add a second suffix.
        if (step.bareTick.empty() && awaited.find("BUTTON_TIME_TICK") != std::string::npos) step.bareTick = awaited;
        if (!step.bareTick.empty()) awaited = fmt::format("{}_{}", step.bareTick, managerID);
    }
    storyTasks = steps;
}

void StoryManager::StartQuest(const QuestSettings& quest) {
    // The slot's quest enters the live save at once, but its step is not recorded here: resuming
    // without a record starts the quest over.
    SlotQuest(managerID) = quest.ID;
    SetStory(Game::eQuests.at(Game::save->_quests.FindQuestIndex(quest.ID)));
    storyQuestID = MainStory::NotStarted;
    timeSpentTillDialog = kLongAgo;
}

void StoryManager::ResumeFromSave() {
    if (isMainStory()) {
        storyQuestID = Game::save->_progress.storyQuestID;
        return;
    }
    QuestsSave& quests = Game::save->_quests;
    const uint32_t id = SlotQuest(managerID);
    const int index = quests.FindQuestIndex(id);
    if (index < 0) {
        // An ID that finds no quest clears the slot, which also drops steps held from before a
        // load.
        CancelQuest();
        return;
    }
    SetStory(Game::eQuests.at(index));
    const QuestSaveData* record = quests.FindQuestSaveData(id);
    storyQuestID = record ? record->step : MainStory::NotStarted;
}

void StoryManager::SaveProgress() {
    if (isMainStory()) {
        Game::save->_progress.storyQuestID = storyQuestID;
    } else if (SlotQuest(managerID) != kNoQuest) {
        Game::save->_quests.SaveQuestStep(SlotQuest(managerID), storyQuestID);
    }
}

void StoryManager::CancelQuest() {
    // The record goes first, because FreeSlot overwrites the ID that names it.
    Game::save->_quests.DeleteQuestSave(SlotQuest(managerID), managerID);
    FreeSlot();
}

void StoryManager::FreeSlot() {
    SlotQuest(managerID) = kNoQuest;
    storyTasks = nullptr;
    storyQuestID = MainStory::NotStarted;
}

// The clock

void StoryManager::Update(double dt) {
    if (owedSave && Game::save->_player.canSave) {
        // Another game may have been loaded meanwhile, and owes nothing.
        if (std::exchange(owedSave, nullptr) == Game::save.get()) Game::save->SaveGame();
    }
    if (!storyTasks) return;
    guarded("story", [&] {
        // Runs before the dialog test, so timed steps go on counting while a dialog is open,
        // whereas the reminder and check clocks stand still.
        Tick(dt);
        // The tick itself may have ended the quest.
        if (!storyTasks || DialogView::_isOpened) return;
        timeSpentTillDialog += dt;
        checkTimeIntervalTemp += dt;
        if (checkTimeIntervalTemp <= checkTimeInterval) return;
        // Keeps only the remainder, so a long wait makes one check and not several: from 20.016
        // the clock goes back to 0.016.
        checkTimeIntervalTemp = std::fmod(checkTimeIntervalTemp, checkTimeInterval);
        Check();
    });
}

void StoryManager::Tick(double dt) {
    const int before = toInt(timeAfterLastPoint);
    timeAfterLastPoint += dt;
    const int now = toInt(timeAfterLastPoint);
    if (now > before) SendAction(ButtonNames::BUTTON_TIME_TICK_ + fmt::format("{}_{}", now, managerID));
}

// Completion is tested before failure, and CheckBtns clears the recorded actions when it moves on,
// so a step that is both completed and failed counts as completed.
void StoryManager::Check() {
    hooker.Update(checkTimeInterval);
    if (storyQuestID >= questCount()) return;
    if (storyQuestID < 0) {
        Begin();
        return;
    }
    Remind();
    CheckBtns();
    CheckFailure();
}

// Step 0 starts here and not through EnterStep, so it neither emits QUEST_END nor saves. The index
// is set before the lines are said, since CurrentStep gives null until then.
void StoryManager::Begin() {
    timeSpentTillDialog = 0;
    timeAfterLastPoint = 0;
    storyQuestID = 0;
    Say(CurrentStep()->dialogText);
    BringShips(storyTasks, 0);
}

void StoryManager::Remind() {
    // Say runs listeners before the step is used again for its orders. If one ends the quest, this
    // reference keeps the step alive.
    const Ref<StorySteps> keepAlive = storyTasks;
    StoryPart& step = *CurrentStep();
    // The clock starts at 100, so in a new engine that resumes a step with a repeat time of 30,
    // the reminder is due at the first check.
    const bool due = timeSpentTillDialog > step.repeatTextTimeSec;
    if (!step.dialogTextRepeat || !due) return;

    // The first reminder of a flight stands in for the lines that a load does not replay.
    const bool first = std::exchange(initDialog, false);
    const bool wholeLesson = first && isMainStory() && storyQuestID < MainStory::TutorialWrapUp;
    Say(wholeLesson ? step.dialogText : *step.dialogTextRepeat);
    if (first) GiveOrders(step);
    timeSpentTillDialog = 0;
}

// Moving on

void StoryManager::CheckBtns(bool force) {
    const StoryPart* step = CurrentStep();
    if (!step) return;
    // A step without hold actions counts as held.
    const bool held = step->buttons_task_hold.empty() || hooker.CheckButtonsHold(step->buttons_task_hold);
    if (!force && !(held && hooker.CheckClickedButtons(step->buttons_task))) return;

    // Cleared before the new step is entered, because its ships may send actions on arrival that
    // must stay recorded for it.
    hooker.Clear();
    timeAfterLastPoint = 0;
    EnterStep(storyQuestID + 1, Cause::Action);
}

void StoryManager::onAnswer(const DialogAnswer& answer) {
    if (!storyTasks || answer.stepID < 0 || AnswerIds::IsReserved(answer.stepID)) return;
    const int64_t ownQuest = isMainStory() ? 0 : SlotQuest(managerID);
    if (answer.questID != ownQuest) return;

    hooker.Clear();
    // An answer may jump to the step whose questID it names, forwards or back: with IDs 10, 20 and
    // 30, answer 30 enters index 2. An ID that no step has leads to the next step.
    const auto branch = std::ranges::find(*storyTasks, answer.stepID, &StoryPart::questID);
    const bool named = branch != storyTasks->end();
    EnterStep(named ? static_cast<int>(branch - storyTasks->begin()) : storyQuestID + 1, Cause::Answer);
}

void StoryManager::EnterStep(int index, Cause cause) {
    // An answer can still come after the last step: with 5 steps, 5 + 1 is brought back to 5,
    // which still means finished.
    storyQuestID = std::min(index, questCount());
    const Ref<StorySteps> steps = storyTasks;
    const StoryPart* step = CurrentStep();
    if (!step) {
        Finish(cause);
        return;
    }
    timeSpentTillDialog = 0;
    bus.emit(Events::QUEST_END);
    if (!step->dialogText.empty()) Say(step->dialogText);
    // Updates only the live save, and must come before SaveGame so that the new step is included.
    // A step without canSave leaves the previous checkpoint in place.
    if (step->canSave) SaveProgress();
    if (cause == Cause::Action) {
        slowMo = step->slowMo;
        const bool saved = Game::save->SaveGame();
        // A save is owed only for a checkpoint refused while canSave was false; a save that fails
        // for another reason is not tried again by Update.
        owedSave = step->canSave && !saved && !Game::save->_player.canSave ? Game::save.get() : nullptr;
    }
    // Takes the index and not storyQuestID, which a listener may have moved on by now.
    BringShips(steps, index);
}

void StoryManager::Finish(Cause cause) {
    if (isMainStory()) {
        Game::CloudAchives->Unlock(Achievement::SeeYouAgain);
        return;
    }
    if (const QuestSettings* quest = Quest()) {
        AnnounceQuestEnd(*quest);
        PayQuest(*quest, cause == Cause::Answer);
    }
    // Records the step count as the quest's step, which marks it finished. This needs the slot's
    // ID, so it comes before FreeSlot.
    SaveProgress();
    FreeSlot();
    if (cause == Cause::Action) Game::save->SaveGame();
}

void StoryManager::CheckFailure() {
    const StoryPart* step = CurrentStep();
    if (!step || step->failureActions.empty()) return;
    const auto& actions = step->failureActions;
    if (!hooker.CheckClickedButtons(actions) && !hooker.CheckClickedButtons(actions, true)) return;

    hooker.Clear();
    // Failure bypasses Finish: nothing is paid, and the quest's record is deleted instead of being
    // marked finished.
    CancelQuest();
    ShowReward({.title = text("MissionFailed")});
}
