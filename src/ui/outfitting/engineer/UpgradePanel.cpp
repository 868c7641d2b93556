/*
 * Draws one upgrade as a heading over three lists. The tile stores no level of its own:
 * UpdateValues reads the module and the stock again, so the owner must call it after either
 * changes.
 */
#include "ui/outfitting/engineer/UpgradePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/modules/Module.h"
#include "rules/modules/ModuleUpgrades.h"
#include "rules/save/Save.h"
#include "ui/kit/ParamsPanel.h"
#include "ui/kit/Tables.h"

using namespace kit;

namespace {

constexpr unsigned kTopLevel = ModuleUpgradeBoost::kMaxLevel;

Ref<ParamsPanel> ListPanel(std::string_view headerKey, Ink color, const ModuleUpgradeBoostInfo& lines) {
    const auto panel = makeRef<ParamsPanel>();
    panel->SetValues(text(headerKey), color, lines.params, {lines.colors.begin(), lines.colors.end()});
    return OnGround(Stripe(), Padded(3, panel));
}

/// None below the first level and above the last.
ModuleUpgradeBoostInfo EffectLines(const ModuleUpgrade& upgrade, unsigned level) {
    // The tile asks for level + 1 as well, so at the top level this bound leaves the list of next
    // effects empty.
    if (level > kTopLevel) return {};
    return ModuleUpgradeBoost::GetUpgradeByLevel(upgrade._upgradeMax, level).GetParams();
}

ModuleUpgradeBoostInfo MaterialLines(const ModuleUpgrade& upgrade, unsigned level) {
    ModuleUpgradeBoostInfo lines;
    // Beyond the top the level is held at the last one, so a finished upgrade still lists that
    // level's materials. The number in brackets is the player's stock, not the amount needed: 12
    // pieces in store read [12].
    for (const CraftMaterial* material : upgrade.GetMaterialsByLevel(std::min(level, kTopLevel))) {
        const int stock = Game::save->_extra.materials.at(material->_id);
        lines.params.push_back(fmt::format("{} [{}]", material->Name(), stock));
    }
    return lines;
}

}  // namespace

UpgradePanel::UpgradePanel(Ref<Module> module, const ModuleUpgrade& upgrade)
    : TapRow(TextColorScreens::Blue,
             [this] {
                 // The members are set after the base class, so they may be read only here, when
                 // the tap comes, and not while the base is built.
                 bus.emit(Events::MODULE_UPGRADE_SELECTED, UpgradeInfo{module_, &upgrade_});
             }),
      module_(std::move(module)),
      upgrade_(upgrade) {
    name = upgrade._upgradeTypeName;
    setLayout(engine::Layout::column(2));
    setPadding(6);
    UpdateValues();
}

UpgradePanel::~UpgradePanel() = default;

void UpgradePanel::UpdateValues() {
    // Another upgrade's level does not count: if the module has a different one at level 3, this
    // tile shows level 0 and offers level 1.
    const bool installed = module_->upgradeType() == upgrade_._upgradeType;
    const unsigned level = installed ? module_->level() : 0;
    const TextColorScreens* state = installed ? TextColorScreens::Purple : TextColorScreens::Blue;
    const TextStyle levelStyle{.size = 11, .color = installed ? state : TextColorScreens::Green};

    setState(state);
    disposeChildren();
    append({
        Row({Fill(Line(upgrade_.Name(), {.size = 13, .color = state})),
             Line(fmt::format("{} {}", text("ModLevel"), level), levelStyle)},
            6, {2, 4}),
        ListPanel("ModCurrent", state, EffectLines(upgrade_, level)),
        ListPanel("ModNext", state, EffectLines(upgrade_, level + 1)),
        ListPanel("ModReqRes", state, MaterialLines(upgrade_, level + 1)),
    });
}
