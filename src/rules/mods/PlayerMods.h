// The quest files and the world mod that the player has put into the data folder (see docs/modding.md): finding them,
// and handing them to their loaders. The title screen decides when, and tells the player what went wrong.
#pragma once

#include <string>
#include <string_view>

struct PlayerMods {
    static constexpr std::string_view kWorldModFile = "StarsStations.json";

    /// What came of an attempt to load.
    enum class Start { Loading, NoMods, Denied };

    /// At the first start of another version, turns all three switches off. Returns whether one of them was on.
    static bool SwitchOffAfterUpdate();

    /// Unless the game may read none of the mod files that `LoadMods` reads, loads them on the next frame. When it may
    /// read none, each is named, and nothing is loaded.
    static Start StartLoadMods();
    /// Reads the quests, whatever their switch says, then the world mod if its switch is on. Broken files are skipped.
    static void LoadMods();

    /// For display. It also counts files whose number is too high to be loaded. Only files count: a folder that takes a
    /// mod's name is named on stderr and passed over, by the loading too.
    static int QuestCount();
    static bool WorldModFound();
};
