// The galaxy map on the screen, shown in place of the flight view. It draws what `GalaxyMap` knows, turns drags into
// its focus, and serves its one-frame requests whether shown or hidden. Made once with the world, before `Init`.
//
// What lies in the galaxy is laid out in map pixels inside a plane that the camera moves and scales, so a drag only
// moves planes; everything else is laid out on the screen.
#pragma once

#include <array>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Texture.h"
#include "ui/maps/MapGestures.h"
#include "ui/maps/galaxy/MapCamera.h"

class GalaxyMap;
class InfoPanel;
class LinesBatch;
class MapGrid;
class MapPoints;
class NebulaPictures;
class SectorLines;
class StarMarkers;
namespace engine {
class Image;
class TextField;
}  // namespace engine

class GalaxyMapView : public engine::Container {
public:
    explicit GalaxyMapView(GalaxyMap& galaxy);
    ~GalaxyMapView() override;

    /// The one view; null until a game is loaded.
    inline static WeakRef<GalaxyMapView> _instance;

    double zoom() const { return camera.zoom; }
    /// What the map shows as it opens, at any moment of flight, for drawing it ahead.
    static engine::Textures PicturesOnOpening();

private:
    void AddBackdrop();
    void AddPlanes();
    void AddReadouts();
    void Listen();

    void onEnterFrame();
    void Toggle();
    void StepZoom(double zoom);
    void Pinch(double ratio);
    void Release(engine::Point drag);

    /// Puts the planes under the camera.
    void Pan();
    /// Everything that follows the focus or the selection.
    void DrawFocus();
    /// The same, and everything that follows the zoom but the sector lines.
    void DrawZoom();
    void DrawRoute();
    void UpdateJumpsInfo();
    void MovePointers();
    /// The pictures of the galaxy and its nebulae, which show only at some zooms and places.
    std::vector<const engine::Image*> FarPictures() const;
    engine::Textures NearPictures() const;
    /// While the map is away, the card holds only those of its far pictures that it would show as it opens, and those
    /// come to the card ahead of its opening.
    void KeepWhatOpeningShows();

    GalaxyMap& map;
    MapCamera camera;
    MapGestures gestures;
    engine::Point pointerAt;  ///< In map pixels, on its way to the selected star.

    Ref<engine::Image> staticBG, mapBG;
    /// Below the grid and above it.
    std::array<Ref<engine::Container>, 2> planes;
    Ref<MapGrid> grid;
    Ref<NebulaPictures> nebulae;
    Ref<StarMarkers> stars;
    Ref<MapPoints> landmarks;
    Ref<SectorLines> GridSectors;
    Ref<LinesBatch> GridRoute;
    Ref<engine::DisplayObject> selection, currPosition;
    Ref<engine::Image> jumpsPlate;
    Ref<engine::TextField> infoText1, infoText2;
    Ref<InfoPanel> infoPanel;
};
