// A gauge from 0 to 100 that is cut into bands, which fill one after another.
#pragma once

#include <vector>

#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Ranges.h"

class BandGauge : public engine::LayoutGroup {
public:
    /// A band for each row of a table, from the row's `_percent` to the next one's.
    template <class Level>
    BandGauge(const std::vector<const Level*>& levels, double value) : LayoutGroup(engine::Layout::row(3)) {
        for (size_t i = 0; i < levels.size(); ++i) {
            const double from = levels[i]->_percent;
            const double to = i + 1 < levels.size() ? levels[i + 1]->_percent : 100;
            bands.push_back(add<engine::ProgressBar>(from, to, value));
            bands.back()->setPercentWidth(to - from);
        }
    }

    void ChangeValue(double value) {
        for (const auto& band : bands) band->setValue(value);
    }

private:
    std::vector<Ref<engine::ProgressBar>> bands;
};
