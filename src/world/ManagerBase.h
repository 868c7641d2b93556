// Owns an ordered list of world objects: updates each once a frame and destroys those flagged `killMe`.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "world/GameObject.h"

class ManagerBase {
public:
    ManagerBase() = default;
    ManagerBase(const ManagerBase&) = delete;
    ManagerBase& operator=(const ManagerBase&) = delete;
    virtual ~ManagerBase() = default;

    /// Flags every object; the following passes remove them. The manager stays usable.
    virtual void Destroy();
    /// For the world's teardown, when no further pass will come.
    void DestroyObjectsNow();
    /// Destroys at once the flagged objects that the next pass would, unless a pass is under way.
    void DestroyEndedNow();
    virtual void AddObject(Ref<GameObject> object);
    /// Only flags the object.
    virtual void RemoveObject(GameObject& object);
    /// One pass. Objects added meanwhile are updated in it too, and a flagged object gets a last update.
    virtual void Update(double dt);

    int count() const { return static_cast<int>(obj.size()); }

    /// In the order added. Never holds an empty entry, but may grow during any object's update: walk it by index.
    std::vector<Ref<GameObject>> obj;

protected:
    virtual bool CanRemove(const GameObject& object) const { return object.killMe; }

private:
    bool updating = false;
};
