// The one bus of the run: named events with typed payloads, delivered as a `Signal` delivers.
//
//     inline constexpr Event<ShipSpawn> SPAWN_SHIP{"SPAWN_SHIP"};
//     subscriptions += bus.on(Events::SPAWN_SHIP, [this](ShipSpawn& request) { ... });
//     bus.emit(Events::SPAWN_SHIP, request);
//
// Payloads travel by reference, so a handler can write back. `Event<>` has none, and a payload that may be absent is
// an `Event<T*>` or `Event<Ref<T>>`. A handler that has no use for the payload may leave its parameter out.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/Signal.h"

template <class Payload = void>
struct Event {
    std::string_view name;
};

class EventBus {
public:
    template <class Payload, class Handler>
    Subscription on(const Event<Payload>& event, Handler handler) {
        return listen(event.name, [handler = std::move(handler)]([[maybe_unused]] void* payload) mutable {
            if constexpr (std::is_invocable_v<Handler&>) {
                handler();
            } else {
                handler(*static_cast<Payload*>(payload));
            }
        });
    }

    void emit(const Event<>& event) { deliver(event.name, nullptr); }

    /// Hands the handlers the sender's own record.
    template <class Payload>
    void emit(const Event<Payload>& event, std::type_identity_t<Payload>& payload) {
        deliver(event.name, const_cast<std::remove_const_t<Payload>*>(&payload));
    }

    /// Hands the handlers a payload made on the spot from `value`.
    template <class Payload, class Value = std::remove_const_t<Payload>>
    requires(!std::is_lvalue_reference_v<Value> ||
             !std::is_convertible_v<std::remove_reference_t<Value>*, Payload*>) void emit(const Event<Payload>& event,
                                                                                          Value&& value) {
        std::remove_const_t<Payload> payload(std::forward<Value>(value));
        deliver(event.name, &payload);
    }

private:
    Subscription listen(std::string_view name, std::function<void(void*)> handler);
    void deliver(std::string_view name, void* payload);
};

inline EventBus bus;
