// The layers of the planet surface, the camera that follows the rover, and the shaking of the view.
// The surface game owns it and lends it to the managers.
#pragma once

#include <vector>

#include "engine/display/Container.h"
#include "world/render/LinesBatch.h"
#include "world/surface/GameObjectPhysics.h"

class PlanetRender : public engine::Container {
public:
    /// Three times the height of the view's bobbing. It dies down by itself.
    inline static double SHAKE = 0;

    PlanetRender() { touchable = false; }

    /// Objects are drawn in the order of their adding.
    void Add(const Ref<GameObjectPhysics>& object);
    /// Lets go of flagged objects, freeing their bodies, and moves the camera.
    void Update(double dt);
    void Destroy();

    // Bottom first. The ground hides whatever sinks into it. The camera moves `layer1` and the two batches; the
    // other layers are scrolled by their owners.
    const Ref<Container> layer0 = add<Container>();        ///< Landscape and clouds.
    const Ref<Container> layer1 = add<Container>();        ///< The objects.
    const Ref<Container> layerSurface = add<Container>();  ///< The ground's texture.
    const Ref<LinesBatch> lineBatch = add<LinesBatch>();   ///< The ground's shape, which masks that texture.
    const Ref<LinesBatch> rimBatch = add<LinesBatch>();    ///< A smooth line over the mask's jagged edge.
    const Ref<Container> layer_weather = add<Container>();

    Ref<GameObjectPhysics> CAMERA_OBJECT;

private:
    void ReleaseFlagged();
    void Shake(double dt);

    std::vector<Ref<GameObjectPhysics>> obj;
    double shakeProcess = 0;
    double shakeShift = 0;
};
