// The controls that offer a choice of one among many: the list and the picker.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Buttons.h"

namespace engine {

/// Rows of a label and an accessory text. It is as high as its rows: what it lies in does the scrolling.
class ListView : public LayoutGroup {
public:
    ListView();

    /// Not sent for a tap on the selected row.
    Signal<int> changed;
    /// Sent for every tap, after `changed`.
    Signal<int> rowTapped;

    void addRow(std::string label, std::string accessory = {});
    void setAccessory(int row, std::string accessory);
    int numRows() const { return static_cast<int>(rows_.size()); }
    /// -1 for none, as at first.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);

private:
    struct Row {
        Ref<Pressable> button;
        Ref<Label> accessory;
    };

    std::vector<Row> rows_;
    int selected_ = -1;
};

/// A button that shows the chosen item and opens the list of all, above everything else.
class Picker : public Pressable {
public:
    struct Item {
        std::string label;
        std::string value = {};
    };

    /// Starts on the first item, or on none when there are none.
    explicit Picker(std::vector<Item> items);

    Signal<int> changed;

    const std::vector<Item>& items() const { return items_; }
    /// -1 and null for none.
    int selectedIndex() const { return selected_; }
    const Item* selectedItem() const { return selected_ < 0 ? nullptr : &items_[selected_]; }
    /// An index without an item is ignored.
    void setSelectedIndex(int index);

protected:
    void removedFromStage() override;

private:
    void openList();
    void closeList();

    std::vector<Item> items_;
    int selected_ = -1;
    Ref<Label> label_;
    Ref<DisplayObject> popup_;
};

}  // namespace engine
