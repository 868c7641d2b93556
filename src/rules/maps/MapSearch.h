// Finding a place on the galaxy map from what the player types, and going there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct MapPlace {
    double x = 0;  ///< Map pixels.
    double y = 0;
    /// When the position is only the star's cell: the star to look for around it.
    std::string starName = {};

    /// Centres the galaxy map here and selects the named star, or else the nearest.
    void Show() const;
};

/// A catalogue star by its name or a part of it; failing that, a text of three words is read as a generated star's
/// name and any other as the beginning of a station's.
std::optional<MapPlace> SearchMap(std::string_view words);

/// Nothing until the player has found it.
std::optional<MapPlace> OwnStationPlace();
