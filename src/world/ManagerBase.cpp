/*
 * Runs the end of listed objects: a flag marks them, and a pass or an explicit call then takes
 * them off the list and calls their Destroy. Each path holds its own reference, so an object stays
 * alive until its Destroy returns.
 */
#include "world/ManagerBase.h"

#include <vector>

void ManagerBase::Destroy() {
    for (const auto& object : obj) object->killMe = true;
}

void ManagerBase::DestroyObjectsNow() {
    while (!obj.empty()) {
        const Ref<GameObject> object = std::move(obj.back());
        obj.pop_back();
        object->killMe = true;
        object->Destroy();
    }
}

void ManagerBase::DestroyEndedNow() {
    // Erasing during a pass would shift the entries under Update's two indices.
    if (updating) return;
    std::vector<Ref<GameObject>> ended;
    std::erase_if(obj, [&](const Ref<GameObject>& object) {
        if (!CanRemove(*object)) return false;
        ended.push_back(object);
        return true;
    });
    for (const Ref<GameObject>& object : ended) object->Destroy();
}

void ManagerBase::AddObject(Ref<GameObject> object) {
    obj.push_back(std::move(object));
}

void ManagerBase::RemoveObject(GameObject& object) {
    object.killMe = true;
}

void ManagerBase::Update(double dt) {
    // A fight ends dozens of effects a frame. They gather between `kept` and `next`, and are cut out together.
    std::ptrdiff_t kept = 0;
    std::ptrdiff_t next = 0;
    const auto cutOutEnded = [&] { obj.erase(obj.begin() + kept, obj.begin() + next); };
    const auto passOver = [&] {
        updating = false;
        cutOutEnded();
    };
    updating = true;
    try {
        while (next < std::ssize(obj)) {
            // A copy of the reference, since objects added during the update can move the vector's
            // storage.
            const Ref<GameObject> object = obj[next];
            object->Update(dt);
            if (CanRemove(*object)) {
                // Counted as passed first, so that it is cut out even if Destroy throws.
                ++next;
                object->Destroy();
            } else {
                // With A and C live and B ended, C swaps into B's slot: the order holds and B
                // falls in the range to cut.
                std::swap(obj[kept++], obj[next++]);
            }
        }
    } catch (...) {
        passOver();
        throw;
    }
    passOver();
}
