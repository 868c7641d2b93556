#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

/// Reads quest files (see docs/modding.md) into `Game::eQuests`, `Game::eQuestsSettings` and `Game::Rumors`.
class StoryMod {
public:
    /// Registers the file's quest and returns whether it did. Why a file was skipped goes to stderr under `fileName`.
    /// A player's file sets no rewards of its own, keeps its language tag, and its ships carry no cargo.
    static bool LoadStoryMod(const nlohmann::json& file, bool isPlayerFile = true,
                             std::string_view fileName = "quest file");
    /// Adds the built-in rumours and marks everything loaded so far as built in.
    static void FinishBuiltInQuests();
    /// Forgets the player's quests, before they are read again.
    static void DropPlayerQuests();
};
