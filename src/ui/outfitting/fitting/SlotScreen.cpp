/*
 * Gives the slot screens their common steps: asking the fitting rules, telling a refusal,
 * confirming a sale and going back to the overview. The slot comes from SelectedSlot and not from
 * a constructor argument, so it must be set before one of these screens works with it. A derived
 * screen can pass the FitRefusal it got from its SlotFitting to Refuse, which returns false when
 * the way is free.
 */
#include "ui/outfitting/fitting/SlotScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "rules/modules/Module.h"
#include "ui/HandOver.h"
#include "ui/outfitting/ModuleLooks.h"
#include "ui/outfitting/fitting/SelectedSlot.h"
#include "ui/station/MarketMenu.h"

namespace {

// `buzzes` adds the error sound, and a null `header` leaves the notice with an empty one.
struct RefusalNotice {
    FitRefusal refusal;
    const char* message;
    const char* header;
    bool buzzes;
};

// clang-format off
constexpr RefusalNotice kRefusalNotices[] = {
    {FitRefusal::RackNeeded,   "RemoveCargoRackError",    nullptr,                      false},
    {FitRefusal::WrongSize,    "ModuleSizeTooBig",        "ModuleSizeTooBigHeader",     false},
    {FitRefusal::NoHangarBay,  "ModuleNotSupported",      "ModuleSingletonExistHeader", true},
    {FitRefusal::HangarTooBig, "ModuleSizeTooBig",        "ModuleSingletonExistHeader", true},
    {FitRefusal::HullDamaged,  "ModuleSellBrokeError",    "ModuleSellBrokeErrorHeader", true},
    {FitRefusal::SecondCopy,   "ModuleSingletonExist",    "ModuleSingletonExistHeader", true},
    {FitRefusal::TooPoor,      "NotEnoughCreditsWarning", "NotEnoughCreditsHeader",     true},
};
// clang-format on

}  // namespace

SlotScreen::SlotScreen(std::string_view titleKey, std::string_view backId) : ShipScreen(text(titleKey)) {
    setBackButton("MenuReturn", goTo(backId));
}

// Built anew at each call, so it takes the slot and the station as they are at that moment.
SlotFitting SlotScreen::fitting() const {
    return {info(), SelectedSlot::selectedModuleSlot, SelectedStation::Name};
}

bool SlotScreen::Refuse(FitRefusal refusal) {
    // A refusal without a row, such as Elsewhere, is not told but still makes the result true; the
    // caller has to explain it.
    const auto* notice = std::ranges::find(kRefusalNotices, refusal, &RefusalNotice::refusal);
    if (notice != std::end(kRefusalNotices)) {
        if (notice->buzzes) kit::Play(EffectsSound::error);
        tell(notice->header ? text(notice->header) : "", text(notice->message));
    }
    return refusal != FitRefusal::None;
}

void SlotScreen::AskToSell(const Module& module, kit::Action sell) {
    // The cast drops any fraction, so a value of 1250.75 would be offered as 1250.
    const std::string question =
        fmt::format("{} ({}; {}; {})", text("SellQuestion"), ModuleMention(*module.Type()),
                    kit::Price(static_cast<std::int64_t>(SaleValue(module))), IntegrityText(module));
    ask(text("ModuleSellBTN"), question, withShip(std::move(sell)), {.answerSound = EffectsSound::gunsInOut});
}

void SlotScreen::ReturnToOverview() {
    fire(MarketMenu::SCREEN_MODULES_SHOP_ID);
}
