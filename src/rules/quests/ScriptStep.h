#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rules/quests/StoryPart.h"

/// Someone who speaks in the main story: a portrait and the key of a name.
struct Speaker {
    const CharacterType* character;
    const char* nameKey;
};

/// One step of the main story as its script spells it. Lines and objectives are given by the number in their text key.
class ScriptStep {
public:
    using Lines = std::initializer_list<std::string_view>;
    using Actions = std::initializer_list<std::string_view>;

    /// Seconds that a line stays once it is typed.
    static constexpr int MaxReadDelay = 2;

    int number;
    StoryPart part;

    /// The tutorial's lines are "TutorialText" + n, the campaign's "Story" + n, objectives "StoryTODO" + n.
    ScriptStep(int stepNumber, std::string_view objective);

    ScriptStep& Checkpoint();
    /// An answer that names this step's number jumps here.
    ScriptStep& Branch();

    ScriptStep& Says(const Speaker& speaker, Lines lines, int seconds = MaxReadDelay);
    /// Lines for the middle of a fight, which leave as soon as they are typed.
    ScriptStep& Shouts(const Speaker& speaker, Lines lines);
    /// Adds an answer to the last line.
    ScriptStep& Answer(std::string_view line, int leadsToStep);
    /// What the last speaker repeats while the player dawdles.
    ScriptStep& RemindsAfter(double seconds, Lines lines);

    ScriptStep& Offers(const Ref<MissionCard>& card);
    ScriptStep& Sells(std::vector<const BaseModule*> modules);

    ScriptStep& BringsAlly(const char* nameKey, const ShipType* model, const ShipLevel* level);
    ScriptStep& BringsEnemy(const char* nameKey, const ShipType* model, const ShipLevel* level);
    ScriptStep& Removes(const char* nameKey);

    ScriptStep& Until(Actions actions);
    ScriptStep& UntilHeld(Actions controls);

private:
    std::string LineText(std::string_view line) const;
    void Bring(const char* nameKey, const ShipType* model, const ShipLevel* level, const NPCType* role);
};
