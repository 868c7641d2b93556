/*
 * Builds lists of tappable rows, and a button that opens such a list in a popup to choose from.
 * The picker makes a new list at each opening, marks its own selection in it and listens for taps
 * on the rows. A tap runs from the row's button through the list's selection to `rowTapped`, on
 * which the picker closes the popup and takes over the index.
 */
#include "engine/widgets/Lists.h"

#include <algorithm>

#include "engine/widgets/Overlay.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

using theme::Plate;

namespace {

/// A picker's open list. It lies over its picker as far as the stage lets it; a tap beside it closes it.
class PickerPopup : public Modal {
public:
    PickerPopup(const Rect& anchor, const Ref<ListView>& list)
        : Modal(kShade), anchor_(anchor), frame_(add<LayoutGroup>(Layout::column(), kFrame)) {
        frame_->setBackground(theme::plate(Plate::Panel));
        const auto view = frame_->add<ScrollView>();
        view->setPercentHeight(100);
        view->content().addChild(list);
        onTouch([this](TouchEvent& event) {
            // A touch inside the list has another target, so it leaves the popup open.
            if (event.target() == this && event.touch(*this, TouchPhase::Ended)) dispose();
        });
    }

protected:
    void arrange(const Rect& content) override {
        const double listWidth = std::min(std::max(anchor_.width, kNarrowest), content.width);
        const double listHeight = std::min(frame_->measure(listWidth).height, content.height);
        // The list starts at the picker's corner and is pushed back inside the content: 190 wide
        // on a stage of 800, it starts at 610 for a picker at 700.
        frame_->place({std::max(content.x, std::min(anchor_.x, content.right() - listWidth)),
                       std::max(content.y, std::min(anchor_.y, content.bottom() - listHeight)), listWidth, listHeight});
    }

    void cancelled() override { dispose(); }

private:
    static constexpr double kShade = 0.4;
    static constexpr double kFrame = 6;
    static constexpr double kNarrowest = 190;

    Rect anchor_;
    Ref<LayoutGroup> frame_;
};

}  // namespace

ListView::ListView() : LayoutGroup(Layout::column(1)) {}

void ListView::addRow(std::string label, std::string accessory) {
    const auto button = add<Pressable>(Layout::row(8), Insets(3, 10));
    button->name = label;
    button->setPlates(Plate::Row, Plate::RowSelected);
    button->add<Label>(std::move(label), theme::text(), Label::Fit::Shrink)->setPercentWidth(100);
    // The index is captured before the row is stored, so it equals the row's place in `rows_`.
    button->triggered.connect([this, index = numRows()] {
        setSelectedIndex(index);
        rowTapped.emit(index);
    });
    const TextFormat accessoryFormat = theme::text(HAlign::Right, theme::kTextSize, theme::kAccent);
    rows_.push_back({button, button->add<Label>(std::move(accessory), accessoryFormat, Label::Fit::Shrink)});
}

void ListView::setAccessory(int row, std::string accessory) {
    // `at` throws for a row that does not exist, whereas `setSelectedIndex` ignores one.
    rows_.at(row).accessory->setText(std::move(accessory));
}

void ListView::setSelectedIndex(int index) {
    if (index == selected_ || index < -1 || index >= numRows()) return;
    if (selected_ >= 0) rows_[selected_].button->setPlates(Plate::Row, Plate::RowSelected);
    if (index >= 0) rows_[index].button->setPlates(Plate::RowSelected, Plate::RowSelected);
    selected_ = index;
    changed.emit(index);
}

Picker::Picker(std::vector<Item> items) : Pressable(Layout::row(6), {3, 10}), items_(std::move(items)) {
    setPlates(Plate::Well, Plate::WellFocused);
    setMinSize({110, theme::kControlHeight});
    label_ = add<Label>("", theme::text(), Label::Fit::Shrink);
    label_->setPercentWidth(100);
    addChild(theme::glyph(theme::Glyph::Down, theme::kAccent));
    // Needs `label_` to exist. With no items it is ignored, and the selection stays at -1.
    setSelectedIndex(0);
    triggered.connect([this] { openList(); });
}

void Picker::setSelectedIndex(int index) {
    if (index == selected_ || index < 0 || index >= std::ssize(items_)) return;
    selected_ = index;
    label_->setText(items_[index].label);
    changed.emit(index);
}

void Picker::removedFromStage() {
    Pressable::removedFromStage();
    closeList();
}

void Picker::openList() {
    // With items there is always a selection, so `childAt` below gets a valid index.
    if (items_.empty()) return;
    const auto list = makeRef<ListView>();
    for (const Item& item : items_) list->addRow(item.label);
    // Comes after the rows are added, since an index without a row is ignored.
    list->setSelectedIndex(selected_);
    list->rowTapped.connect([this](int index) {
        // Closing comes first, so that listeners to `changed` run with `popup_` already cleared.
        closeList();
        setSelectedIndex(index);
    });
    popup_ = makeRef<PickerPopup>(stageBounds(), list);
    scrollIntoView(*list->childAt(selected_));
}

void Picker::closeList() {
    // `popup_` is emptied before the disposal, so a further call finds nothing to close.
    if (const auto popup = std::exchange(popup_, nullptr)) popup->dispose();
}

}  // namespace engine
