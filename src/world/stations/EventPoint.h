// The place of an encounter in the current system: a target for the arrow and the autopilot, with no picture.
// The encounter manager owns it. `X` and `Y` keep the place where it began, in light seconds.
#pragma once

#include "world/GameObject.h"

struct StarSystemEventType;

class EventPoint : public GameObject {
public:
    EventPoint(int atX, int atY, const StarSystemEventType* eventType, int level);

    /// Where it began, in light seconds.
    engine::Point origin() const { return {static_cast<double>(X), static_cast<double>(Y)}; }
    /// From now on the point moves with the object.
    void FollowObject(GameObject* object) { followingObject = object; }
    void Update(double dt) override;
    void Destroy() override;

    const StarSystemEventType* type;
    int Level;  ///< Of danger.

private:
    Ref<GameObject> followingObject;
};
