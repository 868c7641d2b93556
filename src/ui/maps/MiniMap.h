// The radar square of the HUD: what lies around the player's ship, at one of four scales that a tap steps through.
// The HUD owns it and refreshes it several times a second.
#pragma once

#include <array>

#include "engine/display/Container.h"

namespace engine {
class Image;
class MeshBatch;
class TouchEvent;
}  // namespace engine

class MiniMap : public engine::Container {
public:
    MiniMap(double width, double height);
    ~MiniMap() override;

    /// World units to one radar unit: 25, 50, 100 or 200.
    double mapScale = 100;

    /// Plots everything anew. Without a player ship the radar keeps its last picture.
    void Update();

private:
    struct MarkStyle;

    void OnTap(engine::TouchEvent& event);
    void SetZoomDots();
    void PlotAsteroids();
    /// `offset` is in world units from the player's ship.
    void Plot(const MarkStyle& style, engine::Point offset);

    double ww, hh;
    Ref<engine::Image> _bg;
    Ref<engine::MeshBatch> _marks;
    Ref<engine::Image> _shipMark;
    std::array<Ref<engine::Image>, 4> _zoomDots;
};
