// The galaxy map's search box, its two filters, which exclude each other, and the journey overlay's buttons.
#pragma once

#include <optional>

#include "ui/kit/MenuScreen.h"

struct MapPlace;
namespace engine {
class Picker;
}

class MAP_FILTER_SCREEN : public MenuScreen {
public:
    MAP_FILTER_SCREEN();
    ~MAP_FILTER_SCREEN() override;

private:
    void initialize() override;
    void AddSearch();
    void AddFilters();
    void AddShortcuts();

    /// Sets both pickers and both of the map's filters; 0 is the empty choice.
    void Filter(int goods, int faction);
    /// Without a place the window stays open.
    void GoToMapPos(const std::optional<MapPlace>& place);

    /// The pickers' positions, kept for the run: many goods share one filter.
    inline static int GoodsSelected = 0, FactionSelected = 0;

    Ref<engine::Picker> comboBoxGoods, comboBoxFactions;
    bool isSelecting = false;  ///< The screen itself is setting the pickers.
};
