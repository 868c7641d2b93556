/*
 * Shows the figures and fit of one ship model and carries its purchase from the button to the
 * launch. The shop's list sets the static model first, and initialize() then builds two columns
 * from it. Offer() holds the button, which leads through CheckPurchase() and AskAboutOldShip() to
 * BuyAndKeepOld() or BuyAndSellOld(). Both test again that the player's ship is there, since the
 * answer comes later than the question. If the purchase succeeds, TakeDelivery() makes the new
 * ship and leaves the station in it.
 */
#include "ui/station/shipyard/ShipShopDetailsScreen.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/career/FactionType.h"
#include "rules/common/Game.h"
#include "rules/common/StringSupport.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipPurposeType.h"
#include "rules/ships/ShipValue.h"
#include "rules/station/Shipyard.h"
#include "ui/HandOver.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/ParamString.h"
#include "ui/outfitting/ModuleLooks.h"
#include "ui/station/MarketMenu.h"
#include "ui/station/shipyard/ShipChange.h"
#include "world/ships/ShipsManager.h"

using namespace kit;

namespace {

constexpr double kOverviewPictureSide = 100;
constexpr TextStyle kOverviewCell{.size = 9, .align = engine::HAlign::Center, .capitals = true};

/// A row of captions, given as language keys, over a row of values.
Ref<engine::Control> FigureTable(const std::vector<std::string_view>& keys, const Texts& values) {
    // The captions are looked up here, but the values must arrive as finished text, in the same
    // order as the keys.
    Texts captions;
    for (const std::string_view key : keys) captions.push_back(text(key));
    return Column({CaptionRow(captions, kCaption.sized(9)), ValueRow(values, kOverviewCell)}, 0);
}

/// Empty for a model without one.
std::string UniqueAbility(const ShipType& model) {
    // The tests run in order and the first match wins, so a model with a baseOvercharge of 2 that
    // also has MultiTargetFire shows the overcharge text with "x2" and not the other ability. A
    // baseOvercharge of exactly 1 counts as none.
    if (model.baseOvercharge > 1) return fmt::format("{} x{}", text("UnicShipAbilSuperch"), model.baseOvercharge);
    if (model.MultiTargetFire) return text("UnicShipAbilManyTarg");
    // Compares addresses, so model has to be the shared ShipType object itself; a copy of it would
    // not match.
    if (&model == ShipType::TITAN) return text("UnicShipAbilBiGun");
    if (&model == ShipType::DISCORDIA) return text("UnicShipAbilСarrier");  // The key's "С" is Cyrillic.
    if (model.allowSeismicCharges) return text("UnicShipAbilSeismicCharges");
    return {};
}

// Builds a list of variable length: the ability line and the faction section appear just for
// models that have them, while the hull, speed and fighter figures are there for all.
Nodes Specifications(const ShipType& model) {
    Nodes nodes;
    if (const std::string ability = UniqueAbility(model); !ability.empty()) {
        nodes.push_back(makeRef<ParamString>(text("UnicShipAbilities"), ability, TextColorScreens::Purple, 40));
    }
    // A null fractionReq means that no faction is asked for. The test also guards the Name() call
    // below.
    if (model.fractionReq) {
        nodes.push_back(SectionHeader(text("FactReqH")));
        nodes.push_back(FigureTable({"FactionHeader", "FactionReput"},
                                    {model.fractionReq->Name(), numberText(Shipyard::ReputationNeeded(model))}));
    }
    // A model without a hangar has a null maxFighterHangar and shows 0 fighters.
    const int fighters = model.maxFighterHangar ? model.maxFighterHangar->fullAmmo : 0;
    nodes.push_back(SectionHeader(text("ShipSpecsHeader")));
    nodes.push_back(FigureTable({"ShipHullLabel", "ShipSpecsHullRating", "ShipStatShields"},
                                {numberText(model.hull), numberText(model.hullRating), numberText(model.shields)}));
    nodes.push_back(FigureTable({"ShipSpeedLabel", "ShipMnvrLabel", "ShipFightersLabel"},
                                {numberText(model.speedMax), numberText(model.mnvr), numberText(fighters)}));
    return nodes;
}

/// A titled table of slots: what each is, the largest class it takes and what it comes with.
Ref<engine::Control> SlotTable(std::string_view title, std::string_view firstCaption, const std::vector<Texts>& slots,
                               const std::vector<double>& widths) {
    const Texts captions{text(firstCaption), text("ModuleClassOverviewHeader"), text("ModuleDefaultOverviewHeader")};
    const auto table =
        Column({SectionHeader(text(title)), CaptionRow(captions, kCaption.sized(9), "bg_tab_bg", widths)}, 1);
    for (const Texts& slot : slots) {
        table->append(OnGround(RowGround(TextColorScreens::Blue, 0.15), ValueRow(slot, kOverviewCell, widths)));
    }
    return table;
}

// The default modules are dereferenced without a test, so a ShipType must have all seven set
// before it can be shown here.
Ref<engine::Control> CoreSlots(const ShipType& model) {
    const auto slot = [](const BaseModule* fitted, int largestClass) {
        return Texts{fitted->ModuleSubTypeName(), numberText(largestClass), fitted->ModuleClassName()};
    };
    // Life support and sensors take their largest class from the default module itself, so these
    // two rows always show the fitted class as the limit. The other five read a separate maximum
    // from the model. The widths add up to 100, as 48 + 24 + 28.
    return SlotTable(
        "CoreModulesOverview", "ModuleOverviewHeader",
        {slot(model.defaultPowerPlant, model.maxPowerPlant),
         slot(model.defaultPowerDistributor, model.maxPowerDistributor), slot(model.defaultDSD, model.maxDSD),
         slot(model.defaultLifeSupport, model.defaultLifeSupport->mClass), slot(model.defaultTank, model.maxTank),
         slot(model.defaultThrusters, model.maxThrusters), slot(model.defaultSensors, model.defaultSensors->mClass)},
        {48, 24, 28});
}

// Builds a temporary Modules object from the model to learn what the optional slots hold by
// default. The player's own ship plays no part in it.
Ref<engine::Control> OptionalSlots(const ShipType& model) {
    const auto fit = makeRef<Modules>(&model);
    std::vector<Texts> slots;
    // Slot numbers below CoreCount belong to the core modules, which CoreSlots() lists, so the
    // count starts after them. The same number indexes the restriction, the size limit and the
    // fitted module.
    for (int slot = Slot::CoreCount; slot < fit->SlotCount(); ++slot) {
        // At() gives null for an empty slot; the row is still listed, with the free-slot text in
        // place of a module title.
        const BaseModule* fitted = fit->At(slot) ? fit->At(slot)->Type() : nullptr;
        slots.push_back({fit->ModulesRestriction[slot]->Name(), numberText(fit->ModulesSizeMax[slot]),
                         fitted ? ModuleTitle(*fitted) : text("ModulesFreeSlot")});
    }
    return SlotTable("OptionalModulesOverview", "ModuleTypeOverviewHeader", slots, {34, 24, 42});
}

// The world runs on behind the question, so the flown ship may be gone by the answer.

void TakeDelivery(const ShipType& model) {
    // The new ship has to exist before LeaveInNewShip() runs, because that call sends the spawn
    // event and ends by saving the game.
    ShipsManager::MakePlayerShip(&model);
    LeaveInNewShip();
}

// Parks the old ship under the name of the selected station. Without a live record, or when
// BuyAndPark() returns false, no new ship is made and the player stays in the menu.
void BuyAndKeepOld(const ShipType& model) {
    const Ref<ShipData> flown = ShipsManager::LiveShipRecord();
    if (flown && Shipyard::BuyAndPark(model, flown, SelectedStation::Name)) TakeDelivery(model);
}

// The live-player test must stay on the left of the &&, as it keeps ShipInfo::player from being
// dereferenced when the ship is gone. A false result from the trade-in likewise stops the
// delivery.
void BuyAndSellOld(const ShipType& model) {
    if (ShipsManager::LivePlayer() && Shipyard::BuyWithTradeIn(model, *ShipInfo::player)) TakeDelivery(model);
}

}  // namespace

// model must point to a ship before this screen opens, because the columns dereference it. Column
// 0 takes the offer and the figures, column 1 the two slot tables.
void ShipShopDetailsScreen::initialize() {
    setTitle(text("ShipOverview"));
    setBackButton("MenuReturn", goTo(MarketMenu::SCREEN_SHIP_SHOP_ID));

    const auto columns = append(ColumnsLayout::ForScreen());
    columns->addChildToColumn(Column(Offer()), 0);
    columns->addChildToColumn(Column(Specifications(*model)), 0);
    columns->addChildToColumn(CoreSlots(*model), 1);
    columns->addChildToColumn(OptionalSlots(*model), 1);
}

// The balance is read from the save while the nodes are built, so it is the amount at the time the
// screen was opened.
Nodes ShipShopDetailsScreen::Offer() {
    return {
        SectionHeader(model->Name()),
        Padded(4, Centered(ShipIcon(*model, kOverviewPictureSide))),
        FigureTable({"MarketSellBuyPrice", "ShipStatPurpose"}, {Price(model->baseCost), model->shipPurpose->Name()}),
        InCapitals(MainButton("ShipPurchase", [this] { CheckPurchase(); })),
        makeRef<ParamString>(text("AveCredits"), Price(Game::save->_cargo->balance), TextColorScreens::Blue, 40),
    };
}

// Runs on the press of the purchase button and changes nothing itself. Each refusal names its own
// header and message, and Allowed alone leads on to the question about the old ship.
void ShipShopDetailsScreen::CheckPurchase() {
    // Without a live ship the press does nothing, and ShipInfo::player is not dereferenced below.
    if (!ShipsManager::LivePlayer()) return;
    switch (Shipyard::CheckPurchase(*model, *ShipInfo::player)) {
        case Shipyard::Verdict::TooMuchCargo: return refuse("DropCargoToBuyShipHeader", "DropCargoToBuyShip");
        case Shipyard::Verdict::TooPoor: return refuse("NoMoneyBuyShipHeader", "NoMoneyBuyShip");
        case Shipyard::Verdict::TooLittleReputation: return refuse("RepErrorH", "RepError");
        case Shipyard::Verdict::Allowed: return AskAboutOldShip(CalcCurrShipCost(ShipInfo::player));
    }
}

// tradeInValue serves the text of the question alone. The sale is worked out from ShipInfo::player
// when the player answers, so changing this number would not change what is paid.
void ShipShopDetailsScreen::AskAboutOldShip(int tradeInValue) {
    using StringSupport::PriceAddDots;
    // Decides both the wording and the number of choices: three when the old ship may be kept, two
    // when selling it is the one way to buy.
    const bool canKeep = Shipyard::CanKeepOldShip(*model);
    const std::string terms = text(canKeep ? "BuyNewShipQuestion" : "BuyNewShipSellOldQuestion") +
                              PriceAddDots(tradeInValue, "CR \n") + text("NewShipCostText") +
                              PriceAddDots(model->baseCost, "CR \n") + text("NewShipCostSellOldText") +
                              PriceAddDots(Shipyard::PriceAfterTradeIn(*model, *ShipInfo::player), "CR");

    std::vector<Choice> choices;
    // The lambdas capture nothing because model is static; they read it when the choice is
    // pressed, not when the question is put together.
    if (canKeep) choices.push_back({"BuyNewShipStorageOld", [] { BuyAndKeepOld(*model); }});
    choices.push_back({"BuyNewShipSellOld", [] { BuyAndSellOld(*model); }});
    choices.push_back({"BuyNewShipCancel", [] { Play(EffectsSound::button); }});
    Play(EffectsSound::error);
    choose(text("BuyShipHeader"), terms, std::move(choices));
}
