// The galaxy map's coordinate grid: a lattice fixed on the screen, labelled with the light years under its lines.
#pragma once

#include <vector>

#include "engine/display/Color.h"
#include "engine/display/Container.h"

struct MapCamera;
namespace engine {
class MeshBatch;
class TextField;
}  // namespace engine

class MapGrid : public engine::Container {
public:
    MapGrid();
    ~MapGrid() override;

    /// Relabels the lines, in a dark colour when the galaxy's picture is bright under them.
    void DrawGrid(const MapCamera& camera, unsigned groundBrightness);

private:
    Ref<engine::TextField> AddLabel(double left, double top);

    Ref<engine::MeshBatch> GridNavigation;
    /// Each stands on its line.
    std::vector<Ref<engine::TextField>> columnLabels, rowLabels;
};
