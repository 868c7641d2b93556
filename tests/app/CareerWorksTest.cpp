// The rest of a career, played through the game by input: the screens one by one, the engineers, the sale of
// exploration data, a landing with the rover and the player's own station. Money, ships, materials and standing are
// arranged where they are not what is tried.
//
// With VORTHANE_TOUR_SHOTS naming a folder, every screen the tour opens is also written there as a picture.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "playtest/GameTest.h"
#include "playtest/Pilot.h"
#include "rules/career/MarketGenerator.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Game.h"
#include "rules/common/globalSettings.h"
#include "rules/common/lang.h"
#include "rules/exploration/DataSale.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/RealStar.h"
#include "rules/galaxy/StationDBItem.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/Engineer.h"
#include "rules/modules/Module.h"
#include "rules/modules/ModuleRows.h"
#include "rules/modules/ModuleSubType.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ownstation/TradeRoutes.h"
#include "rules/save/CargoData.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/ShipInfo.h"
#include "support/ChineseTypesetting.h"
#include "ui/maps/system/PlanetSystemMap.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"
#include "world/ships/Ship.h"
#include "world/surface/Landing.h"
#include "world/surface/PlanetCarsManager.h"
#include "world/surface/UniversePlanet.h"

namespace {

using namespace ButtonNames;

/// Keys that read like wording of their own, such as "Cargo", could show rightly as their text's neighbour; a key
/// with a hump or an underscore in it never should.
bool LooksLikeAKey(const std::string& key) {
    for (size_t at = 1; at < key.size(); ++at) {
        const auto before = static_cast<unsigned char>(key[at - 1]), here = static_cast<unsigned char>(key[at]);
        if (here == '_' || std::isdigit(here) || (std::islower(before) && std::isupper(here))) return true;
    }
    return false;
}

/// The language keys by how they would show if a screen printed one in place of its text: as written, and in
/// capitals for the headers that upper-case what they are given.
const std::map<std::string, std::string, std::less<>>& KeysAsShown() {
    static const auto shown = [] {
        std::map<std::string, std::string, std::less<>> keys;
        for (const auto& [key, wording] : lang::dic) {
            if (key == wording || !LooksLikeAKey(key)) continue;
            keys.emplace(key, key);
            if (toUpperCase(key) != toUpperCase(wording)) keys.emplace(toUpperCase(key), key);
        }
        return keys;
    }();
    return shown;
}

/// The key that a shown text is, or that a word of it is, if any.
const std::string* RawKeyIn(std::string_view shown) {
    const auto keyOf = [](std::string_view word) -> const std::string* {
        const auto key = KeysAsShown().find(word);
        return key == KeysAsShown().end() ? nullptr : &key->second;
    };
    if (const std::string* key = keyOf(trimmed(shown))) return key;
    constexpr std::string_view kBetweenWords = " \n\t:;,.!?()[]{}\"'";
    for (size_t start = 0; start < shown.size();) {
        const size_t end = std::min(shown.find_first_of(kBetweenWords, start), shown.size());
        if (const std::string* key = keyOf(shown.substr(start, end - start))) return key;
        start = end + 1;
    }
    return nullptr;
}

/// Fails on a text that shows a language key instead of its wording, or in Chinese on a blank that a screen's join
/// set where Chinese sets none, and keeps a picture of the screen if asked to. Brackets around names are the
/// screens' own style.
void Look(Playtest& game, std::string_view where) {
    const bool chinese = Game::save_settings->_settings.lang == "cn";
    for (const Sighting& seen : game.sightings()) {
        if (seen.isName) continue;
        const std::string* key = RawKeyIn(seen.label);
        EXPECT_EQ(key, nullptr) << where << " shows the key " << *key << " in \"" << seen.label << '"';
        if (chinese) {
            EXPECT_EQ(ChineseTypesettingFault(seen.label, Typesetting::Blanks), "")
                << where << ": \"" << seen.label << '"';
        }
    }
    if (const char* folder = std::getenv("VORTHANE_TOUR_SHOTS")) {
        std::filesystem::create_directories(folder);
        game.shot((std::filesystem::path(folder) / (std::string(where) + ".png")).string());
    }
}

/// Taps the button and checks that the screen of that id is the one on show, and looks at it.
void Opens(Playtest& game, Pilot& pilot, std::string_view button, std::string_view screen) {
    pilot.press(button);
    const std::string shown = game.valueAt("screen").get<std::string>();
    if (shown != screen) {
        for (const Sighting& seen : game.sightings())
            std::cerr << (seen.isName ? "  name " : "  text ") << seen.label << '\n';
    }
    ASSERT_EQ(shown, screen) << "after a tap on " << button;
    Look(game, screen);
}

class Works : public GameTest {
protected:
    explicit Works(const PlaytestOptions& options = {}) : GameTest(options) {}

    void opens(std::string_view button, std::string_view screen) { Opens(game, pilot, button, screen); }
    void FlightTour();
    void StationTour();

    Pilot pilot{game};
};

/// The same tours in Chinese, whose lines the screens join from texts and figures.
class WorksInChinese : public Works {
protected:
    WorksInChinese() : Works({.lang = "cn"}) {}
};

void TitleTour(Playtest& game) {
    Pilot pilot{game};
    const auto opens = [&](std::string_view button, std::string_view screen) { Opens(game, pilot, button, screen); };
    Look(game, "MAIN_SCREEN_ID");
    opens("MenuSettingsBTN", "SETTINGS_SCREEN_ID");
    opens("GamePadSetUp", "SCREEN_GAMEPAD_ID");
    opens("MenuReturn", "SETTINGS_SCREEN_ID");
    opens("MenuReturn", "MAIN_SCREEN_ID");
    opens("MenuCreditsBTN", "CREDITS_SCREEN_ID");
    opens("MenuReturn", "MAIN_SCREEN_ID");
    opens("MenuModsBTN", "MODS_SCREEN_ID");
    opens("MenuReturn", "MAIN_SCREEN_ID");
    opens("MenuPlayBTN", "LOAD_SLOTS_SCREEN_ID");
    pilot.press("MenuNewBTN");
    game.tap("YesAnswer");
    ASSERT_TRUE(game.waitUntil([&] { return game.valueAt("screen") == "LOADING_SCREEN_ID"; }, 1));
    Look(game, "LOADING_SCREEN_ID");
    EXPECT_TRUE(game.waitUntil([&] { return game.valueAt("screen") == "flight"; }, 5));
}

TEST(CareerScreens, TheTitleOpensEachOfItsScreens) {
    Playtest game;
    TitleTour(game);
}

TEST(CareerScreens, TheTitleOpensEachOfItsScreensInChinese) {
    Playtest game({.lang = "cn"});
    TitleTour(game);
}

// As the game itself starts: every atlas page is drawn and handed to the card while the title stands.

TEST(CareerScreens, TheGameEndsWhileTheTitleStillDrawsItsPictures) {
    const Playtest game({.atlasPagesAtStart = true});
}

TEST(CareerScreens, ANewGameBegunAsSoonAsTheTitleShowsPlays) {
    Playtest game({.atlasPagesAtStart = true});
    game.newGame(true);
    EXPECT_EQ(game.valueAt("screen"), "flight");
    game.monkey(3);
}

void Works::FlightTour() {
    for (const auto& [item, screen] : {std::pair{BUTTON_ACTION_HELP, "SCREEN_HELP_HEADERS_ID"},
                                       {BUTTON_ACTION_SETTINGS, "SCREEN_SETTINGS_COMBO_ID"},
                                       {BUTTON_ACTION_ACHIVES, "SCREEN_ACHIVES_ID"},
                                       {BUTTON_ACTION_QUICKSAVE, "SCREEN_MANUAL_SAVES_ID"}}) {
        pilot.backToFlight();
        pilot.press(BUTTON_ACTION_BOTTOM_MENU);
        opens(item, screen);
        if (item == BUTTON_ACTION_SETTINGS) opens("GamePadSetUp", "SCREEN_GAMEPAD_ID");
    }
    // The boards and the achievements open as windows over the ratings.
    for (const ActionName board :
         {BUTTON_LEADER_BOARD_SYSTEMS, BUTTON_LEADER_BOARD_PLANETS, BUTTON_LEADER_BOARD_BATTLES, BUTTON_ACHIVs}) {
        pilot.backToFlight();
        pilot.press(BUTTON_ACTION_BOTTOM_MENU);
        pilot.press(BUTTON_ACTION_ACHIVES);
        pilot.press(board);
        EXPECT_TRUE(game.sees("MenuClose")) << board;
        Look(game, board);
        pilot.press("MenuClose");
    }

    for (const auto& [item, screen] : {std::pair{BUTTON_SCREEN_MODULES, "SCREEN_MODULES_ID"},
                                       {BUTTON_SCREEN_SYSTEM_OBJECTS, "SCREEN_OBJECTs_ID"},
                                       {BUTTON_SCREEN_CARGO, "SCREEN_CARGO_ID"},
                                       {BUTTON_SCREEN_MISSIONS_SHIP, "SCREEN_SHIP_MISSIONS_ID"},
                                       {BUTTON_SCREEN_FLEET_SHIP, "SCREEN_FLEET_ID"},
                                       {BUTTON_SCREEN_SPECS, "SCREEN_INFO_ID"}}) {
        pilot.openShipMenu();
        opens(item, screen);
    }

    // The list of objects steps back to the ship computer, the only way to the catalogues of star and planet types.
    pilot.openShipMenu();
    opens(BUTTON_SCREEN_SYSTEM_OBJECTS, "SCREEN_OBJECTs_ID");
    opens("MenuReturn", "SCREEN_MAIN_ID");
    pilot.press("MenuDiscoveries");
    ASSERT_EQ(game.valueAt("screen"), "SCREEN_DISCOVERIES_ID");
    Look(game, "catalogues");
    opens("MenuStars", "SCREEN_STARS_ID");
    EXPECT_TRUE(game.sees("M-RedDwarf"));
    pilot.press("MenuReturn");
    opens("MenuPlanets", "SCREEN_PLANETS_ID");
    EXPECT_TRUE(game.sees("Asteroids"));
    pilot.press("MenuReturn");
    pilot.press("MenuReturn");
    opens("MenuClose", "flight");

    pilot.openShipMenu();
    opens(BUTTON_SCREEN_SPECS, "SCREEN_INFO_ID");
    opens("DiscoveredPlanetsStars", "SCREEN_DISCOVERIES_PLANETS_ID");
    opens("MenuReturn", "SCREEN_INFO_ID");
    opens("Arena_LevelsBTN", "SCREEN_RATING_BATTLES_ID");

    game.set("module", "RepairModule:1D");
    pilot.backToFlight();
    pilot.press(BUTTON_ACTION_SHOW_EXTERNAL);
    opens(BUTTON_SCREEN_REPAIR_SHIP, "SCREEN_REPAIR_MODULE_ID");

    pilot.usePlanetMenu("Venus", BUTTON_SCREEN_PLANET_INFO);
    ASSERT_EQ(game.valueAt("screen"), "SCREEN_PLANET_INFO_ID");
    Look(game, "SCREEN_PLANET_INFO_ID");

    pilot.backToFlight();
    opens(BUTTON_SCREEN_GALAXY_MAP, "galaxyMap");
    opens(BUTTON_SCREEN_GALAXY_MAP_FILTERS, "FILTER_SCREEN_ID");
    pilot.backToFlight();
    opens(BUTTON_SCREEN_GALAXY_MAP, "galaxyMap");
    opens(BUTTON_SCREEN_MAP_BOOKMARKS, "BOOKMARKS_SCREEN_ID");
    pilot.backToFlight();
    pilot.openShipMenu();
    pilot.press(BUTTON_SCREEN_SYSTEM_OBJECTS_MAP);
    EXPECT_TRUE(PlanetSystemMap::_instance->visible);
    Look(game, "systemMap");
}

void Works::StationTour() {
    game.set("balance", "5000000");
    constexpr std::string_view kStation = "Thunder Station";
    pilot.dockAt(kStation);
    Look(game, "SCREEN_STATION_ID");
    for (const auto& [item, screen] : {std::pair{BUTTON_SCREEN_PORT_MARKET, "SCREEN_MARKET_SHOP_ID"},
                                       {BUTTON_SCREEN_PORT_MISSIONS, "SCREEN_MISSIONS_ID"},
                                       {BUTTON_SCREEN_PORT_SERVICE, "SCREEN_REPAIR_ID"},
                                       {BUTTON_SCREEN_PORT_DISCOVERIES, "SCREEN_DISCOVERIES_ID"},
                                       {BUTTON_SCREEN_PORT_BAR, "SCREEN_BAR_ID"},
                                       {BUTTON_SCREEN_PORT_SHIPYARD, "SCREEN_SHIP_MODULES_GARAGE_ID"}}) {
        pilot.dockAt(kStation);
        opens(item, screen);
    }
    opens(BUTTON_SHIPSHOP, "SCREEN_SHIP_SHOP_ID");
    opens("Delver", "SCREEN_SHIP_SHOP_OVERVIEW_ID");
    opens("MenuReturn", "SCREEN_SHIP_SHOP_ID");
    opens("MenuClose", "SCREEN_SHIP_MODULES_GARAGE_ID");
    opens(BUTTON_MODULESSHOP, "SCREEN_MODULES_SHOP_ID");
    opens("module0", "SCREEN_MODULES_SHOP_AVAILABLE_ID");
    opens("FromStorageModules", "SCREEN_MODULES_STORAGE_AVAILABLE_ID");
    opens("MenuReturn", "SCREEN_MODULES_SHOP_AVAILABLE_ID");
    opens("HullReinforced", "SCREEN_MODULES_SHOP_BUY_ID");
    opens("MenuReturn", "SCREEN_MODULES_SHOP_AVAILABLE_ID");
    opens("MenuReturn", "SCREEN_MODULES_SHOP_ID");
    opens("module8", "SCREEN_MODULES_SHOP_AVAILABLE_ID");
    opens("ModuleParamBTN", "SCREEN_MODULES_MODULE_INFO_ID");
    opens("MenuReturn", "SCREEN_MODULES_SHOP_AVAILABLE_ID");
    opens("MenuReturn", "SCREEN_MODULES_SHOP_ID");
    opens("MenuClose", "SCREEN_SHIP_MODULES_GARAGE_ID");
    opens(BUTTON_GARAGE_SCREEN, "SCREEN_GARAGE_ID");
    opens("MenuReturn", "SCREEN_SHIP_MODULES_GARAGE_ID");
    opens(BUTTON_RESCUE_SCREEN, "SCREEN_RESCUE_SERVICE_ID");

    pilot.visit(kStation, BUTTON_SCREEN_PORT_MARKET);
    const auto goods =
        std::ranges::find_if(GoodsType::enum_, [&](const GoodsType* each) { return game.sees(each->_typeName); });
    ASSERT_NE(goods, GoodsType::enum_.end());
    opens((*goods)->_typeName, "SCREEN_BUY_SELL_ID");

    pilot.backToFlight();
    game.set("fine", "500");
    pilot.hail(kStation);
    ASSERT_EQ(game.valueAt("screen"), "SCREEN_PAYMENTS_ID");
    Look(game, "SCREEN_PAYMENTS_ID");
}

TEST_F(Works, FlightOpensEachOfItsScreens) {
    FlightTour();
}

TEST_F(WorksInChinese, FlightOpensEachOfItsScreens) {
    FlightTour();
}

TEST_F(Works, AStationOpensEachOfItsScreens) {
    StationTour();
}

TEST_F(WorksInChinese, AStationOpensEachOfItsScreens) {
    StationTour();
}

/// The power plant's output as the modules screen shows it, after the power in use.
std::string PowerShown(Playtest& game, Pilot& pilot) {
    const std::string of = " " + text("ModulePowerUsingOf") + " ";
    pilot.useShipMenu(BUTTON_SCREEN_MODULES);
    for (const Sighting& seen : game.sightings()) {
        const size_t at = seen.label.find(of);
        if (!seen.isName && at != std::string::npos && contains(seen.label, " MW")) return seen.label.substr(at);
    }
    ADD_FAILURE() << "the modules screen shows no power figure";
    return {};
}

TEST_F(Works, AnEngineerUpgradesThePowerPlant) {
    game.set("ship", "Delver");
    game.set("materials", "1");
    const std::string before = PowerShown(game, pilot);
    const Module& plant =
        *std::ranges::find(Pilot::ship().info->modules->ModulesBlocks, ModuleSubType::PowerPlant,
                           [](const Ref<Module>& each) { return each ? each->Type()->category : nullptr; })
             ->get();

    // The galaxy map tells where the engineer works.
    const Engineer& engineer = *Engineer::EdmondAnger;
    const RealStar* star = DBs::GetSystem(engineer.SystemName);
    ASSERT_NE(star, nullptr);
    pilot.backToFlight();
    pilot.press(BUTTON_SCREEN_GALAXY_MAP);
    pilot.centerMapOn({star->x_pixel, star->y_pixel});
    EXPECT_TRUE(game.sees(engineer.Character->Name()));
    Look(game, "galaxyMapEngineer");

    pilot.visit(engineer.StationName, BUTTON_SCREEN_PORT_SHIPYARD);
    opens(BUTTON_ENGINEER_SCREEN, "SCREEN_ENGINEER_ID");
    pilot.press("PowerPlantGen");
    pilot.press("ModOverrideYes");
    EXPECT_EQ(plant.upgradeType(), 1U);
    EXPECT_EQ(plant.level(), 1U);
    EXPECT_EQ(Game::save->_extra.materials.at(CraftMaterial::HeatExchanger->_id), 0);
    Look(game, "SCREEN_ENGINEER_ID");

    // The next level wants the same materials again, and there are none left.
    pilot.press("PowerPlantGen");
    EXPECT_TRUE(game.sees("ModNoRes"));
    pilot.press("OkButton");
    EXPECT_EQ(plant.level(), 1U);

    const std::string after = PowerShown(game, pilot);
    EXPECT_NE(after, before);
}

std::uint32_t UnsoldValue() {
    const auto& values = Game::save->_scan.FreshDataValue;
    return std::accumulate(values.begin(), values.end(), 0U);
}

TEST_F(Works, SellsTheDataOfAFarSystem) {
    // Far from Sol nothing is known yet. The journey there is arranged; what the pilot finds is not.
    game.set("arrive", "Zanesh");
    ASSERT_TRUE(pilot.waitFor([] { return UnsoldValue() > 0; }, 10)) << "the star was not discovered";
    const std::uint32_t found = UnsoldValue();
    const auto& bodies = Universe::getInstance()->planetManager->systemObjects;
    const auto planet = std::ranges::find_if(bodies, [](const auto& body) { return body->type->IsPlanet(); });
    ASSERT_NE(planet, bodies.end());
    pilot.scan((*planet)->fullName);
    EXPECT_GT(UnsoldValue(), found) << "the scan paid nothing";

    const DataSale quote = DataSale::Quote();
    ASSERT_GT(quote.profit, 0U);
    const std::int64_t before = Game::save->_cargo->balance;
    const double progress = Game::save->_progress.discoveryProgress;
    pilot.visit("Chawla Bastion", BUTTON_SCREEN_PORT_DISCOVERIES);
    ASSERT_EQ(game.valueAt("screen"), "SCREEN_DISCOVERIES_ID");
    Look(game, "SCREEN_DISCOVERIES_ID");
    pilot.press("SellDiscoveriesBTN");
    Look(game, "DiscoveriesSaleResult");
    pilot.press("MissionAcceptReward");
    EXPECT_EQ(Game::save->_cargo->balance, before + quote.profit);
    EXPECT_EQ(Game::save->_progress.discoveryProgress, progress + quote.profit);
    EXPECT_EQ(UnsoldValue(), 0U);

    // What is left, the system's fresh and worthless entry, is not sold.
    const std::uint32_t after = Game::save->_cargo->balance;
    const size_t entries = Game::save->_scan.FreshData.size();
    pilot.visit("Chawla Bastion", BUTTON_SCREEN_PORT_DISCOVERIES);
    pilot.press("SellDiscoveriesBTN");
    EXPECT_FALSE(game.sees("MissionAcceptReward"));
    EXPECT_EQ(Game::save->_cargo->balance, after);
    EXPECT_EQ(Game::save->_scan.FreshData.size(), entries);
    Look(game, "SCREEN_DISCOVERIES_ID again");
}

int MaterialsHeld() {
    const auto& held = Game::save->_extra.materials;
    return std::accumulate(held.begin(), held.end(), 0);
}

TEST_F(Works, LandsTheRoverAndBringsBackWhatItDrilled) {
    game.set("ship", "Delver");
    game.set("balance", "1000000");
    pilot.buyModule("Thunder Station", *VehicleHangar::VehicleHangarTwo);
    pilot.land("Venus");
    Look(game, "surface");
    pilot.drill();
    pilot.drill();
    const double hull = UniversePlanet::getInstance()->CAR_MANAGER->hull;
    pilot.takeOff();
    EXPECT_EQ(MaterialsHeld(), 2);
    EXPECT_NEAR(VehicleModule()->integrityPercent(), hull / PlanetCarsManager::hull_max, 1e-9);

    // The yield is in the hold's list of materials.
    pilot.useShipMenu(BUTTON_SCREEN_CARGO);
    pilot.press("MaterialScreenHeader");
    Look(game, "SCREEN_CARGO_ID materials");
    for (const CraftMaterial* material : CraftMaterial::enum_) {
        const int held = Game::save->_extra.materials.at(material->_id);
        if (held > 0) {
            EXPECT_TRUE(game.sees(fmt::format("{} / {}", held, globalSettings::materialCountMax)));
        }
    }
}

/// Legal goods that some station within the traders' first reach buys, or null.
const GoodsType* GoodsWithABuyer() {
    constexpr double kFirstReach = 10;
    LocateOwnStation();
    const OwnStationData& own = OwnStation();
    const auto buyers = DBs::GetNearestStations(own._systemName, own._secX, own._secY, kFirstReach);
    for (const GoodsType* goods : GoodsType::enum_) {
        if (std::ranges::find(GoodsType::enumNonLegal, goods) != GoodsType::enumNonLegal.end()) continue;
        for (const StationDBItem* buyer : buyers) {
            if (buyer->GoodsBuyingHigh == goods->_market || buyer->GoodsBuyingNeutral == goods->_market) return goods;
        }
    }
    return nullptr;
}

TEST_F(Works, TheOwnStationIsRepairedThenSellsWhatItStores) {
    constexpr int kStocked = 60;
    OwnStationData& own = OwnStation();
    const GoodsType* goods = GoodsWithABuyer();
    ASSERT_NE(goods, nullptr) << "no station buys anything near " << own._systemName;
    // What is arranged: a freighter, the money for the upgrade, the minerals for the repair and the goods to sell, and
    // the story's leave for the traders.
    game.set("ship", "Delver");
    game.set("balance", "1000000");
    game.set("questDone", "100040");
    pilot.travelTo(own._systemName);
    // Earlier trips brought most of the minerals: what the repair still needs fits the hold beside the goods, with one
    // unit of Uraninite to spare.
    for (std::uint32_t* needed : {&own._repair_Bouxite, &own._repair_Coltan, &own._repair_Uraninite,
                                  &own._repair_Bromellite, &own._repair_Lepidolite}) {
        *needed = 2;
    }
    for (const GoodsType* mineral :
         {GoodsType::Bouxite, GoodsType::Coltan, GoodsType::Uraninite, GoodsType::Bromellite, GoodsType::Lepidolite}) {
        game.set("cargo." + mineral->_typeName, mineral == GoodsType::Uraninite ? "3" : "2");
    }
    game.set("cargo." + goods->_typeName, std::to_string(kStocked));
    pilot.visit(own._stationName, BUTTON_SCREEN_OWNSTATION);
    ASSERT_EQ(game.valueAt("screen"), "SCREEN_OWNSTATION_ID");
    Look(game, "SCREEN_OWNSTATION_ID");
    EXPECT_TRUE(own.MsgStateGet(OwnStationData::msg_NeedToFixNewStation)) << "the assistant asked for no repair";
    pilot.press("OwnStationRepairBtn");
    EXPECT_TRUE(own.isRepaired());
    EXPECT_TRUE(own.MsgStateGet(OwnStationData::msg_FixedFirstTime)) << "the assistant did not tell of the repair";
    EXPECT_EQ(Game::save->_cargo->GetCargoTypeCount(GoodsType::Uraninite), 1);

    // The station's other windows open once it is whole.
    for (const auto& [button, cancel] :
         {std::pair{"OwnStationTypeH7", "OwnStationTypeH3"}, {"OwnStationGuardsH1", "OwnStationGuardsH5"}}) {
        pilot.press(button);
        ASSERT_TRUE(game.sees("PopupConfirm")) << button;
        Look(game, button);
        pilot.press(cancel);
    }

    pilot.press("OwnStationUpgrTradeHdr");
    pilot.press("StationSystemUpdYes");
    EXPECT_EQ(own._level_traders, 1U);

    pilot.press("OwnStationCargoH6");
    pilot.press("PopupPicker");
    pilot.press(goods->Name());
    for (int units = 0; units < kStocked; ++units) pilot.press("plus");
    Look(game, "OwnStationStorage");
    pilot.press("PopupConfirm");
    ASSERT_EQ(own.GetCargoTypeCount(goods), kStocked);
    pilot.press("Sell" + goods->_typeName);
    ASSERT_FALSE(TradeRoutes::routes.empty());
    Look(game, "OwnStationTrade");

    // The traders sell only while the player is away, every half minute.
    const TradeRouteInfo route = TradeRoutes::routes.front();
    const std::uint32_t before = Game::save->_cargo->balance;
    pilot.travelTo(route.SystemName);
    ASSERT_TRUE(pilot.waitFor([&] { return own._tradeExp > 0; }, 2 * TradeRoutes::tradeUpdateTime));
    EXPECT_EQ(own.GetCargoTypeCount(goods), kStocked - toInt(own._tradeExp));
    const double earned = own._tradeExp * goods->_basicCost * MarketGenerator::baseCost * route.demand;
    EXPECT_NEAR(Game::save->_cargo->balance, before + earned, 1);
}

}  // namespace
