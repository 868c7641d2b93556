// What the HUD tells a screen before it opens it. The values outlive the screens; a screen only reads them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

struct PlanetConfig;
struct StationPurposeType;

/// The station whose menu the player opened last, for every screen of the station window.
struct SelectedStation {
    inline static std::string Name;
    inline static bool isOwnStationSelected = false;
    /// Decides what the module shop sells.
    inline static const StationPurposeType* StationPurpose = nullptr;
    /// Its place in the system in world units, where a ship bought or swapped there appears.
    inline static int stationX = 0, stationY = 0;
    /// Its system's place in the galaxy, in light years from Sol.
    inline static int x_space = 0, y_space = 0;
    /// Tells the stations of one system apart in the seeds of the bar and the mission board.
    inline static int stationID = 0;
};

/// The star or planet that the information sheet describes.
struct InspectedBody {
    inline static Ref<PlanetConfig> objectInfo;
    inline static std::uint32_t seed = 0;
    inline static bool isScanned = false;
};

/// The star that the bookmarks screen offers to add. Without a name the screen opens as a plain list.
struct NewBookmark {
    inline static std::string newBookmarkStarName;
    inline static double newBookmarkStarX = 0, newBookmarkStarY = 0;  ///< Map pixels.
};
