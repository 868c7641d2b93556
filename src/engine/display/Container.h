// A display object made of others, drawn first to last. It owns its children.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class Container : public DisplayObject {
public:
    ~Container() override;

    /// Makes a child, puts it on top and returns it.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> child = makeRef<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Takes the child from its present parent, if any. Adding a child again moves it.
    void addChild(Ref<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }
    void addChildAt(Ref<DisplayObject> child, int index);
    /// Detaches without disposing. Does nothing for null or for another container's child.
    void removeChild(const Ref<DisplayObject>& child);
    void removeChildren();
    /// In one pass, however many there are.
    void removeChildrenIf(const std::function<bool(const DisplayObject&)>& leaves);
    void disposeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Copy the list before a loop that adds or removes children.
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    DisplayObject* childAt(int index) const;
    /// The first child of that name, or null.
    DisplayObject* childByName(std::string_view childName) const;
    /// -1 when it is no child of this container.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    void swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second);
    /// Stable.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& drawnBefore);

    /// When set, the container is the target of its children's touches.
    bool touchGroup = false;

    Rect boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    Container* asContainer() override { return this; }
    void paint(Painter& painter) override;

protected:
    /// A child came, went or changed its place in the order.
    virtual void childrenChanged() {}
    bool covers(Point local) const override;
    std::optional<SimpleShape> simpleShape() const override;

private:
    friend class DisplayObject;
    void detach(DisplayObject& child);

    std::vector<Ref<DisplayObject>> children_;
};

}  // namespace engine
