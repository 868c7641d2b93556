/*
 * Draws a module row whose colours tell its state at a glance, all of them chosen in LookOf; the
 * tap reports just the index, which the listening screen must resolve.
 */
#include "ui/outfitting/fitting/ModulePanel.h"

#include <fmt/format.h>

#include "rules/common/Events.h"
#include "rules/common/lang.h"
#include "rules/modules/Module.h"
#include "rules/modules/ModuleUpgrades.h"
#include "ui/outfitting/ModuleLooks.h"

using namespace kit;

namespace {

struct PanelLook {
    const TextColorScreens* state;
    const TextColorScreens* sizeColor;
    double textAlpha = 1;
};

// The order of the tests ranks the looks: an empty slot stays white even when red is asked for,
// and red hides the purple of an upgraded module.
PanelLook LookOf(const Module* module, bool red) {
    using C = TextColorScreens;
    if (!module) return {C::White, C::Green, 0.5};
    if (red) return {C::Red, C::Red};
    return module->upgradeType() > 0 ? PanelLook{C::Purple, C::White} : PanelLook{C::Blue, C::Green};
}

// Empty without an upgrade, so that it can be appended to the restriction's name as it is.
std::string UpgradeNote(const Module* module) {
    const ModuleUpgrade* upgrade = module ? ModuleUpgrades::Of(*module) : nullptr;
    return upgrade ? fmt::format(" [{} {}]", module->level(), upgrade->Name()) : "";
}

}  // namespace

ModulePanel::ModulePanel(int index, int slotSize, const Module* module, const ModuleType& modulesRestriction,
                         bool forceRedColor)
    : TapRow(LookOf(module, forceRedColor).state, [index] { bus.emit(Events::MODULE_IN_SHOP_SELECTED, int{index}); }) {
    name = fmt::format("module{}", index);
    // The look is worked out a second time because the base class needs its state before this body
    // runs.
    const auto [state, sizeColor, alpha] = LookOf(module, forceRedColor);
    const std::string title = module ? ModuleTitle(*module->Type()) : text("ModulesFreeSlot");
    append({
        ModuleIcon(module ? module->Type() : nullptr, 28, state, 0.8),
        Padded({0, 3}, Line(std::to_string(slotSize), {.size = 17, .color = sizeColor, .alpha = alpha})),
        Fill(Column({
            Line(title, {.size = 12, .color = state, .alpha = alpha}),
            Line(modulesRestriction.Name() + UpgradeNote(module), {.size = 9, .color = state, .alpha = alpha / 1.2}),
        })),
    });
}
