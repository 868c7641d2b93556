// Listeners and the handles that keep them.
//
// Delivery is synchronous and in registration order, and it nests. A listener added during a delivery is first called
// by the next one; a listener dropped during a delivery is not called again. A listener may destroy its own signal.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace detail {
struct Listener : RefCounted {
    bool connected = true;
};

/// The part of a signal that does not depend on its arguments.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { clear(); }

    /// Drops every listener.
    void clear();

protected:
    void add(const Ref<Listener>& listener);
    void deliver(void (*call)(Listener&, void*), void* context);

private:
    struct State;
    Ref<State> state_;
};
}  // namespace detail

/// Keeps one listener listening. Dropping or resetting the handle stops it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(const Ref<detail::Listener>& listener) : listener_(listener) {}
    Subscription(Subscription&& other) noexcept : listener_(std::exchange(other.listener_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    void reset();
    explicit operator bool() const { return listener_ && listener_->connected; }

private:
    WeakRef<detail::Listener> listener_;
};

/// All the subscriptions of one object: `subscriptions += bus.on(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { held_.push_back(std::move(subscription)); }
    void clear() { held_.clear(); }
    bool empty() const { return held_.empty(); }

private:
    std::vector<Subscription> held_;
};

template <class... Args>
class Signal : public detail::ListenerList {
public:
    using Handler = std::function<void(Args...)>;

    /// Listens for as long as the handle is kept.
    Subscription on(Handler handler) { return Subscription(append(std::move(handler))); }

    /// Listens for as long as the signal lives. For a listener that owns the sender, as a screen owns its buttons.
    void connect(Handler handler) { append(std::move(handler)); }

    void emit(Args... args) {
        auto call = [&](detail::Listener& listener) { static_cast<Slot&>(listener).handler(args...); };
        deliver([](detail::Listener& listener, void* f) { (*static_cast<decltype(call)*>(f))(listener); }, &call);
    }

private:
    struct Slot : detail::Listener {
        Handler handler;
    };

    Ref<detail::Listener> append(Handler handler) {
        const auto slot = makeRef<Slot>();
        slot->handler = std::move(handler);
        add(slot);
        return slot;
    }
};
