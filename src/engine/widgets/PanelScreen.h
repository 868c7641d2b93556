// A screen of a title bar, a body that scrolls vertically and an optional footer.
#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Navigator.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

class PanelScreen : public Screen {
public:
    explicit PanelScreen(std::string title = {});

    const std::string& title() const { return title_->text(); }
    void setTitle(std::string title) { title_->setText(std::move(title)); }
    /// The control at either end of the title bar.
    void setLeftItem(Ref<Control> item);
    void setRightItem(Ref<Control> item);
    void hideHeader();
    void setFooter(Ref<Control> footer);

    /// A column of full-width items, until it is given another layout.
    LayoutGroup& body() const { return scroller_->content(); }
    ScrollView& scroller() const { return *scroller_; }

    double scrolled() override { return scroller_->scrollOffset(); }
    void scrollTo(double offset) override { scroller_->setScrollOffset(offset); }

protected:
    void arrange(const Rect& content) override;

private:
    void replace(Ref<Control>& slot, Ref<Control> item);
    void arrangeHeader(const Rect& bar);

    Ref<ScrollView> scroller_;
    Ref<Image> header_;
    Ref<Label> title_;
    Ref<Control> left_;
    Ref<Control> right_;
    Ref<Control> footer_;
};

}  // namespace engine
