// The row of one slot or one stored module. A tap sends MODULE_IN_SHOP_SELECTED with the row's index.
#pragma once

#include "ui/kit/TapRow.h"

class Module;
struct ModuleType;

class ModulePanel : public kit::TapRow {
public:
    /// `module` is null for an empty slot. `forceRedColor` marks a module that cannot be used as it is.
    ModulePanel(int index, int slotSize, const Module* module, const ModuleType& modulesRestriction,
                bool forceRedColor = false);
};
