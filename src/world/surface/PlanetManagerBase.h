// The owners of the surface's objects. The surface game holds four, from landing to take-off.
#pragma once

#include <vector>

#include "world/surface/GameObjectPhysics.h"

class PlanetRender;

class PlanetManagerBase {
public:
    PlanetManagerBase() = default;
    PlanetManagerBase(const PlanetManagerBase&) = delete;
    PlanetManagerBase& operator=(const PlanetManagerBase&) = delete;
    virtual ~PlanetManagerBase() = default;

    virtual void AddObject(Ref<GameObjectPhysics> object) { obj.push_back(std::move(object)); }
    /// Only flags the object.
    static void RemoveObject(GameObjectPhysics& object) { object.killMe = true; }
    /// Updates the living objects, and destroys the flagged ones that the renderer has let go of.
    virtual void Update(double dt);
    /// Destroys every object at once. Their bodies are the renderer's to free.
    virtual void Destroy();

    int count() const { return static_cast<int>(obj.size()); }

private:
    std::vector<Ref<GameObjectPhysics>> obj;
};

/// A manager whose objects are drawn.
class VisualPlanetManager : public PlanetManagerBase {
public:
    explicit VisualPlanetManager(PlanetRender& render) : RENDER(render) {}

    void AddObject(Ref<GameObjectPhysics> object) override;

protected:
    template <class Object, class... Args>
    Ref<Object> Make(Args&&... args) {
        auto object = makeRef<Object>(std::forward<Args>(args)...);
        AddObject(object);
        return object;
    }

    PlanetRender& RENDER;  ///< Outlives its managers.
};
