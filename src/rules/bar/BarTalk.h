#pragma once

#include <string>

struct CharacterType;
struct QuestDifficulty;

/// Something said in the bar.
struct BarTalk {
    std::string header;
    std::string words;
    /// Both are set for an offer of work, and null for the barkeeper's small talk.
    const CharacterType* speaker = nullptr;
    const QuestDifficulty* difficulty = nullptr;
};
