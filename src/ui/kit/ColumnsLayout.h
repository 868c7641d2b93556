// Equally wide columns that are filled independently, each from the top. What comes after `level` starts level in
// every column, below the longest.
#pragma once

#include <vector>

#include "engine/widgets/LayoutGroup.h"

class ColumnsLayout : public engine::LayoutGroup {
public:
    explicit ColumnsLayout(int columns = 1, engine::Align vertical = engine::Align::Justify,
                           engine::Align horizontal = engine::Align::Justify);

    /// Two columns in the landscape layout, else one. The nodes are dealt out to them.
    static Ref<ColumnsLayout> ForScreen(const engine::Nodes& nodes = {});

    /// A column that is not there counts as the first.
    void addChildToColumn(Ref<engine::DisplayObject> child, int column);
    /// Deals children out to the columns in turn, from the left.
    void deal(Ref<engine::DisplayObject> child);
    /// Starts new columns below the longest of these, so that what follows stands level whatever grows above it.
    /// Dealing starts again from the left.
    void level();

private:
    void addBand();

    int count_;
    engine::Align vertical_;
    engine::Align horizontal_;
    std::vector<Ref<engine::LayoutGroup>> columns_;
    int dealt_ = 0;
};

namespace kit {

/// The number of columns that goes with the chosen layout.
int Columns(int landscape, int portrait);

}  // namespace kit
