#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <vector>

#include "rules/quests/BarRumor.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryPart.h"

/// Reads the three sections of one parsed quest file. It only reads; `StoryMod` decides what is registered.
class QuestFile {
public:
    /// What is wrong with the file, in words for its author.
    struct Malformed : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    QuestSettings settings;

    /// Reads the header. This and the two readers throw `Malformed`.
    QuestFile(const nlohmann::json& file, bool isPlayerFile);

    std::vector<BarRumor> ReadRumors() const;
    /// A delivery from a station to itself gets a target drawn from `Rndm`.
    Ref<StorySteps> ReadSteps() const;

private:
    const nlohmann::json& _file;
    bool _isPlayerFile;
};
