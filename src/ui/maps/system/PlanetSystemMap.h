// The map of the current star system, over the whole screen. The object nearest to its crosshair is the selection,
// which a button makes the ship's destination. Made once with the world, then only shown and hidden.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/display/Container.h"
#include "rules/maps/SystemProjection.h"
#include "ui/maps/MapGestures.h"
#include "ui/maps/system/SystemMapChoice.h"

class PlanetSystemMapMarker;
class SquareSelection;
class SystemChart;
class systemMapInfo;
namespace engine {
class Image;
}

class PlanetSystemMap : public engine::Container {
public:
    PlanetSystemMap(int width, int height);
    ~PlanetSystemMap() override;

    /// The one map; null until a game is loaded.
    inline static WeakRef<PlanetSystemMap> _instance;

    /// Shows the map, drawn from the current system, at the zoom and the place where it was left.
    void Open();
    /// For a new system: hidden, zoomed out, centred and without a selection.
    void Reset();

    /// From 1, where the whole system fits, to where a UI unit is a light second.
    double zoom() const { return view.zoom(); }
    const SystemProjection& projection() const { return view; }
    /// Keeps the view's centre, redraws and selects. A zoom below 1 is ignored.
    void SetZoom(double newZoom);

private:
    void AddBackdrop();
    void AddButtons();
    void Listen();

    void Redraw();
    void Pan();
    void OnDragged();
    /// Marks and describes the object under the crosshair. When there is none, the last selection stays on show.
    std::optional<SystemMapChoice> FindSelection();
    void SetDestination();

    void Update(double dt);
    void MarkNewShips();
    void MoveMarkers();

    engine::Point size;
    SystemProjection view;
    MapGestures gestures;
    std::optional<engine::Point> selectedPlace;  ///< Light seconds, like the next.
    engine::Point playerPlace;
    double sinceMarkersMoved = 0, sinceShipsSought = 0;  ///< Seconds.

    Ref<engine::Image> backdrop;
    /// What moves with the view, below the crosshair and above it. Their origin is the system's.
    std::array<Ref<engine::Container>, 2> planes;
    Ref<SystemChart> chart;
    std::vector<Ref<PlanetSystemMapMarker>> Markers;
    Ref<engine::Image> playerIcon;
    Ref<SquareSelection> selection;
    Ref<systemMapInfo> infoBox;
};
