/*
 * Holds what display objects share: placement, stage state, masks, clips, touch and frame
 * handlers, and disposal. Placement is computed on demand from position, scale, pivot and a cached
 * sine and cosine, and climbs the parents for stage coordinates. The less common parts sit in an
 * Extras block that is made when first needed, so readers must allow for its absence. Stage
 * changes pass from a container down to its children, and dispose takes an object apart once, in a
 * fixed order.
 */
#include "engine/display/DisplayObject.h"

#include <cmath>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/display/Container.h"
#include "engine/display/Filters.h"
#include "engine/display/FrameScope.h"
#include "engine/display/Tweens.h"

namespace engine {
namespace {

/// Sets one axis's scale so that `measure` gives `size`. A mirrored object stays mirrored.
template <class Measure>
void scaleToSize(double& scale, double size, Measure measure) {
    // The scale is set to 1 before measuring, because the measure includes it. With a scale of -2,
    // a natural size of 50 and a wanted 100, the result is -2 again. An object that measures
    // nothing gets its old scale back.
    const double before = std::exchange(scale, 1);
    const double natural = measure();
    // A size of 0 or less gives a zero that keeps its sign, so an object shrunk to nothing is
    // still mirrored when it grows again.
    scale = natural > 0 ? std::copysign(size > 0 ? size / natural : 0, before) : before;
}

}  // namespace

// Members are destroyed from last to first, so the touch handlers' subscriptions go before the
// signal that they belong to.
struct DisplayObject::Extras {
    Ref<Filter> filter;
    Ref<DisplayObject> mask;
    std::optional<Rect> clip;
    Signal<TouchEvent&> touched;
    Subscriptions touchHandlers;
    Subscriptions frameHandlers;
    Subscriptions kept;
};

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Takes this object off its mask's count of uses, as the mask may live on.
    setMask(nullptr);
}

// Makes the block if there is none, so code that only reads tests `extras_` instead.
DisplayObject::Extras& DisplayObject::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

void DisplayObject::setRotation(double radians) {
    if (!std::isfinite(radians)) radians = 0;
    if (radians == rotation_) return;
    // Brought into the range from -pi to pi: three quarters of a turn becomes a quarter turn the
    // other way. The sine and cosine are kept for transform, so the angle must not be changed
    // without them.
    rotation_ = std::abs(radians) <= kPi ? radians : std::remainder(radians, kTwoPi);
    cos_ = std::cos(rotation_);
    sin_ = std::sin(rotation_);
}

// Fractions of the object's own bounds: with x = -10 and a width of 40, 0.5 puts the pivot at 10.
// As x and y place the pivot, moving it shifts what is seen unless they are changed too.
void DisplayObject::alignPivot(double fractionX, double fractionY) {
    const Rect own = localBounds();
    pivotX = own.x + own.width * fractionX;
    pivotY = own.y + own.height * fractionY;
}

double DisplayObject::width() const {
    return bounds().width;
}

double DisplayObject::height() const {
    return bounds().height;
}

void DisplayObject::setWidth(double value) {
    scaleToSize(scaleX, value, [this] { return width(); });
}

void DisplayObject::setHeight(double value) {
    scaleToSize(scaleY, value, [this] { return height(); });
}

Matrix DisplayObject::transform() const {
    const double a = cos_ * scaleX;
    const double b = sin_ * scaleX;
    const double c = -sin_ * scaleY;
    const double d = cos_ * scaleY;
    // The offset makes the pivot land on x, y. With a scale of 2, no rotation, a pivot at 10 and x
    // = 100, it is 100 - 20 = 80, and local 10 maps to 20 + 80 = 100.
    return {a, b, c, d, x - a * pivotX - c * pivotY, y - b * pivotX - d * pivotY};
}

Matrix DisplayObject::stageTransform() const {
    return parent_ ? parent_->stageTransform() * transform() : transform();
}

bool DisplayObject::shown() const {
    return onStage_ && visible && (!parent_ || parent_->shown());
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->detach(*this);
}

// The flag is set first, so a hook that calls dispose again returns at once. disposing runs while
// the children and extras are still there. The mask is released before the extras go, since they
// hold the pointer needed to lower its count.
void DisplayObject::dispose() {
    if (std::exchange(disposed_, true)) return;
    // Leaving the parent may drop the last other reference, so this one keeps the object alive to
    // the end.
    const Ref<DisplayObject> self(this);
    removeFromParent();
    disposing();
    if (Container* container = asContainer()) container->disposeChildren();
    tweens().remove(this);
    setMask(nullptr);
    extras_.reset();
}

void DisplayObject::setOnStage(bool onStage) {
    if (std::exchange(onStage_, onStage) == onStage) return;
    if (onStage) {
        addedToStage();
    } else {
        removedFromStage();
    }
    // The hooks may have changed the children, or taken this object off the stage again.
    if (const Container* container = asContainer()) {
        // A copy, because a child's hook may add or remove siblings during the loop; the parent
        // check passes over those that have left. The state passed on is the present one, not the
        // argument.
        for (const auto& child : std::vector(container->children())) {
            if (child->parent_ == container) child->setOnStage(onStage_);
        }
    }
}

Filter* DisplayObject::filter() const {
    return extras_ ? extras_->filter.get() : nullptr;
}

void DisplayObject::setFilter(Ref<Filter> filter) {
    // Clearing what was never set makes no block. setMask and setClip do the same.
    if (filter || extras_) extras().filter = std::move(filter);
}

DisplayObject* DisplayObject::mask() const {
    return extras_ ? extras_->mask.get() : nullptr;
}

// A shape may mask several objects, so its uses are counted. Setting the same mask again lowers
// and raises the count, which leaves it unchanged. The old mask's count is lowered while the
// extras still hold it.
void DisplayObject::setMask(Ref<DisplayObject> mask) {
    if (DisplayObject* previous = this->mask()) --previous->maskUses_;
    if (mask) ++mask->maskUses_;
    if (mask || extras_) extras().mask = std::move(mask);
}

std::optional<Rect> DisplayObject::clip() const {
    return extras_ ? extras_->clip : std::nullopt;
}

void DisplayObject::setClip(std::optional<Rect> rect) {
    if (rect || extras_) extras().clip = rect;
}

// Takes the mask's coordinates to this object's, and needs a mask to be set. A mask without a
// parent lies in this object's own coordinates. For a sibling the shared parent cancels out, so
// there is no need to climb to the stage: with an unscaled, unrotated object at 100 and its mask
// at 130, the mask lies at 30.
Matrix DisplayObject::maskTransform() const {
    const DisplayObject& shape = *mask();
    if (!shape.parent_) return shape.transform();
    if (shape.parent_ == parent_) return transform().inverted() * shape.transform();
    return stageTransform().inverted() * shape.stageTransform();
}

// The point is in this object's coordinates, as the clip is; for the mask it is taken on into the
// mask's own.
bool DisplayObject::admits(Point local) const {
    if (!extras_) return true;
    if (extras_->clip && !extras_->clip->contains(local)) return false;
    return !extras_->mask || extras_->mask->covers(maskTransform().inverted().apply(local));
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return visible && touchable && localBounds().contains(local) && admits(local) ? this : nullptr;
}

Signal<TouchEvent&>& DisplayObject::touched() {
    return extras().touched;
}

void DisplayObject::onTouch(std::function<void(TouchEvent&)> handler) {
    extras().touchHandlers += touched().on(std::move(handler));
}

void DisplayObject::clearTouchHandlers() {
    // Ends only the handlers added with onTouch; those connected straight to the touched signal
    // stay.
    if (extras_) extras_->touchHandlers.clear();
}

void DisplayObject::deliver(TouchEvent& event) {
    if (extras_) extras_->touched.emit(event);
}

void DisplayObject::onFrame(std::function<void(double)> handler) {
    // Handlers stay subscribed while the object is off the stage, but are not called then. The
    // bare `this` relies on the subscription being kept in the object's own extras.
    extras().frameHandlers += frameHandlers().on([this, handler = std::move(handler)](double seconds) {
        if (onStage_) guarded("frame handler", [&] { handler(seconds); });
    });
}

void DisplayObject::keep(Subscription subscription) {
    // After disposal the subscription is let go at the end of the call, rather than bringing the
    // extras back.
    if (!disposed_) extras().kept += std::move(subscription);
}

}  // namespace engine
