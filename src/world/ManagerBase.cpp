#include "world/ManagerBase.h"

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

void ManagerBase::AddObject(Ref<GameObject> object) {
    obj.push_back(std::move(object));
}

void ManagerBase::RemoveObject(GameObject& object) {
    object.killMe = true;
}

void ManagerBase::Update(double dt) {
    for (size_t i = 0; i < obj.size();) {
        const Ref<GameObject> object = obj[i];
        object->Update(dt);
        if (CanRemove(*object)) {
            obj.erase(obj.begin() + static_cast<std::ptrdiff_t>(i));
            object->Destroy();
        } else {
            ++i;
        }
    }
}
