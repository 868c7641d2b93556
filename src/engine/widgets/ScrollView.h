// A clipped window on content that is taller than it, moved by dragging, flinging and the wheel.
#pragma once

#include <optional>

#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollMotion.h"

namespace engine {

class ScrollView : public Control {
public:
    ScrollView();

    /// A column at first. It is as wide as the view and at least as high.
    LayoutGroup& content() const { return *content_; }

    double scrollOffset();
    /// Kept within the content at the next layout, so it may be set before the content is complete.
    void setScrollOffset(double offset);
    void scrollToEnd() { setScrollOffset(kUnlimited); }
    /// Scrolls just far enough to show a descendant.
    void scrollIntoView(const DisplayObject& node);
    /// Whether a finger is moving the content.
    bool dragging() const { return motion_.dragging(); }

protected:
    Size measureContent(double widthLimit) override;
    void arrange(const Rect& content) override;

private:
    void follow(TouchEvent& event);
    void showOffset();

    Ref<LayoutGroup> content_;
    Ref<Image> bar_;
    ScrollMotion motion_;
    std::optional<double> requestedOffset_;
};

/// Has every scroll view around the node bring it into view.
void scrollIntoView(const DisplayObject& node);
/// Whether a finger is scrolling a view that the node lies in.
bool isBeingScrolled(const DisplayObject& node);

}  // namespace engine
