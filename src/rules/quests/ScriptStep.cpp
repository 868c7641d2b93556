/*
 * Lets the story script be written as a chain of calls, each of which fills in one `StoryPart` and
 * returns the same step. Text keys are resolved in the current language as the calls run, so a
 * built step holds finished text. Order matters where a call builds on the last spoken line:
 * `Says` or `Shouts` must precede `Answer` and `RemindsAfter`.
 */
#include "rules/quests/ScriptStep.h"

#include <fmt/format.h>

#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/quests/MainStory.h"
#include "rules/ships/NPCType.h"

ScriptStep::ScriptStep(int stepNumber, std::string_view objective) : number(stepNumber) {
    part.ToDO = text(fmt::format("StoryTODO{}", objective));
}

ScriptStep& ScriptStep::Checkpoint() {
    part.canSave = true;
    return *this;
}

ScriptStep& ScriptStep::Branch() {
    part.questID = number;
    return *this;
}

ScriptStep& ScriptStep::Says(const Speaker& speaker, Lines lines, int seconds) {
    for (const std::string_view line : lines) {
        DialogText& spoken = part.dialogText.emplace_back();
        spoken.text = LineText(line);
        spoken.character = speaker.character;
        spoken.Name = text(speaker.nameKey);
        spoken.showTimeSec = seconds;
    }
    return *this;
}

ScriptStep& ScriptStep::Shouts(const Speaker& speaker, Lines lines) {
    return Says(speaker, lines, 0);
}

ScriptStep& ScriptStep::Answer(std::string_view line, int leadsToStep) {
    // Answers pile up in one text: leading to step 40, a line is added as "40=", its text and ";".
    part.dialogText.back().options += fmt::format("{}={};", leadsToStep, LineText(line));
    return *this;
}

ScriptStep& ScriptStep::RemindsAfter(double seconds, Lines lines) {
    part.repeatTextTimeSec = seconds;
    part.dialogTextRepeat.emplace();
    for (const std::string_view line : lines) {
        // Copies the last line for its speaker and timing, then swaps the text. Answers added
        // before this call are copied along.
        part.dialogTextRepeat->emplace_back(part.dialogText.back()).text = LineText(line);
    }
    return *this;
}

ScriptStep& ScriptStep::Offers(const Ref<MissionCard>& card) {
    part.task_on_station = card;
    return *this;
}

ScriptStep& ScriptStep::Sells(std::vector<const BaseModule*> modules) {
    part.module_on_station = std::move(modules);
    return *this;
}

ScriptStep& ScriptStep::BringsAlly(const char* nameKey, const ShipType* model, const ShipLevel* level) {
    Bring(nameKey, model, level, NPCType::Ally);
    part.shipSpawn.back().distanceFromPlayer = screen::width / 2.0;
    return *this;
}

ScriptStep& ScriptStep::BringsEnemy(const char* nameKey, const ShipType* model, const ShipLevel* level) {
    Bring(nameKey, model, level, NPCType::Enemy);
    // `Bring` has just appended this ship's order, so `back()` is the right one.
    part.shipControl.back().Attack = true;
    return *this;
}

ScriptStep& ScriptStep::Removes(const char* nameKey) {
    ShipControl& order = part.shipControl.emplace_back();
    order.ShipName = text(nameKey);
    order.Destroy = true;
    return *this;
}

ScriptStep& ScriptStep::Until(Actions actions) {
    // Replaces the list, so a second call drops the actions of the first.
    part.buttons_task.assign(actions.begin(), actions.end());
    return *this;
}

ScriptStep& ScriptStep::UntilHeld(Actions controls) {
    part.buttons_task_hold.assign(controls.begin(), controls.end());
    return *this;
}

std::string ScriptStep::LineText(std::string_view line) const {
    // Step 34 still takes "TutorialText" keys; step 35 is the first with "Story".
    return text(fmt::format("{}{}", number < MainStory::CampaignStart ? "TutorialText" : "Story", line));
}

void ScriptStep::Bring(const char* nameKey, const ShipType* model, const ShipLevel* level, const NPCType* role) {
    ShipSpawn& ship = part.shipSpawn.emplace_back();
    ship.Name = text(nameKey);
    ship.shipModel = model;
    ship.shipLevel = level;
    ship.shipBehaivor = role;

    ShipControl& order = part.shipControl.emplace_back();
    // Orders find their ship by its translated name, so `Removes` needs the same name key.
    order.ShipName = ship.Name;
    order.SetTarget = "player";
    order.shipBehavior = role;
}
