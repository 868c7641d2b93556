/*
 * Lets the player pick, confirm and buy upgrades for the installed modules. A tile's tap arrives
 * as a bus event with the module and the upgrade; the engineer's verdict is asked first, then the
 * player, and BuyUpgrade decides once more. After a purchase the tiles kept in panels are
 * refreshed.
 */
#include "ui/outfitting/engineer/EngineerScreen.h"

#include "rules/common/Events.h"
#include "rules/modules/ModuleUpgrades.h"
#include "rules/modules/Modules.h"
#include "ui/HandOver.h"
#include "ui/dialog/CharacterPanel.h"
#include "ui/kit/Tables.h"
#include "ui/outfitting/ModuleLooks.h"
#include "ui/outfitting/engineer/UpgradePanel.h"
#include "ui/station/MarketMenu.h"

using namespace kit;

namespace {

// Type 0 means that the module has no upgrade. With type 2 fitted, choosing type 3 asks whether to
// override, while choosing type 2 again, to raise its level, asks the plain install question.
std::string UpgradeQuestion(const Module& module, const ModuleUpgrade& upgrade) {
    if (module.upgradeType() != 0 && module.upgradeType() != upgrade._upgradeType) return text("ModOverride_");
    return text("ModInstallQuestion") + upgrade.Name() + text("ModInstallQuestion2") + ModuleTitle(*module.Type()) +
           text("ModInstallQuestion3");
}

const char* RefusalKey(UpgradeVerdict verdict) {
    if (verdict == UpgradeVerdict::AtTopLevel) return "ModMaxLevel";
    return verdict == UpgradeVerdict::BeyondEngineer ? "ModEngineerMaxLevel" : "ModNoRes";
}

}  // namespace

EngineerScreen::EngineerScreen() : ShipScreen(text("ModMenu")), _engineer(Engineer::AtStation(SelectedStation::Name)) {
    setCloseButton("MenuClose", goTo(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID));
}

EngineerScreen::~EngineerScreen() = default;

void EngineerScreen::Build() {
    // Without an engineer nothing is added and no listener is set, so the handlers below can rely
    // on the pointer.
    if (!_engineer) return;
    append(makeRef<CharacterPanel>(*_engineer->Character, _engineer->Text(), _engineer->ColorFilter()));
    AddSkills();
    for (const Ref<Module>& module : modules().ModulesBlocks) {
        // An empty slot is a null block, and a cap of 0 leaves out the categories that this
        // engineer does not work on.
        if (module && _engineer->LevelCap(module->Type()->category) > 0) AddTiles(module);
    }
    listen(Events::MODULE_UPGRADE_SELECTED, withShip([this](const UpgradeInfo& choice) { onSlotSelected(choice); }));
}

void EngineerScreen::AddSkills() {
    append(
        {SectionHeader(text("AvailableModsLabel")), CaptionRow({text("ModuleOverviewHeader"), text("MaxLevelLabel")})});
    for (const auto& [category, levelCap] : _engineer->upgrades)
        append(TableRow({category->Name(), std::to_string(levelCap)}));
}

void EngineerScreen::AddTiles(const Ref<Module>& module) {
    const auto upgrades = ModuleUpgrades::For(module->Type()->category);
    if (upgrades.empty()) return;
    append(SectionHeader(ModuleTitle(*module->Type())));
    const auto grid = append(Grid(Columns(2, 1)));
    for (const ModuleUpgrade* upgrade : upgrades) panels.push_back(grid->add<UpgradePanel>(module, *upgrade));
}

void EngineerScreen::onSlotSelected(const UpgradeInfo& choice) {
    if (Refuse(_engineer->CheckUpgrade(*choice.module, *choice.upgrade))) return;
    Play(EffectsSound::error);
    // The choice is copied into the answer, which comes after the event's own object may be gone.
    choose(text("ModOverrideH"), UpgradeQuestion(*choice.module, *choice.upgrade),
           {{"ModOverrideYes", withShip([this, choice] { Buy(choice); })}, {"ModOverrideNo"}});
}

void EngineerScreen::Buy(const UpgradeInfo& choice) {
    if (Refuse(_engineer->BuyUpgrade(*choice.module, *choice.upgrade, info()))) return;
    Play(EffectsSound::moduleInstalled);
    // Every tile is refreshed, since the purchase may have replaced another tile's upgrade and can
    // change the stock that several tiles show.
    for (const auto& panel : panels) panel->UpdateValues();
}

bool EngineerScreen::Refuse(UpgradeVerdict verdict) {
    if (verdict == UpgradeVerdict::Allowed) return false;
    refuse("ModMaxLevelHdr", RefusalKey(verdict), "OkButton");
    return true;
}
