// Shared ownership for display nodes, world objects, modules and mission cards.
//
// The count lives in the object, so a plain pointer can always be turned back into a `Ref`, also inside a constructor.
// `Ref<T>` and `WeakRef<T>` can be stored, copied and dropped where `T` is only forward-declared. Neither is
// thread-safe.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace detail {
/// Outlives its object for as long as a `WeakRef` looks at it.
struct WeakLink {
    int holders = 1;
    bool alive = true;
};
inline void drop(WeakLink* link) {
    if (link && --link->holders == 0) delete link;
}
[[noreturn]] void throwEmptyRef();
}  // namespace detail

template <class T>
class Ref;
template <class T>
class WeakRef;

/// Base of everything held by `Ref`. Make such objects with `makeRef`. A copy of one starts with no holders of its own.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) {}
    // Assigning, to itself or not, leaves the holders alone, so there is nothing for a self-assignment to spoil.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted() { expireWeakRefs(); }

    /// Empties every `WeakRef` taken so far. A pool calls this before it hands the object out again.
    void expireWeakRefs() const;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class WeakRef;
    template <class T, class... Args>
    friend Ref<T> makeRef(Args&&... args);

    void retain() const { ++holders_; }
    void release() const;
    detail::WeakLink* shareWeakLink() const;

    // Starts at one, for `makeRef`, so that a `Ref` taken and dropped during construction does not delete the object.
    mutable int holders_ = 1;
    mutable detail::WeakLink* weakLink_ = nullptr;
};

/// Keeps an object readable. Converts to and from `T*`; using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counter_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.object_, other.counter_) {}
    ~Ref() {
        if (counter_) counter_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }
    void reset() { *this = nullptr; }

    T* get() const { return object_; }
    operator T*() const { return object_; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!object_) detail::throwEmptyRef();
        return object_;
    }

    /// The object as a `U`, or null when it is none.
    template <class U>
    U* as() const {
        return dynamic_cast<U*>(object_);
    }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class WeakRef;

    Ref(T* object, const RefCounted* counter) : object_(object), counter_(counter) {
        if (counter_) counter_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counter_, other.counter_);
    }

    T* object_ = nullptr;
    const RefCounted* counter_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    Ref<T> made(new T(std::forward<Args>(args)...));
    --static_cast<const RefCounted*>(made.get())->holders_;
    return made;
}

/// A link that does not keep its object: it reads as null once the object is gone. Using an empty one throws.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> WeakRef(U* object) : WeakRef(object, object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> WeakRef(const Ref<U>& other) : WeakRef(other.object_, other.counter_) {}
    WeakRef(const WeakRef& other) : object_(other.object_), link_(other.link_) {
        if (link_) ++link_->holders;
    }
    ~WeakRef() { detail::drop(link_); }

    WeakRef& operator=(WeakRef other) noexcept {
        std::swap(object_, other.object_);
        std::swap(link_, other.link_);
        return *this;
    }
    void reset() { *this = nullptr; }

    T* get() const { return link_ && link_->alive ? object_ : nullptr; }
    Ref<T> lock() const { return get(); }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get()) detail::throwEmptyRef();
        return object_;
    }

    /// The object as a `U`, or null when it is none.
    template <class U>
    U* as() const {
        return dynamic_cast<U*>(get());
    }

private:
    WeakRef(T* object, const RefCounted* counter)
        : object_(object), link_(counter ? counter->shareWeakLink() : nullptr) {}

    T* object_ = nullptr;
    detail::WeakLink* link_ = nullptr;
};

template <class T>
WeakRef(T*) -> WeakRef<T>;
