// Draws the star system: the star's glow, the backdrop, the ambient field and the world objects, as seen from the
// camera object. The world owns it and updates it after all the managers.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/display/Container.h"
#include "world/GameObject.h"
#include "world/render/ColorBackgrounds.h"

namespace engine {
class DisplacementFilter;
}

class SpaceBackground;
class SpaceParticalsSystem;
class StarLight;
struct NebulaItem;

class Render : public engine::Container {
public:
    Render();

    /// Puts the object into the object layer, to be drawn by its `depth`, unless it is there already.
    void Add(Ref<GameObject> object);
    void Update(double dt);
    /// Lets go of the objects that have ended, as each update does first.
    void DropEndedObjects();
    /// Shows the scene from the camera object at once, at the zoom that it has come to, as an update would.
    void LookThroughCamera();
    /// Draws the backdrop of the system being entered, from the state of `Rndm`, and fades it in. A `palette` takes
    /// the place of the one that the star would pick.
    void SetNebulaBG(const NebulaItem* nebula, const PlanetType* starType, int density,
                     ColorBackgrounds::Palette palette = {});
    /// 1 at the camera, falling with the square of the distance; 0 or less is out of hearing, as is everything
    /// while there is no camera object.
    double GetDistancePercent(double pointX, double pointY) const;
    void Destroy();

    int count() const { return static_cast<int>(obj.size()); }

    inline static double SHAKE = 0;  ///< The scene swings by a third of this, in UI units; it dies down by itself.
    inline static double viewScale = 0.6;
    inline static double viewScaleDest = 0.61;

    Ref<GameObject> CAMERA_OBJECT;  ///< The player's ship, or its wreck until the next one; empty only at first.

    // The layers, from the bottom up.
    const Ref<StarLight> bg;
    const Ref<SpaceBackground> spaceBg;  ///< Inside `bg`, laid over its light.
    const Ref<SpaceParticalsSystem> front_particals;
    const Ref<engine::Container> layer1;  ///< An `ObjectLayer`.

    std::vector<Ref<GameObject>> obj;  ///< What `layer1` holds, in the order added.

private:
    void UpdateZoom(double dt);
    void UpdateWarpDistortion(double dt);
    void SortByDepth();
    void CullFarObjects();
    void UpdateLighting();
    void FollowCamera(double dt);
    void UpdateShake(double dt);
    /// Where the world's origin is on the screen.
    engine::Point OriginOnScreen() const;

    ColorBackgrounds palettes;
    Ref<engine::DisplacementFilter> warpFilter;
    double filterScaleDynamic = 0;  ///< The distortion's strength, 0 to 1.
    double shakeProcess = 0;
    double shakeShift = 0;
    int updatesSinceLighting = 0;
    int updatesBeforeCulling = 0;
    bool culling = false;
    bool objectsAdded = false;
};
