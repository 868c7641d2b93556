/*
 * Stacks bands of side-by-side columns and deals children into the newest band. columns_ holds
 * that band's columns only; earlier bands stay in place as children of this group.
 */
#include "ui/kit/ColumnsLayout.h"

#include <algorithm>

#include "rules/common/Game.h"
#include "rules/save/SettingsSave.h"

using namespace engine;

namespace {

constexpr double kGap = 2;
constexpr double kPadding = 1;

}  // namespace

// At least one column is kept, since deal takes a remainder by count_ and addChildToColumn falls
// back on column 0.
ColumnsLayout::ColumnsLayout(int columns, Align vertical, Align horizontal)
    : LayoutGroup(Layout::column(kGap), kPadding),
      count_(std::max(1, columns)),
      vertical_(vertical),
      horizontal_(horizontal) {
    addBand();
}

void ColumnsLayout::addBand() {
    const auto band = add<LayoutGroup>(Layout::columns(count_, kGap, Align::Start));
    columns_.clear();
    for (int i = 0; i < count_; ++i) {
        columns_.push_back(band->add<LayoutGroup>(Layout::column(kGap, horizontal_, vertical_)));
    }
}

Ref<ColumnsLayout> ColumnsLayout::ForScreen(const Nodes& nodes) {
    auto columns = makeRef<ColumnsLayout>(kit::Columns(2, 1));
    for (const auto& node : nodes) columns->deal(node);
    return columns;
}

void ColumnsLayout::addChildToColumn(Ref<DisplayObject> child, int column) {
    columns_[column >= 0 && column < count_ ? column : 0]->addChild(std::move(child));
}

void ColumnsLayout::deal(Ref<DisplayObject> child) {
    // With two columns the children go to 0, 1, 0, 1; direct calls of addChildToColumn do not
    // advance the count.
    addChildToColumn(std::move(child), dealt_++ % count_);
}

void ColumnsLayout::level() {
    addBand();
    dealt_ = 0;
}

int kit::Columns(int landscape, int portrait) {
    return Game::save_settings->_settings2.landscape ? landscape : portrait;
}
