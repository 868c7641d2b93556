// The tile of one upgrade for one module: its effect now, at the next level, and what that level takes.
// A tap sends MODULE_UPGRADE_SELECTED.
#pragma once

#include "ui/kit/TapRow.h"

class Module;
struct ModuleUpgrade;

class UpgradePanel : public kit::TapRow {
public:
    UpgradePanel(Ref<Module> module, const ModuleUpgrade& upgrade);
    ~UpgradePanel() override;

    void UpdateValues();

private:
    Ref<Module> module_;
    const ModuleUpgrade& upgrade_;
};
