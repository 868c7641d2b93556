#pragma once

#include <string>

/// A piece of gossip for bars that have no work to offer. `Game::Rumors` holds them all.
struct BarRumor {
    std::string text;
    bool isGlobal = true;
    std::string StationName;  ///< Where a local rumour comes from.
    std::string Lang;

    /// One rumour in the player's language, by one draw from `Rndm`; null when there is none. Every bar tells every
    /// rumour: the station of a local one is kept but does not bind where it is heard.
    static const BarRumor* Draw();
};

/// The rumours that belong to no quest.
class externalRMR {
public:
    static void LoadExternalRMR();
};
