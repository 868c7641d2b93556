// Draws the star system: the star's glow, the backdrop, the ambient field and the world objects, as seen from the
// camera object. The world owns it and updates it after all the managers.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/display/Container.h"
#include "world/GameObject.h"

class SceneLighting;
class SpaceBackground;
class SpaceParticalsSystem;
class WarpDistortion;

class Render : public engine::Container {
public:
    Render();
    ~Render() override;

    /// Puts the object into the object layer by its `depth`, unless it is there already.
    void Add(Ref<GameObject> object);
    void Update(double dt);
    /// 1 at the camera, falling with the square of the distance; 0 or less is out of hearing, as is everything
    /// while there is no camera object.
    double GetDistancePercent(double x, double y) const;
    void Destroy();

    int count() const { return static_cast<int>(obj.size()); }

    inline static double SHAKE = 0;  ///< The scene swings by a third of this, in UI units; it dies down by itself.
    inline static double viewScale = 0.6;
    inline static double viewScaleDest = 0.61;

    Ref<GameObject> CAMERA_OBJECT;  ///< The player's ship, or its wreck until the next one; empty only at first.
    Ref<SpaceBackground> spaceBg;
    Ref<SpaceParticalsSystem> front_particals;
    Ref<engine::Container> layer1;  ///< The object layer.
    std::vector<Ref<GameObject>> obj;
};
