/*
 * Goes through a docked player's screens, from payments, market, shipyard and garage to the cargo,
 * fleet and info menus, and checks the save after each deal. selectStation opens the port; after
 * that the tests tap through the menus as a player would. Many of them change prices, cargo or the
 * ship while a screen or question is open, because a deal must follow what was shown when it was
 * tapped. Sums are checked against the balance before the deal, so the starting balance matters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/widgets/PanelScreen.h"
#include "playtest/GameTest.h"
#include "rules/career/MarketGenerator.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/StringSupport.h"
#include "rules/common/lang.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/Save.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipMercMode.h"
#include "ui/HandOver.h"
#include "ui/menus/GameMenu.h"
#include "ui/station/MarketMenu.h"
#include "ui/station/trade/MarketScreen.h"
#include "world/particles/CargoBox.h"
#include "world/ships/FleetManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

class StationScreensTest : public GameTest {
protected:
    // Selects the first station in the list by its index and allows half a second for the port to
    // open.
    void selectStation() {
        game.set("near", "station");
        bus.emit(Events::STATION_SELECTED, 0);
        game.wait(0.5);
    }
};

TEST_F(StationScreensTest, PaymentsComeFirstAndTheMarketTradesWhatItsRowsShow) {
    // The fine and the bounty are equal, so paying one and claiming the other brings the balance
    // back to 20,000.
    game.run("set fine 500\nset bounty 500");
    selectStation();
    game.run("tap OkButton\ntap FinePayBTN\ntap GetBountyClaimBTN\nexpect balance == 20000\ntap MenuClose");

    selectStation();
    game.tap("BUTTON_SCREEN_PORT_MARKET");
    // A copy, not a reference, because the market data is about to be replaced and the old goods
    // and price are needed for the checks.
    const MarketSource cheap = MarketGenerator::marketData.front();
    Game::save->_extra.marketCounter += 4000;
    Game::UpdateMarkets();
    ASSERT_NE(MarketGenerator::marketData.front().goods, cheap.goods);
    // The markets have moved on under the open screen, yet its row still offers the old goods. The
    // purchase must use the price on that row, not the new one.
    game.tap(cheap.goods->_typeName);
    EXPECT_EQ(MarketScreen::selectedGoods.goods, cheap.goods);
    game.run("see 24%\ntap plus\ntap apply\ntap GoodsSellMode\nsee -24%");
    EXPECT_EQ(Game::save->_cargo->balance, 20'000u - cheap.price);
    // One unit is in the hold, so the second plus has nothing to add. Selling that unit at the
    // price it cost returns the balance to exactly 20,000.
    game.run("tap plus\ntap plus\ntap apply\nexpect balance == 20000\ntap MenuReturn");

    const auto& market = MarketGenerator::marketData;
    const GoodsType* dear = std::ranges::find(market, -3, &MarketSource::demand)->goods;
    game.set("cargo." + dear->_typeName, "1");
    game.tap(dear->_typeName);
    game.run("tap GoodsSellMode\nsee 24%\ntap plus");
    // At 7999 the counter needs only the sale to move the markets on. The station name changes as
    // well, and the open screen must still show 24% for the goods it was opened with.
    Game::save->_extra.marketCounter = 7999;
    SelectedStation::Name = "Another station";
    const GoodsType* firstBefore = market.front().goods;
    game.run("tap apply\nsee 24%");
    EXPECT_NE(market.front().goods, firstBefore) << "the sale rotates the markets";
    game.run("tap MenuReturn\ntap MenuReturn\nexpect screen == flight");
}

TEST_F(StationScreensTest, AKeptShipComesBackWithItsFitAndItsWear) {
    game.run("set balance 200000\nset ship.hull 7");
    const auto fit = ShipInfo::player->modules->ModulesBlocks;
    selectStation();
    // The old ship goes into storage and brings in no money, so the full price of 115,000 is
    // charged: 200,000 less 115,000 leaves 85,000.
    game.run(R"(
        tap BUTTON_SCREEN_PORT_SHIPYARD
        tap BUTTON_SHIPSHOP
        tap Vertex
        tap ShipPurchase
        tap BuyNewShipStorageOld
        expect screen == flight
        expect ship.model == Vertex
        expect balance == 85000
        wait 3
    )");
    selectStation();
    game.run(R"(
        tap BUTTON_SCREEN_PORT_SHIPYARD
        tap BUTTON_GARAGE_SCREEN
        tap Ion
        tap GarageActionUse
        expect screen == flight
        wait 3
        expect ship.hull == 7
    )");
    EXPECT_EQ(ShipInfo::player->modules->ModulesBlocks, fit);
    // Loads the slot again to show that the swap reached the saved game. The Ion is the current
    // ship once more, so the Vertex alone is left in storage, at this station.
    const Ref<Save> saved = Save::LoadGame(Game::save->_slot);
    EXPECT_EQ(saved->_shipCurrent->Type, "Ion");
    ASSERT_EQ(saved->_ships.size(), 1u);
    EXPECT_EQ(saved->_ships[0]->Type, "Vertex");
    EXPECT_EQ(saved->_ships[0]->Station, SelectedStation::Name);
}

TEST_F(StationScreensTest, BackFromAShipFindsTheShopWhereItWasLeft) {
    // The cast to a reference throws if the active screen is not a PanelScreen, so a wrong screen
    // cannot pass as an offset of 0.
    const auto scrolled = [] {
        return dynamic_cast<engine::PanelScreen&>(*MarketMenu::_instance->navigator().activeScreen())
            .scroller()
            .scrollOffset();
    };
    selectStation();
    game.run("tap BUTTON_SCREEN_PORT_SHIPYARD\ntap BUTTON_SHIPSHOP\ndrag 350 300 350 100\nwait 1");
    const double left = scrolled();
    // Without this check a list that never scrolled would pass the comparison below with 0 on both
    // sides.
    ASSERT_GT(left, 100);
    game.run("tap 180 200\nexpect screen == SCREEN_SHIP_SHOP_OVERVIEW_ID\ntap MenuReturn\nwait 0.5");
    EXPECT_EQ(scrolled(), left);
}

TEST_F(StationScreensTest, ATradeInChargesThePriceThatTheQuestionShowed) {
    // Fitted beyond its model's default, the flown ship is worth more than its model's share.
    game.run("set balance 200000\nset slot.14 PlanetaryVehicle:2E");
    selectStation();
    game.run("tap BUTTON_SCREEN_PORT_SHIPYARD\ntap BUTTON_SHIPSHOP\ntap Vertex\ntap ShipPurchase");
    std::string terms;
    // The wording is copied while the question is on screen, because the next tap closes it.
    for (const Sighting& seen : game.sightings()) {
        if (seen.label.find(text("NewShipCostSellOldText")) != std::string::npos) terms = seen.label;
    }
    // The balance is unsigned, so both sides are widened to a signed type. If the trade-in paid
    // the player, the difference would then be negative and not a huge number.
    const std::int64_t before = Game::save->_cargo->balance;
    game.run("tap BuyNewShipSellOld\nexpect screen == flight\nexpect ship.model == Vertex");
    const std::int64_t paid = before - std::int64_t{Game::save->_cargo->balance};
    EXPECT_GT(paid, 0);
    EXPECT_THAT(terms, testing::HasSubstr(StringSupport::PriceAddDots(paid, "CR")));
}

TEST_F(StationScreensTest, ADropTakesTheGoodsThatWereTappedAndCreatesNothing) {
    game.run("set cargo.Drone 1\nset cargo.Fish 3\nset cargo.Tea 2\nset action BUTTON_SCREEN_CARGO");
    const auto boxes = CargoBox::Boxes.size();
    // The drone is gone before the question is answered. Yes must neither drop the Fish instead
    // nor create a box for goods that no longer exist.
    game.run("tap Drone\nset cargo.Drone 0\ntap YesAnswer\nexpect cargo.Fish == 3");
    EXPECT_EQ(CargoBox::Boxes.size(), boxes);
    game.run("tap Fish\ntap YesAnswer\ntap MenuDropAllCargo\ntap YesAnswer");
    EXPECT_EQ(Game::save->_cargo->cargoTotal(), 0);
    // Fish and Tea make one box each, whatever the number of units in them.
    EXPECT_EQ(CargoBox::Boxes.size(), boxes + 2);

    // The autopilot flies in a trader's role, and a lost trader may leave an escape pod.
    ShipsManager::player_ship->behaivor = NPCType::Trader;
    // The hold is already empty, so none of these calls may add a box. A single call could miss an
    // outcome that depends on chance, hence forty of them.
    for (int attempt = 0; attempt < 40; ++attempt) ShipsManager::player_ship->DropAllCargo();
    EXPECT_EQ(CargoBox::Boxes.size(), boxes + 2);

    game.run("tap MaterialScreenHeader\ntap MenuClose\nset action BUTTON_SCREEN_CARGO\nsee \"0 / 50\"");
}

TEST_F(StationScreensTest, WingmenAreOrderedAndDismissedAndTheScreensOutliveTheShip) {
    game.run("set ship.x 200000\nset wingman 1\nwait 1\nset action BUTTON_SCREEN_FLEET_SHIP");
    // The Refs are taken before the dismissal, which empties the fleet list, so the ship can still
    // be checked after it.
    const Ref<Fleet> wingman = FleetManager::fleet.at(0);
    const Ref<Ship> ship = wingman->shipLink;
    game.tap(wingman->Name);
    // The ship was moved far out at the start, so the repair request has to raise the question
    // about distance, which is cancelled here.
    game.run("tap FleetRepair\nsee FleetRepairFarQ\ntap FleetCancel\ntap fleetMode\ntap FleetAttackModeDef");
    EXPECT_EQ(Game::save->_extra.fleetMode, ShipMercMode::Defence->id);
    game.tap(wingman->Name);
    game.run("tap FleetKickOut\ntap FleetKickYes\ntap MenuClose");
    EXPECT_TRUE(FleetManager::fleet.empty());
    EXPECT_EQ(ship->behaivor, NPCType::Trader);

    game.run("set action BUTTON_SCREEN_SPECS\ntap SelfDestroyBTN\ntap YesAnswer\nwait 1");
    EXPECT_EQ(ShipsManager::LivePlayer(), nullptr);
    // The info screen is opened directly, with no player ship left, and must still show the time
    // in the game.
    GameMenu::_instance->Open(GameMenu::SCREEN_INFO_ID);
    game.run("see TimeInGame");
}

}  // namespace
