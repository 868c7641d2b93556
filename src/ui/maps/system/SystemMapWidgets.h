// The small parts of the system map, which makes, places and feeds them.
#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

class Ship;

/// Follows one NPC ship. Its icon tells what the ship was when the marker was made.
class PlanetSystemMapMarker : public engine::Container {
public:
    explicit PlanetSystemMapMarker(Ship& ship);

    /// Null once the ship has left the world.
    const Ship* target() const;

private:
    WeakRef<Ship> _target;
};

/// Marks the selection: it fades in as it turns and shrinks into place, and then sounds.
class SquareSelection : public engine::Container {
public:
    SquareSelection();

    void Animate();
    /// The whole animation takes a `step` of 1.
    void Update(double step);

private:
    void Pose();

    Ref<engine::Image> square;
    double progress = 1;
};

/// The box along the bottom edge: the selection's name, a line about it, and the crosshair's coordinates.
class systemMapInfo : public engine::Container {
public:
    explicit systemMapInfo(double width);

    Ref<engine::TextField> PlanetNameText, PlanetInfo, CoordsText;
    double hhh = 0;  ///< Its height.

private:
    Ref<engine::TextField> AddLine(std::string words, int size, double width, double top);
};
