// A node of the display tree: something with a place, an opacity and a size, that can be drawn and touched.
// Its parent keeps it alive; a node taken out of the tree stays readable to the end of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/display/Geometry.h"

namespace engine {

class Container;
class Filter;
class Painter;
class TouchEvent;

enum class Blend : std::uint8_t { Inherit, Normal, Add, Multiply };

/// A rectangle, or the ellipse within it.
struct SimpleShape {
    Rect rect;
    bool round = false;
};

class DisplayObject : public RefCounted {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// The point of the object, in its own units, that sits at (x, y) and that it turns and scales about.
    double pivotX = 0;
    double pivotY = 0;
    bool visible = true;
    bool touchable = true;
    /// For a node that, shown at full opacity, paints over the whole of its parent with opaque pixels, as a full-screen
    /// menu does: the siblings before it are then not painted, since none of their pixels would be seen.
    bool hidesSiblingsBelow = false;
    Blend blend = Blend::Inherit;
    /// Optional: lets code and tests find the node.
    std::string name;

    void setPosition(double newX, double newY) {
        x = newX;
        y = newY;
    }
    double scale() const { return scaleX; }
    void setScale(double both) { scaleX = scaleY = both; }
    /// Radians, clockwise; wrapped into [-pi, pi] when stored.
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    void rotate(double radians) { setRotation(rotation_ + radians); }
    /// Clamped to 0..1 when stored; multiplies down the tree.
    double alpha() const { return alpha_; }
    void setAlpha(double value) { alpha_ = value > 0 ? (value < 1 ? value : 1) : 0; }
    /// Puts the pivot at fractions of the object's own bounds: the centre by default.
    void alignPivot(double fractionX = 0.5, double fractionY = 0.5);

    /// The drawn size in the parent, with scale, rotation and children. Setting it rescales; text fields and
    /// widgets resize their box instead.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double value);
    virtual void setHeight(double value);
    void setSize(double newWidth, double newHeight) {
        setWidth(newWidth);
        setHeight(newHeight);
    }

    /// The upright rectangle around the object in its parent, in its own units, and on the stage.
    Rect bounds() const { return boundsUnder(transform()); }
    Rect localBounds() const { return boundsUnder({}); }
    Rect stageBounds() const { return boundsUnder(stageTransform()); }
    /// The bounds after mapping the object's own units through `matrix`.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;

    /// From the object's own units to its parent's, and to those of the root of its tree.
    Matrix transform() const;
    Matrix stageTransform() const;
    Point localToGlobal(Point local) const { return stageTransform().apply(local); }
    Point globalToLocal(Point global) const { return stageTransform().inverted().apply(global); }

    Container* parent() const { return parent_; }
    bool onStage() const { return onStage_; }
    /// On the stage, and neither it nor an ancestor is hidden.
    bool shown() const;
    /// True for `ancestor` itself and for everything below it.
    bool isWithin(const DisplayObject& ancestor) const;
    /// Detaches without disposing: the object can be attached again.
    void removeFromParent();
    /// Detaches, drops every handler, the filter and the mask, and disposes the children. Harmless when repeated.
    void dispose();
    bool disposed() const { return disposed_; }

    Filter* filter() const;
    void setFilter(Ref<Filter> filter);
    /// Only what lies under the mask's shapes is drawn and touched. The mask itself is not drawn; it keeps its own
    /// place in the tree, or, having no parent, lies in this object's units.
    DisplayObject* mask() const;
    void setMask(Ref<DisplayObject> mask);
    /// A rectangular mask in the object's own units, at almost no cost. It does not turn with the object.
    std::optional<Rect> clip() const;
    void setClip(std::optional<Rect> rect);

    /// Touches of the object or of anything below it. The handler lives until disposal or `clearTouchHandlers`.
    void onTouch(std::function<void(TouchEvent&)> handler);
    void clearTouchHandlers();
    /// The same events, for a listener that keeps its own subscription.
    Signal<TouchEvent&>& touched();
    /// Once a frame while the object is on the stage, hidden or not, with the seconds since the previous frame.
    /// Handlers of all objects run in the order of their registration.
    void onFrame(std::function<void(double)> handler);
    /// Keeps a subscription until the object is disposed.
    void keep(Subscription subscription);

    /// The topmost touchable object at a point given in this object's units.
    virtual DisplayObject* hitTest(Point local);
    /// Whether the object serves as a mask, and so is neither drawn nor touched.
    bool isMask() const { return maskUses_ > 0; }
    /// Whether the clip and the mask let a point in this object's units through.
    bool admits(Point local) const;
    /// The words that the object itself shows, without markup.
    virtual std::string_view shownText() const { return {}; }
    virtual Container* asContainer() { return nullptr; }
    /// Hands the object's triangles to the painter, which has applied its transform, alpha and blend already.
    virtual void paint(Painter& painter) = 0;

protected:
    /// Hooks for subclasses. A parent enters the stage before its children; `disposing` runs once, before the
    /// children are disposed.
    virtual void addedToStage() {}
    virtual void removedFromStage() {}
    virtual void disposing() {}
    /// Whether the object, used as a mask, covers a point in its own units.
    virtual bool covers(Point local) const { return localBounds().contains(local); }
    /// The object's outline in its own units, when it is that simple: such a mask is cheaper and has a soft edge.
    virtual std::optional<SimpleShape> simpleShape() const { return std::nullopt; }

private:
    friend class Container;
    friend class Painter;
    friend class Stage;
    friend class TouchProcessor;

    /// What few nodes have, so that a particle does not pay for it.
    struct Extras;
    Extras& extras();
    void setOnStage(bool onStage);
    void deliver(TouchEvent& event);
    /// From the mask's units to this object's.
    Matrix maskTransform() const;

    bool onStage_ = false;
    bool disposed_ = false;
    int maskUses_ = 0;
    double rotation_ = 0;
    double cos_ = 1;
    double sin_ = 0;
    double alpha_ = 1;
    Container* parent_ = nullptr;
    std::unique_ptr<Extras> extras_;
};

}  // namespace engine
