// The row of one thing in the star system: what it is and how far away. A tap sends `SYSTEM_OBJECT_SELECTED`.
#pragma once

#include "ui/kit/TapRow.h"
#include "world/GameObject.h"

class SystemObjectPanel : public kit::TapRow {
public:
    explicit SystemObjectPanel(GameObject& object);

    /// Refreshes the distance and decides `killMe`.
    void Update();

    /// Weak, because a cargo box comes back from its pool as another box.
    const WeakRef<GameObject> targetObject;
    /// The object is gone, or out of the sensors' reach.
    bool killMe = false;

private:
    bool needsSensors = false;
    Ref<engine::Label> Line2;
};
