// One module on the power tab. A tap on its check box sends MODULE_ITEM_CHECKED with its slot, a tap on the rest
// MODULE_ITEM_SELECTED.
#pragma once

#include <optional>

#include "ui/kit/TapRow.h"

class Module;

class ModulesPanlelItem : public engine::LayoutGroup {
public:
    ModulesPanlelItem(int slot, Ref<Module> module, int powerPercent);
    ~ModulesPanlelItem() override;

    /// The captions, lined up with the rows' columns.
    static Ref<engine::LayoutGroup> Heading();

    /// Redraws the row if the module's switches or priority have changed.
    void RecheckBG();

private:
    struct State {
        bool manual;
        bool automatic;
        unsigned priority;
        bool operator==(const State&) const = default;
    };

    Ref<Module> moduleLink;
    int powerPercent;
    std::optional<State> drawn_;
    Ref<kit::FittedIcon> isOnCheckbox;
    Ref<kit::CellRow> cells_;
    Ref<kit::TapRow> switchPart_;
    Ref<kit::TapRow> priorityPart_;
};
