/*
 * Runs the power and weapon tabs on one page that is emptied and refilled at each change of tab.
 * Rows and tiles report taps over the bus; the handlers here change the modules and then have the
 * rows or tiles read their state again. Power changes go to PowerSettings at the tap, while weapon
 * groups are reapplied once, when the screen is disposed of. Build adds the listeners a single
 * time, so they serve whichever tab is drawn.
 */
#include "ui/outfitting/flight/ModulesScreen.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/modules/ModuleRows.h"
#include "rules/modules/Modules.h"
#include "rules/outfitting/PowerSettings.h"
#include "ui/kit/Tables.h"
#include "ui/outfitting/flight/ModulesPanlelItem.h"
#include "ui/outfitting/flight/WeaponInGroupPanel.h"

using namespace kit;

namespace {

constexpr std::string_view kWeaponGroupLetters = "ABC";

// Cuts after two decimals rather than rounding: 12.349 gives 1234 hundredths and so 12.34.
std::string PowerText(double megawatts) {
    return numberText(std::trunc(megawatts * 100) / 100);
}

}  // namespace

ModulesScreen::ModulesScreen() : ShipScreen(text("MenuModules")) {
    setCloseButton("MenuClose", goAway());
}

ModulesScreen::~ModulesScreen() = default;

void ModulesScreen::Build() {
    append(Tabs({"MenuModules", "WeaponGroupsH"}, View, withShip([this](int tab) {
                    Play(EffectsSound::button);
                    View = tab;
                    DrawTab();
                })));
    // The page must exist before DrawTab, which begins by emptying it.
    page_ = append(Column({}));
    DrawTab();

    listen(Events::MODULE_ITEM_SELECTED, withShip([this](int slot) { onModuleSelected(slot); }));
    listen(Events::MODULE_ITEM_CHECKED, withShip([this](int slot) { onModuleChecked(slot); }));
    listen(Events::WEAPON_IN_GROUP_SELECTED,
           withShip([this](const WeaponGroupChoice& choice) { onWeaponModuleSelected(choice); }));
}

void ModulesScreen::disposing() {
    // Without a ship there are no modules to regroup, and without a tap on a tile there is no need
    // to.
    if (weaponGroupsChanged && HasShip()) PowerSettings::ReapplyWeaponGroup(modules());
    ShipScreen::disposing();
}

void ModulesScreen::DrawTab() {
    page_->disposeChildren();
    // The lists hold references to the children just disposed of; left in place, RefreshRows and
    // the weapon handler would go on drawing them.
    powerRows_.clear();
    PanelsWeapons.clear();
    if (View == kPowerTab) {
        InitPowerItems();
    } else {
        InitWeaponsItems();
    }
}

void ModulesScreen::InitPowerItems() {
    setTitle(text("MenuModules"));
    const Texts captions = {text("PowerScreenUsage"), text("PowerScreenReq1"), text("PowerScreenReq2"),
                            text("PowerScreenReq3")};
    // Starts with one empty cell for each of the four captions. RefreshRows must supply as many
    // texts: the usage, and a demand for each priority.
    powerSummary_ = ValueRow(Texts(captions.size()), kValue.sized(12));
    page_->append({SectionHeader(text("PowerScreenHeadP")), CaptionRow(captions, kCaption.colored({})), powerSummary_,
                   SectionHeader(text("PowerScreenHeadM")), ModulesPanlelItem::Heading()});
    for (const int slot : PowerSettings::SwitchableSlots(modules())) {
        const int percent = PowerSettings::PowerPercent(modules(), slot);
        powerRows_.push_back(page_->add<ModulesPanlelItem>(slot, modules().ModulesBlocks[slot], percent));
    }
    // The new rows have already drawn themselves in their constructors; this call is needed to
    // fill the summary.
    RefreshRows();
}

void ModulesScreen::RefreshRows() {
    Texts figures = {fmt::format("{} {} {} MW", PowerText(modules().UsingPower()), text("ModulePowerUsingOf"),
                                 PowerText(modules().AvailablePower()))};
    for (unsigned priority = 1; priority <= PowerSettings::kLowestPriority; ++priority) {
        figures.push_back(PowerText(PowerSettings::DemandUpTo(modules(), priority)) + " MW");
    }
    powerSummary_->setTexts(figures);
    for (const auto& row : powerRows_) row->RecheckBG();
}

void ModulesScreen::onModuleSelected(int slot) {
    Play(EffectsSound::button);
    PowerSettings::CyclePriority(modules(), slot);
    RefreshRows();
}

void ModulesScreen::onModuleChecked(int slot) {
    Play(PowerSettings::ToggleSwitch(modules(), slot) ? EffectsSound::moduleOn : EffectsSound::moduleOff);
    RefreshRows();
}

void ModulesScreen::InitWeaponsItems() {
    setTitle(text("WeaponGroupsH"));
    const int groupColums = Columns(6, 3);
    // A copy, so that erasing and padding leave the ship's own blocks alone. Empty entries
    // complete the last row of the grid: with 6 columns, 4 weapons get 2 of them and 7 weapons get
    // 5.
    std::vector<Ref<Module>> weapons = modules().ModulesBlocks;
    std::erase_if(weapons, [](const Ref<Module>& module) { return !module || !module->as<WeaponModule>(); });
    while (weapons.size() % groupColums != 0) weapons.emplace_back();

    page_->append(Note(text("CannonsBtnHelp")));
    for (int group = 0; group < std::ssize(kWeaponGroupLetters); ++group) {
        page_->append(SectionHeader(text("WeaponGroup") + " " + kWeaponGroupLetters[group]));
        const auto grid = page_->append(Grid(groupColums));
        for (const Ref<Module>& weapon : weapons) {
            PanelsWeapons.push_back(grid->add<WeaponInGroupPanel>(weapon, group));
            // The new tile is already counted, so the names start at 1: weaponA1, weaponA2.
            PanelsWeapons.back()->name = fmt::format("weapon{}{}", kWeaponGroupLetters[group], grid->numChildren());
        }
    }
}

void ModulesScreen::onWeaponModuleSelected(const WeaponGroupChoice& choice) {
    weaponGroupsChanged = true;
    Play(EffectsSound::button);
    // A tile that only fills up its row sends its tap too, with no module.
    if (!choice.module) return;
    // Tiles count the groups from 0 and modules count them from 1, so id 2 is group 3.
    const int group = choice.id + 1;
    choice.module->SetWeaponGroup(group, !choice.module->InWeaponGroup(group));
    for (const auto& tile : PanelsWeapons) tile->Draw();
}
