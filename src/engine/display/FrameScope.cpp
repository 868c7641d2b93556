#include "engine/display/FrameScope.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

// Never destroyed, because nodes held by other statics may come here as the program ends.
std::vector<Ref<RefCounted>>& kept() {
    static auto& objects = *new std::vector<Ref<RefCounted>>;
    return objects;
}

}  // namespace

Signal<double>& frameHandlers() {
    static auto& handlers = *new Signal<double>;
    return handlers;
}

void keepUntilFrameEnd(Ref<RefCounted> object) {
    kept().push_back(std::move(object));
}

void endFrame() {
    // A dying node may remove others.
    while (!kept().empty()) std::exchange(kept(), {}).clear();
}

}  // namespace engine
