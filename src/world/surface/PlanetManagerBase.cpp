/*
 * Takes objects out in two steps during play: a flagged object is no longer updated, but stays
 * listed until the renderer has dropped it.
 */
#include "world/surface/PlanetManagerBase.h"

#include <utility>

#include "world/surface/PlanetRender.h"

void PlanetManagerBase::Update(double dt) {
    std::erase_if(obj, [](const Ref<GameObjectPhysics>& object) {
        const bool released = object->killMe && !object->rendered;
        if (released) object->Destroy();
        return released;
    });
    for (const auto& object : obj) {
        if (!object->killMe) object->Update(dt);
    }
}

void PlanetManagerBase::Destroy() {
    for (const auto& object : std::exchange(obj, {})) {
        RemoveObject(*object);
        object->Destroy();
    }
}

void VisualPlanetManager::AddObject(Ref<GameObjectPhysics> object) {
    // The renderer takes its reference first, because the next line moves the object away.
    RENDER.Add(object);
    PlanetManagerBase::AddObject(std::move(object));
}
