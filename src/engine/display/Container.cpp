/*
 * Keeps an ordered list of children, in which a later child is drawn over an earlier one, and
 * keeps each child's parent link and stage state in step with it. Children arrive through
 * addChildAt and leave through detach, which both call hooks that may change the list again, so
 * the code checks afresh after them or works on a copy. Painting runs up the list and hit testing
 * runs down it, so a touch finds what is seen on top.
 */
#include "engine/display/Container.h"

#include <algorithm>
#include <stdexcept>

#include "engine/display/FrameScope.h"
#include "engine/display/Painter.h"

namespace engine {

// A child that is still held elsewhere outlives the container, and must not keep a pointer to it.
Container::~Container() {
    for (const auto& child : children_) child.get()->parent_ = nullptr;
}

// The index is clamped: with three children, 9 puts the child on top and -1 at the bottom. A child
// already here is only moved, so it does not leave the stage and come back.
void Container::addChildAt(Ref<DisplayObject> child, int index) {
    // Walks up from this container, so it catches the container itself as well as any of its
    // ancestors. Such a loop would make every walk up the parents endless.
    if (isWithin(*child)) throw std::logic_error("a display object cannot contain itself");
    if (child->parent_ == this) return setChildIndex(child, index);
    child->removeFromParent();
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
    childrenChanged();
    // childrenChanged may have taken the child out again, and then it must not be put on the
    // stage.
    if (child->parent_ == this) child->setOnStage(onStage());
}

// The child must be in the list, as its index is used unchecked. It is kept first, because the
// erase may drop the last other reference while the child is still in use here. Its parent is
// cleared before it leaves the stage, so its hooks find it already detached.
void Container::detach(DisplayObject& child) {
    keepUntilFrameEnd(&child);
    children_.erase(children_.begin() + childIndex(&child));
    child.parent_ = nullptr;
    child.setOnStage(false);
    childrenChanged();
}

void Container::removeChild(const Ref<DisplayObject>& child) {
    if (child && child->parent_ == this) detach(*child);
}

// From the top, so that no other child has to shift. The list is looked at anew each time, since
// hooks may change it.
void Container::removeChildren() {
    while (!children_.empty()) detach(*children_.back());
}

void Container::removeChildrenIf(const std::function<bool(const DisplayObject&)>& leaves) {
    // Moved to the top first, where a child is found and taken out at no cost. The iterator form, because clang-tidy 14
    // cannot read the result of the ranges one with GCC 12's library.
    const auto firstLeaver =
        std::stable_partition(children_.begin(), children_.end(), [&](const auto& child) { return !leaves(*child); });
    // A copy, because hooks may change the list during the removals. removeChild then passes over
    // a child that has already left. If b and d leave A, b, C, d, the list becomes A, C, b, d, and
    // d goes before b.
    const std::vector<Ref<DisplayObject>> leaving(firstLeaver, children_.end());
    std::for_each(leaving.rbegin(), leaving.rend(), [this](const auto& child) { removeChild(child); });
}

void Container::disposeChildren() {
    while (!children_.empty()) {
        // Holds the child through its own dispose, which comes after the list has let go of it.
        const Ref<DisplayObject> child = children_.back();
        detach(*child);
        child->dispose();
    }
}

DisplayObject* Container::childAt(int index) const {
    // Throws std::out_of_range for a bad index; a negative one turns into a huge unsigned one.
    return children_.at(index);
}

DisplayObject* Container::childByName(std::string_view childName) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->name == childName; });
    return found != children_.end() ? found->get() : nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
    // From the top, where the short-lived children are.
    int index = numChildren() - 1;
    while (index >= 0 && children_[index].get() != child) --index;
    return index;
}

// The index is the place the child ends up in, counted with it taken out: moving A to 2 in A, B,
// C, D gives B, C, A, D.
void Container::setChildIndex(const Ref<DisplayObject>& child, int index) {
    const int present = childIndex(child);
    if (present < 0) return;
    // Copied before the erase, since `child` may refer to the very slot that is erased.
    Ref<DisplayObject> moved = children_[present];
    children_.erase(children_.begin() + present);
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
    childrenChanged();
}

void Container::swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second) {
    // The index of a stranger is -1, at which `at` throws before anything is swapped.
    std::swap(children_.at(childIndex(first)), children_.at(childIndex(second)));
    childrenChanged();
}

void Container::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& drawnBefore) {
    const auto inOrder = [&](const auto& a, const auto& b) { return drawnBefore(*a, *b); };
    // Usually all but the newest child are in order already, and then only the rest needs sorting.
    const auto unsorted = std::is_sorted_until(children_.begin(), children_.end(), inOrder);
    if (unsorted == children_.end()) return;
    // Sorts the tail and merges it into the ordered front: 1, 3, 5, 2 splits before the 2 and
    // becomes 1, 2, 3, 5. Both steps are stable, so equals keep their order.
    std::stable_sort(unsorted, children_.end(), inOrder);
    std::inplace_merge(children_.begin(), unsorted, children_.end(), inOrder);
    childrenChanged();
}

Rect Container::boundsUnder(const Matrix& matrix) const {
    // Starts without a rectangle, so that the container's own origin does not stretch the bounds.
    // Invisible children count too.
    std::optional<Rect> all;
    for (const auto& child : children_) {
        const Rect rect = child->boundsUnder(matrix * child->transform());
        all = all ? all->united(rect) : rect;
    }
    return all.value_or(matrix.apply(Rect{}));
}

DisplayObject* Container::hitTest(Point local) {
    if (!visible || !touchable || !admits(local)) return nullptr;
    // From the top down, with the point taken into each child's own coordinates. Shapes used as
    // masks are passed over, as they are in painting. Where no child is hit the result is null,
    // even inside the bounds.
    for (int index = numChildren() - 1; index >= 0; --index) {
        DisplayObject& child = *children_[index];
        if (!child.visible || !child.touchable || child.isMask()) continue;
        if (DisplayObject* hit = child.hitTest(child.transform().inverted().apply(local))) {
            return touchGroup ? this : hit;
        }
    }
    return nullptr;
}

bool Container::covers(Point local) const {
    return std::ranges::any_of(children_, [&](const auto& child) {
        return child->visible && child->covers(child->transform().inverted().apply(local));
    });
}

// Has an answer only for a single child that is itself a simple shape and whose transform is
// upright.
std::optional<SimpleShape> Container::simpleShape() const {
    if (children_.size() != 1) return std::nullopt;
    const Matrix matrix = children_.front()->transform();
    const auto shape = children_.front()->simpleShape();
    if (!shape || !matrix.upright()) return std::nullopt;
    return SimpleShape{matrix.apply(shape->rect), shape->round};
}

void Container::paint(Painter& painter) {
    // Looks down from the top for an opaque child that hides those below, and starts there: if
    // child 3 of 0 to 4 hides them, only 3 and 4 are considered for painting. Without one, `first`
    // ends at 0.
    std::size_t first = children_.size();
    while (first > 0) {
        const DisplayObject& child = *children_[--first];
        if (child.hidesSiblingsBelow && child.visible && child.alpha() >= 1) break;
    }
    // By index, because a widget may catch up on its layout as it is painted.
    for (std::size_t index = first; index < children_.size(); ++index) {
        DisplayObject& child = *children_[index];
        if (child.visible && !child.isMask()) painter.paint(child, child.transform());
    }
}

}  // namespace engine
