#include "engine/core/Signal.h"

#include <algorithm>

namespace detail {

/// Shared with the deliveries under way, so that they survive their signal.
struct ListenerList::State : RefCounted {
    std::vector<Ref<Listener>> listeners;
    int deliveries = 0;

    /// Forgets dropped listeners, unless a delivery is walking the list by index.
    void sweep() {
        const auto isConnected = [](const Ref<Listener>& listener) { return listener->connected; };
        if (deliveries > 0 || std::all_of(listeners.begin(), listeners.end(), isConnected)) return;
        // A handler's captures may touch this list as they die, so they die only once it is in order again.
        const auto before = std::exchange(listeners, {});
        std::copy_if(before.begin(), before.end(), std::back_inserter(listeners), isConnected);
    }
};

void ListenerList::clear() {
    const Ref<State> state = std::exchange(state_, nullptr);
    if (!state) return;
    for (const auto& listener : state->listeners) listener->connected = false;
}

void ListenerList::add(const Ref<Listener>& listener) {
    if (!state_) state_ = makeRef<State>();
    if (state_->listeners.size() == state_->listeners.capacity()) state_->sweep();
    state_->listeners.push_back(listener);
}

void ListenerList::deliver(void (*call)(Listener&, void*), void* context) {
    if (!state_) return;
    struct Delivery {
        Ref<State> state;
        explicit Delivery(const Ref<State>& of) : state(of) { ++state->deliveries; }
        ~Delivery() {
            --state.get()->deliveries;
            state.get()->sweep();
        }
    } delivery(state_);

    const auto& listeners = delivery.state->listeners;
    for (size_t i = 0, count = listeners.size(); i < count; ++i) {
        if (listeners[i]->connected) call(*listeners[i], context);
    }
}

}  // namespace detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        listener_ = std::exchange(other.listener_, nullptr);
    }
    return *this;
}

void Subscription::reset() {
    if (detail::Listener* listener = listener_) listener->connected = false;
    listener_.reset();
}
