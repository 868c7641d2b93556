// A control that lays its children out as a column, a row or a grid. Any node can be a child; a hidden one keeps
// its place.
#pragma once

#include <vector>

#include "engine/widgets/Control.h"

namespace engine {

/// `Justify` stretches controls across a column, a row or their grid cell; along a column or row it means `Start`.
enum class Align { Start, Center, End, Justify };

struct Layout {
    enum class Flow {
        Column,
        Row,
        Columns,  ///< A grid of `count` columns, filled row by row.
        Rows,     ///< A grid of `count` rows, filled column by column.
    };

    Flow flow = Flow::Column;
    double gap = 0;
    Align horizontal = Align::Justify;
    Align vertical = Align::Start;
    int count = 1;
    /// Whether the `count` columns are equally wide, or the `count` rows equally high.
    bool equal = true;

    static Layout column(double gap = 0, Align horizontal = Align::Justify, Align vertical = Align::Start) {
        return {Flow::Column, gap, horizontal, vertical};
    }
    static Layout row(double gap = 0, Align horizontal = Align::Start, Align vertical = Align::Center) {
        return {Flow::Row, gap, horizontal, vertical};
    }
    static Layout columns(int count, double gap = 0, Align vertical = Align::Center) {
        return {Flow::Columns, gap, Align::Justify, vertical, count};
    }
    static Layout rows(int count, double gap = 0, Align horizontal = Align::Start) {
        return {Flow::Rows, gap, horizontal, Align::Center, count};
    }
};

using Nodes = std::vector<Ref<DisplayObject>>;

class LayoutGroup : public Control {
public:
    explicit LayoutGroup(const Layout& layout = {}, const Insets& padding = {});

    const Layout& layout() const { return layout_; }
    void setLayout(const Layout& layout);

    /// Adds a child at the end and hands it back.
    template <class T>
    Ref<T> append(Ref<T> child) {
        addChild(child);
        return child;
    }
    /// Adds them in order, skipping nulls.
    void append(const Nodes& nodes);

protected:
    Size measureContent(double widthLimit) override;
    void arrange(const Rect& content) override;

private:
    Layout layout_;
};

}  // namespace engine
