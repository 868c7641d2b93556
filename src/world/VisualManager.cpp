/*
 * Registers added objects with the renderer as well, and runs the manager's update pass under a
 * guard.
 */
#include "world/VisualManager.h"

#include "engine/core/Faults.h"
#include "world/render/Render.h"

void VisualManager::AddObject(Ref<GameObject> object) {
    ManagerBase::AddObject(object);
    RENDER->Add(std::move(object));
}

void VisualManager::Update(double dt) {
    guarded("updating world objects", [&] { ManagerBase::Update(dt); });
}
