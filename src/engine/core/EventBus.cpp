#include "engine/core/EventBus.h"

#include <unordered_map>

namespace {

/// Never destroyed: objects with static storage may still send or unsubscribe while the process winds down.
Signal<void*>& signalOf(std::string_view name) {
    static auto* signals = new std::unordered_map<std::string_view, Signal<void*>>;
    return (*signals)[name];
}

}  // namespace

Subscription EventBus::listen(std::string_view name, std::function<void(void*)> handler) {
    return signalOf(name).on(std::move(handler));
}

void EventBus::deliver(std::string_view name, void* payload) {
    signalOf(name).emit(payload);
}
