/*
 * Draws a module's row as two tappable parts that share one state but send different events. The
 * row changes nothing itself: a tap goes out on the bus with the slot, and whoever changes the
 * module then calls RecheckBG. That compares the module's present state with the one last drawn,
 * and rewrites texts, colours and check box if they differ.
 */
#include "ui/outfitting/flight/ModulesPanlelItem.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "engine/assets/TextureAtlas.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/modules/Module.h"
#include "ui/outfitting/ModuleLooks.h"

using namespace kit;

namespace {

constexpr double kCheckBoxSide = 24;
constexpr double kSwitchWidth = 44;
constexpr double kSwitchGap = 2;
constexpr engine::Color kSwitchedOffTint = 0xAAAAAA;

// Used by the cells and by Heading, so that captions and values line up. There must be one share
// for each of the five texts.
std::vector<double> PowerColumnShares() {
    return {250, 100, 100, 100, 100};
}

}  // namespace

ModulesPanlelItem::ModulesPanlelItem(int slot, Ref<Module> module, int powerPercent)
    : LayoutGroup(engine::Layout::row(kSwitchGap, engine::Align::Start, engine::Align::Justify)),
      moduleLink(std::move(module)),
      powerPercent(powerPercent),
      isOnCheckbox(Icon(nullptr, kCheckBoxSide)),
      cells_(ValueRow(Texts(5), kValue.sized(11).colored(TextColorScreens::Blue), PowerColumnShares())) {
    switchPart_ = TappableRow(fmt::format("switch{}", slot), TextColorScreens::Blue,
                              [slot] { bus.emit(Events::MODULE_ITEM_CHECKED, int{slot}); }, {isOnCheckbox});
    // Centres the box in its part: (44 - 24) / 2 leaves 10 on either side.
    switchPart_->setPadding({4, (kSwitchWidth - kCheckBoxSide) / 2});
    priorityPart_ = TappableRow(fmt::format("priority{}", slot), TextColorScreens::Blue,
                                [slot] { bus.emit(Events::MODULE_ITEM_SELECTED, int{slot}); }, {Fill(cells_)});
    append({switchPart_, Fill(Padded(0, priorityPart_))});
    // `drawn_` is still empty here, so this first call does the full drawing, including the
    // texture that the check box was made without.
    RecheckBG();
}

ModulesPanlelItem::~ModulesPanlelItem() = default;

Ref<engine::LayoutGroup> ModulesPanlelItem::Heading() {
    // Takes up the width of the check box part, with the same gap after it, so the captions start
    // where the cells start.
    const auto overSwitch = Spacer();
    overSwitch->setWidth(kSwitchWidth);
    const Texts captions = {text("ModuleHeader"), text("ModuleHeaderClass"), text("ModuleHeaderPower"),
                            text("ModuleHeaderPriority"), text("ModuleHeaderHealth")};
    const TextStyle style{.align = engine::HAlign::Center, .bold = true};
    return Row({overSwitch, Fill(ValueRow(captions, style, PowerColumnShares()))}, kSwitchGap);
}

void ModulesPanlelItem::RecheckBG() {
    const State now{moduleLink->IsOnManual(), moduleLink->IsOnAuto(), moduleLink->priority()};
    // Stores the new state and compares the old one in a single step. Integrity is not part of
    // State, so a change of it alone does not redraw the row.
    if (std::exchange(drawn_, now) == now) return;

    const BaseModule& row = *moduleLink->Type();
    cells_->setTexts({row.ModuleSubTypeName(), row.ModuleClassName(), fmt::format("{}%", powerPercent),
                      std::to_string(now.priority), IntegrityText(*moduleLink)});

    // The automatic switch wins: with it off, the row is red whatever the manual one says. With it
    // on, the row is blue if the manual switch is on and white if it is off.
    const TextColorScreens* supplied = now.manual ? TextColorScreens::Blue : TextColorScreens::White;
    const TextColorScreens* state = now.automatic ? supplied : TextColorScreens::Red;
    switchPart_->setState(state);
    priorityPart_->setState(state);
    isOnCheckbox->setTexture(Game::VECTOR_SPRITES->frame("checkBox", now.manual ? 0 : 1));
    isOnCheckbox->setTint(state == TextColorScreens::White ? Ink(kSwitchedOffTint) : Ink(state));
}
