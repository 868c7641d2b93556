// The galaxy map's layers that never change but for their looks at each zoom. All are laid out in map pixels.
#pragma once

#include <vector>

#include "engine/display/Container.h"
#include "world/render/LinesBatch.h"

namespace engine {
class Image;
}  // namespace engine

/// A picture for each nebula of `DBs::NEBULAs`, in that order.
class NebulaPictures : public engine::Container {
public:
    NebulaPictures();

    /// Shows those near the focus, fading them as the map zooms out.
    void Fade(engine::Point focus, double zoom);
    std::vector<const engine::Image*> Pictures() const;
    /// Those that `Fade` would show at this focus and zoom.
    std::vector<const engine::Image*> ShownAt(engine::Point focus, double zoom) const;

private:
    bool ShowsAt(int index, engine::Point focus, double zoom) const;
};

/// The labelled landmarks, which keep their size on the screen and show only far out.
class MapPoints : public engine::Container {
public:
    MapPoints();

    void DrawMapPoints(double zoom);
};

/// The spokes and rings between the sectors, which show only when most of the galaxy does.
class SectorLines : public LinesBatch {
public:
    void DrawSectors(double zoom);
};
