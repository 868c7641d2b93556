/*
 * Lists what the station's shop offers for the selected slot, below the actions for the module
 * already in it. Build collects the offers once and groups them under category headings; a tap on
 * one comes back through the bus, is checked against the slot and leads to the purchase screen. A
 * sale or a move to storage ends with a return to the overview.
 */
#include "ui/outfitting/fitting/ModulesAvailableScreen.h"

#include <cstdint>

#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/modules/GetAvailableModules.h"
#include "rules/modules/ModuleRows.h"
#include "ui/HandOver.h"
#include "ui/kit/Tables.h"
#include "ui/outfitting/fitting/SelectedSlot.h"
#include "ui/station/MarketMenu.h"
#include "world/Universe.h"
#include "world/story/StoryManager.h"

using namespace kit;

namespace {

/// A row that cannot be used here still takes taps, so that the player learns why.
Ref<TapRow> ModuleAvailablePanel(const BaseModule* row, bool usable) {
    const TextStyle priceStyle{.size = 11,
                               .color = usable ? TextColorScreens::Blue : TextColorScreens::White,
                               .alpha = usable ? 1 : 0.5,
                               .align = engine::HAlign::Right};
    // The plus makes a plain copy of the pointer, where the captured one is const inside the
    // closure; the listener expects a const BaseModule*.
    const auto report = [row] { bus.emit(Events::MODULE_SHOP_AVAILABLE_SELECTED, +row); };
    return TappableRow(row->category->_typeName + row->mClassName,
                       usable ? TextColorScreens::Blue : TextColorScreens::Red, report,
                       {Padded({3, 0}, Line(row->ModuleClassName(), {.size = 15, .color = TextColorScreens::Green})),
                        Fill(Line(Price(static_cast<std::int64_t>(row->cost())), priceStyle))});
}

}  // namespace

ModulesAvailableScreen::ModulesAvailableScreen()
    : SlotScreen("ModuleAvailableHeader", MarketMenu::SCREEN_MODULES_SHOP_ID) {}

void ModulesAvailableScreen::Build() {
    const std::vector<const BaseModule*> offers = Offers();
    // The actions follow even when nothing is offered, since the installed module may still be
    // sold or stored.
    if (offers.empty()) append(Note(text("NoModulesAvailable")));
    AddActions();
    AddOffers(offers);
    listen(Events::MODULE_SHOP_AVAILABLE_SELECTED, withShip([this](const BaseModule* row) { onModuleSelect(*row); }));
}

std::vector<const BaseModule*> ModulesAvailableScreen::Offers() const {
    const StoryManager* story = Universe::getInstance()->storyManager;
    // Without a story the shop reckons with no tasks and quest 0.
    const ShopProgress progress =
        story ? ShopProgress::OfLiveGame(story->storyTasks, story->storyQuestID) : ShopProgress::OfLiveGame(nullptr, 0);
    return GetAvailableModules::Get(SelectedStation::StationPurpose, fitting().moduleSubTypeRestriction(),
                                    fitting().moduleRestriction(), SelectedStation::isOwnStationSelected, progress);
}

void ModulesAvailableScreen::AddActions() {
    const auto fromStorage = TextButton("FromStorageModules", [this] {
        Play(EffectsSound::btn_click);
        fire(MarketMenu::SCREEN_MODULES_STORAGE_AVAILABLE_ID);
    });
    if (!fitting().CanBeEmptied()) return append({Grid(1, {fromStorage})});
    append(Grid(Columns(2, 1), {TextButton("ModuleSellBTN", withShip([this] { OfferSale(); })),
                                TextButton("ModuleParamBTN", goTo(MarketMenu::SCREEN_MODULES_MODULE_INFO_ID)),
                                TextButton("ModuleToStorageBTN", withShip([this] { Store(); })), fromStorage}));
}

void ModulesAvailableScreen::AddOffers(const std::vector<const BaseModule*>& offers) {
    const SlotFitting slot = fitting();
    const ModuleSubType* category = nullptr;
    Ref<engine::LayoutGroup> grid;
    for (const BaseModule* row : offers) {
        // A heading is set whenever the category differs from the row before, so the offers must
        // come grouped: categories A, A, B give two headings, but A, B, A would give three. The
        // first row differs from null and so creates the grid before it is used.
        if (row->category != category) {
            category = row->category;
            append(GroupHeader(category->Name()));
            grid = append(Grid(Columns(3, 2)));
        }
        grid->append(ModuleAvailablePanel(row, slot.CheckRow(*row) == FitRefusal::None));
    }
}

void ModulesAvailableScreen::onModuleSelect(const BaseModule& row) {
    Play(EffectsSound::button);
    if (Refuse(fitting().CheckChoice(row))) return;
    // The choice must be stored before the screen changes, because the purchase screen binds its
    // offer to this pointer's target when it is constructed.
    SelectedSlot::NewModule = &row;
    if (&row == Shields::SecondD) SendAction(ButtonNames::BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS_2D);
    fire(MarketMenu::SCREEN_MODULES_SHOP_BUY_ID);
}

void ModulesAvailableScreen::OfferSale() {
    Play(EffectsSound::error);
    if (Refuse(fitting().CheckRemoval())) return;
    AskToSell(*fitting().Installed(), [this] {
        // SellInstalled has the last word after the player's answer, and only a sale that went
        // through leaves the screen.
        if (!Refuse(fitting().SellInstalled())) ReturnToOverview();
    });
}

void ModulesAvailableScreen::Store() {
    Play(EffectsSound::gunsInOut);
    Refuse(fitting().PutInStorage());
    ReturnToOverview();
}
