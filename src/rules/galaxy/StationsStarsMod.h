// The world mod: a player's "StarsStations.json", which adds stars, planets and stations to the catalogues or moves
// and retypes existing stars. It is merged at the main menu and lasts for the run.
#pragma once

#include <nlohmann/json_fwd.hpp>

struct StationsStarsMod {
    /// Entries that do not fit are skipped one by one, each with a line on stderr.
    static void Load(const nlohmann::json& mod);
};
