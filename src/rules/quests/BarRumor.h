#pragma once

#include <string>
#include <string_view>

/// A piece of gossip for bars that have no work to offer. `Game::Rumors` holds them all.
struct BarRumor {
    std::string text;
    bool isGlobal = true;
    std::string StationName;  ///< Where a local rumour comes from.
    std::string Lang;

    /// One rumour in the player's language that may be told in the bar of `station`, by one draw from `Rndm`;
    /// null when there is none.
    static const BarRumor* Draw(std::string_view station);
};

/// The rumours that belong to no quest.
class externalRMR {
public:
    static void LoadExternalRMR();
};
