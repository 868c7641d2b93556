// The galaxy map's layer of stars, in map pixels: a marker for each star that `GalaxyMap` has in view.
#pragma once

#include <vector>

#include "engine/display/Container.h"

class GalaxyMap;
class StarMarker;

class StarMarkers : public engine::Container {
public:
    explicit StarMarkers(const GalaxyMap& galaxy);
    ~StarMarkers() override;

    /// Drops the markers of the cells that have left the view and adds those of the cells that have entered it.
    void DrawStars();
    /// The same, keeping none.
    void RedrawStars();
    void UpdateBadges();
    /// Stars fade with their distance from the focus, and as the map zooms out.
    void SetStarsAlphas(double zoom);
    /// Names the selected star and those of its close neighbours whose names have room, and sizes all markers.
    /// Far out, they stay as they were.
    void ShowStarLabels(double zoom);

    /// Layer by layer across all markers: each layer is one draw call, and no star covers a name.
    void paint(engine::Painter& painter) override;

private:
    int RankOf(const StarMarker& marker) const;

    const GalaxyMap& map;
    std::vector<Ref<StarMarker>> markersStars;
    std::vector<int> drawnCells;
};
