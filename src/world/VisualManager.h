// A manager whose objects are drawn: it hands them to the renderer, and destroys a flagged one only after the
// renderer has let go of it.
#pragma once

#include "world/ManagerBase.h"

class Render;

class VisualManager : public ManagerBase {
public:
    explicit VisualManager(Render& render) : RENDER(&render) {}

    void AddObject(Ref<GameObject> object) override;
    /// A failure in an object's update ends this frame's pass only.
    void Update(double dt) override;

    Render* const RENDER;  ///< The world's renderer, which outlives its managers.

protected:
    bool CanRemove(const GameObject& object) const override { return object.killMe && !object.rendered; }
};
