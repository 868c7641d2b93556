#include "engine/core/Ref.h"

#include <stdexcept>

void detail::throwEmptyRef() {
    throw std::logic_error("used an empty reference");
}

void RefCounted::expireWeakRefs() const {
    if (!weakLink_) return;
    weakLink_->alive = false;
    detail::drop(std::exchange(weakLink_, nullptr));
}

void RefCounted::release() const {
    if (--holders_ > 0) return;
    // Destructors may take and drop references to their own object; those must not delete it a second time.
    holders_ = 1;
    expireWeakRefs();
    delete this;
}

detail::WeakLink* RefCounted::shareWeakLink() const {
    if (!weakLink_) weakLink_ = new detail::WeakLink;
    ++weakLink_->holders;
    return weakLink_;
}
