/*
 * Measures and arranges a group's children. Both requests go through `withPlan`, which wraps the
 * current children as items, picks the plan that suits the layout's flow and runs the request on
 * it. Plans keep nothing between calls, so arranging works out all lengths again from the box it
 * is given. Widths are settled before heights, because an item is measured for its height at the
 * width it will get, and wrapped text grows taller as it narrows.
 */
#include "engine/widgets/LayoutGroup.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

using Lengths = std::vector<double>;

/// The most of a crowded row that is kept for its percent items, at the cost of the others.
constexpr double kPercentItemsReserve = 0.4;

/// A child as the layouts see it.
struct Item {
    explicit Item(DisplayObject& child) : node(&child) {
        // A child that is no `Control` keeps the defaults: it stays rigid, so a crowded row does
        // not narrow it.
        if (const auto* control = dynamic_cast<Control*>(&child)) {
            percent = {control->percentWidth(), control->percentHeight()};
            flexible = !control->hasSetWidth();
        }
    }

    Size size(double widthLimit = kUnlimited) const { return measureNode(*node, widthLimit); }

    DisplayObject* node;
    Size percent;
    bool flexible = false;
};
using Items = std::vector<Item>;

Items itemsOf(const Container& group) {
    Items items;
    for (const auto& child : group.children()) items.emplace_back(*child);
    return items;
}

// Three items 8 apart need 16, one or none needs nothing. The test also keeps `count - 1` from
// wrapping round at zero.
double gapsBetween(size_t count, double gap) {
    return count > 1 ? gap * static_cast<double>(count - 1) : 0;
}

double total(const Lengths& lengths, double gap) {
    return std::accumulate(lengths.begin(), lengths.end(), gapsBetween(lengths.size(), gap));
}

double largest(const Lengths& lengths) {
    return lengths.empty() ? 0 : *std::ranges::max_element(lengths);
}

/// Where something starts when it leaves `spare` room.
double lead(Align align, double spare) {
    if (align == Align::Center) return spare / 2;
    return align == Align::End ? spare : 0;
}

/// Gives the items that have a percentage along `axis` their shares of `room`.
void share(const Items& items, double Size::*axis, double room, Lengths& lengths) {
    // Percentages that add up to more than 100 are scaled down to fill the room: two of 100 in a
    // room of 300 get 150 each. Below 100 the rest stays empty: a single 30 gets 90. Items without
    // a percentage keep the length they came with.
    double percents = 0;
    for (const Item& item : items) percents += item.percent.*axis;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].percent.*axis > 0) lengths[i] = room * (items[i].percent.*axis) / std::max(100.0, percents);
    }
}

/// The width at which a percent item gets all that it would like.
double widthForShare(const Item& item) {
    // An item 120 wide at 50 percent asks for a whole of 240, so that its half is still 120.
    return item.size().width * (item.percent.width > 0 ? 100 / item.percent.width : 1);
}

/// One way of laying out, made for one call. Each kind tells its `naturalWidth`, at which nothing wraps, and its
/// `heightAt` a width, and can `arrange` the items in a box.
class Plan {
public:
    Plan(Items items, const Layout& layout) : items_(std::move(items)), layout_(layout) {}

protected:
    // `Justify` gives the item the whole side of the cell. Otherwise it keeps its measured size
    // and is aligned: 60 wide and centred in 100, it starts 20 in. It is measured first, while
    // `cell` still has its full width.
    static void placeInCell(const Item& item, Rect cell, Align horizontal, Align vertical) {
        const Size size = item.size(cell.width);
        if (horizontal != Align::Justify) {
            cell.x += lead(horizontal, cell.width - size.width);
            cell.width = size.width;
        }
        if (vertical != Align::Justify) {
            cell.y += lead(vertical, cell.height - size.height);
            cell.height = size.height;
        }
        placeNode(*item.node, cell);
    }

    Items items_;
    Layout layout_;
};

class ColumnPlan : public Plan {
public:
    using Plan::Plan;

    double naturalWidth() const {
        double width = 0;
        for (const Item& item : items_) width = std::max(width, widthForShare(item));
        return width;
    }

    double heightAt(double width) const { return total(heightsAt(width), layout_.gap); }

    void arrange(const Rect& box) const {
        Lengths heights = heightsAt(box.width);
        double room = box.height - gapsBetween(items_.size(), layout_.gap);
        // Items with a height percentage are left out, as they get what the others leave: without
        // gaps, a box of 300 with heights of 80 and 40 leaves 180 to share.
        for (size_t i = 0; i < items_.size(); ++i) room -= items_[i].percent.height > 0 ? 0 : heights[i];
        share(items_, &Size::height, std::max(0.0, room), heights);

        double y = box.y + lead(layout_.vertical, box.height - total(heights, layout_.gap));
        for (size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            const double width = widthOf(item, box.width);
            const bool shared = item.percent.width > 0;
            const Rect cell{box.x + lead(layout_.horizontal, box.width - width), y, width, heights[i]};
            // An item with a percentage already has its exact width, so it fills its cell: at 50
            // percent of 200, centred, it is 100 wide and starts 50 in.
            placeInCell(item, cell, shared ? Align::Justify : layout_.horizontal, Align::Justify);
            y += heights[i] + layout_.gap;
        }
    }

private:
    static double widthOf(const Item& item, double width) {
        return item.percent.width > 0 ? width * item.percent.width / 100 : width;
    }

    Lengths heightsAt(double width) const {
        Lengths heights;
        for (const Item& item : items_) heights.push_back(item.size(widthOf(item, width)).height);
        return heights;
    }
};

class RowPlan : public Plan {
public:
    using Plan::Plan;

    double naturalWidth() const {
        double own = gapsBetween(items_.size(), layout_.gap);
        double shared = 0;
        double percents = 0;
        for (const Item& item : items_) {
            percents += item.percent.width;
            if (item.percent.width > 0) shared = std::max(shared, widthForShare(item));
            if (item.percent.width <= 0) own += item.size().width;
        }
        // `share` divides by the sum of the percentages once that passes 100, so the room has to
        // grow with it: two items at 100 percent, 100 and 60 wide, ask for 100 * 2, and each then
        // gets 100.
        return own + shared * std::max(1.0, percents / 100);
    }

    double heightAt(double width) const {
        const Lengths widths = widthsAt(width);
        double height = 0;
        for (size_t i = 0; i < items_.size(); ++i) height = std::max(height, items_[i].size(widths[i]).height);
        return height;
    }

    void arrange(const Rect& box) const {
        const Lengths widths = widthsAt(box.width);
        double x = box.x + lead(layout_.horizontal, box.width - total(widths, layout_.gap));
        for (size_t i = 0; i < items_.size(); ++i) {
            // Any height percentage stretches the item over the whole height of the row; the
            // number itself plays no part here.
            const Align vertical = items_[i].percent.height > 0 ? Align::Justify : layout_.vertical;
            placeInCell(items_[i], {x, box.y, widths[i], box.height}, Align::Justify, vertical);
            x += widths[i] + layout_.gap;
        }
    }

private:
    /// In a row that is too narrow the flexible items give way, in proportion.
    Lengths widthsAt(double width) const {
        Lengths widths;
        double rigid = gapsBetween(items_.size(), layout_.gap);
        double flexible = 0;
        double shared = 0;
        for (const Item& item : items_) {
            widths.push_back(item.size().width);
            (item.percent.width > 0 ? shared : item.flexible ? flexible : rigid) += widths.back();
        }
        const double room = std::max(0.0, width - rigid);
        // Percent items are kept their natural widths, but no more than the reserve. In a room of
        // 300, with flexible items wanting 250 and percent items 200, 120 is kept and 180 granted,
        // so the flexible widths shrink to 180 / 250.
        const double granted = std::min(flexible, room - std::min(shared, room * kPercentItemsReserve));
        for (size_t i = 0; i < items_.size(); ++i) {
            // This may also scale items that have a percentage; `share` overwrites those, so it
            // has to come afterwards. `granted` is never negative, so with `flexible` at zero
            // nothing is divided.
            if (items_[i].flexible && granted < flexible) widths[i] *= granted / flexible;
        }
        share(items_, &Size::width, room - granted, widths);
        return widths;
    }
};

class GridPlan : public Plan {
public:
    // The lines are counted from `items_`, as `items` has been moved from by then, and rounded up:
    // 7 items with a count of 3 make 3 lines. A count below 1 is raised to 1, because it serves as
    // a divisor.
    GridPlan(Items items, const Layout& layout)
        : Plan(std::move(items), layout),
          byRows_(layout.flow == Layout::Flow::Columns),
          count_(std::max(1, layout.count)),
          lines_((items_.size() + count_ - 1) / count_) {}

    double naturalWidth() const { return total(naturalWidths(), layout_.gap); }
    double heightAt(double width) const { return total(heightsAt(widthsAt(width)), layout_.gap); }

    void arrange(const Rect& box) const {
        const Lengths widths = widthsAt(box.width);
        Lengths heights = heightsAt(widths);
        // Except at `Start`, the rows take up the difference to the box in equal parts: rows of 30
        // and 50 with 20 to spare become 40 and 60. The items are then aligned within these taller
        // rows.
        const double spareHeight = layout_.vertical == Align::Start ? 0 : box.height - total(heights, layout_.gap);
        for (double& height : heights) height += spareHeight / static_cast<double>(heights.size());

        const Lengths xs = starts(widths, box.x + lead(layout_.horizontal, box.width - total(widths, layout_.gap)));
        const Lengths ys = starts(heights, box.y);
        for (size_t i = 0; i < items_.size(); ++i) {
            const Rect cell{xs[columnOf(i)], ys[rowOf(i)], widths[columnOf(i)], heights[rowOf(i)]};
            placeInCell(items_[i], cell, layout_.horizontal, layout_.vertical);
        }
    }

private:
    // With a `count_` of 3, item 5 stands in column 2 of row 1 when filled row by row, and in
    // column 1 of row 2 otherwise.
    size_t columnOf(size_t index) const { return byRows_ ? index % count_ : index / count_; }
    size_t rowOf(size_t index) const { return byRows_ ? index / count_ : index % count_; }

    Lengths starts(const Lengths& lengths, double from) const {
        Lengths result;
        // Each start is handed out while `from` moves on: lengths of 50 and 30 with a gap of 10
        // start at 0 and 60.
        for (const double length : lengths) result.push_back(std::exchange(from, from + length + layout_.gap));
        return result;
    }

    Lengths naturalWidths() const {
        Lengths widths(byRows_ ? count_ : lines_);
        for (size_t i = 0; i < items_.size(); ++i) {
            widths[columnOf(i)] = std::max(widths[columnOf(i)], items_[i].size().width);
        }
        if (byRows_ && layout_.equal) std::ranges::fill(widths, largest(widths));
        return widths;
    }

    Lengths widthsAt(double width) const {
        Lengths widths = naturalWidths();
        const double room = std::max(0.0, width - gapsBetween(widths.size(), layout_.gap));
        const double wanted = total(widths, 0);
        const bool fills = layout_.horizontal == Align::Justify || (byRows_ && layout_.equal);
        if (!fills && wanted <= room) return widths;
        // Widths are scaled in proportion, up or down: 60 and 40 become 120 and 80 in a room of
        // 200, and 30 and 20 in one of 50. Where nothing has a width, the room is split evenly
        // instead of dividing by zero.
        for (double& each : widths) each = room * (wanted > 0 ? each / wanted : 1 / static_cast<double>(widths.size()));
        return widths;
    }

    Lengths heightsAt(const Lengths& widths) const {
        // Rows that would stay empty are not made: two items with a `count_` of 4 give two rows,
        // and no gaps for the others.
        Lengths heights(byRows_ ? lines_ : std::min(count_, items_.size()));
        for (size_t i = 0; i < items_.size(); ++i) {
            heights[rowOf(i)] = std::max(heights[rowOf(i)], items_[i].size(widths[columnOf(i)]).height);
        }
        if (!byRows_ && layout_.equal) std::ranges::fill(heights, largest(heights));
        return heights;
    }

    /// Whether the cells are filled row by row.
    bool byRows_;
    // Has to be declared before `lines_`, whose initializer divides by it.
    size_t count_;
    /// How many rows the columns make, or how many columns the rows.
    size_t lines_;
};

template <class Use>
auto withPlan(const LayoutGroup& group, Use use) {
    // The return type is deduced, so `use` has to return the same type for every plan. The plan is
    // a temporary with plain pointers to the children, so nothing may hold on to it after the
    // call.
    const Layout& layout = group.layout();
    if (layout.flow == Layout::Flow::Column) return use(ColumnPlan(itemsOf(group), layout));
    if (layout.flow == Layout::Flow::Row) return use(RowPlan(itemsOf(group), layout));
    return use(GridPlan(itemsOf(group), layout));
}

}  // namespace

LayoutGroup::LayoutGroup(const Layout& layout, const Insets& padding) : layout_(layout) {
    setPadding(padding);
}

void LayoutGroup::setLayout(const Layout& layout) {
    layout_ = layout;
    invalidate();
}

void LayoutGroup::append(const Nodes& nodes) {
    for (const auto& node : nodes) {
        if (node) addChild(node);
    }
}

Size LayoutGroup::measureContent(double widthLimit) {
    return withPlan(*this, [&](const auto& plan) {
        // The height is taken at the width that results, not at the limit, which may be unlimited.
        const double width = std::min(widthLimit, plan.naturalWidth());
        return Size{width, plan.heightAt(width)};
    });
}

void LayoutGroup::arrange(const Rect& content) {
    withPlan(*this, [&](const auto& plan) { plan.arrange(content); });
}

}  // namespace engine
