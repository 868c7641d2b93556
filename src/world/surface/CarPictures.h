// The rover's pictures, which `PlanetCarsManager` owns.
#pragma once

#include "world/surface/GameObjectPhysics.h"

/// The rover is drawn and measured in art units: this many make one display unit.
inline constexpr double carScale = 4;

/// The hull with its paint, lamp and drill.
class CarBase : public GameObjectPhysics {
public:
    CarBase(b2Body* body, engine::Color paint);

    /// From 0, fully up, to 1.
    void LowerDrill(double depth) { image_drill->y = image_drill_pathStartY + image_drill_pathLen * depth; }

private:
    Ref<engine::Image> image_drill;
    double image_drill_pathStartY = 0;
    double image_drill_pathLen = 0;
};

class CarWheel : public GameObjectPhysics {
public:
    explicit CarWheel(b2Body* body);
};

/// The swivelling pod of the lift engines. It has no body.
class CarEngines : public GameObjectPhysics {
public:
    CarEngines();

    void SetPower(double share) { flame->setAlpha(share); }

private:
    Ref<engine::Image> AddPodPicture(std::string_view picture);

    Ref<engine::Image> flame;
};
