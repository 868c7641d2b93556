// The lessons, from an empty data folder to the start of the campaign, with nothing arranged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include "engine/core/Numbers.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "playtest/Pilot.h"
#include "rules/career/MarketGenerator.h"
#include "rules/career/MissionCard.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/common/WorldState.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/GoodsType.h"
#include "rules/quests/MainStory.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "ui/maps/galaxy/StarMarker.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"
#include "world/ships/Ship.h"
#include "world/stations/StationsManager.h"

namespace {

using namespace ButtonNames;

/// The station of Sol where the lessons dock first, by its place in the system.
class Tutorial : public testing::TestWithParam<size_t> {
protected:
    // The target is taken anew from the ship's present heading, so a ship that turns never reaches
    // it and keeps turning to that side; an offset of 0 holds the stick straight ahead. The
    // offsets -kPi / 2 and kPi / 2 ask for opposite turns.
    void holdStickUntil(int step, double offTheNose) {
        // A finished lesson forgets the buttons held for it, and the stick lets go of them only at the ship's next
        // systems tick, so the pilot lets go of the stick for a moment, as a player does between lessons.
        game.wait(1.1);
        pilot.listen();
        // The condition accepts a later step as well, so the steering ends even if the story has
        // moved past the one awaited.
        pilot.steer([&] { return Pilot::ship().Heading() + offTheNose; },
                    [&] { return WorldState::mainStoryID >= step; }, 30);
        pilot.awaitStoryStep(step);
    }

    static StationBase& station(size_t index) { return *StationsManager::_instance->stations.at(index); }
    static bool isStory(const MissionCard& card) { return card.Story; }

    // Looks at the market data as it stands at the call, so the answer holds for one market only
    // and must be asked again after a visit elsewhere.
    static bool listed(std::string_view goods) {
        return std::ranges::any_of(MarketGenerator::marketData, [&](const MarketSource& offer) {
            return offer.goods->_showOnMarket && offer.goods->_typeName == goods;
        });
    }

    // Takes the first offer shown on the market whose coefficient is below 1. When there is none,
    // the words returned take the place of a goods name, and the caller presses them like any
    // other.
    static std::string greenGoods() {
        const auto isGreen = [](const MarketSource& offer) {
            return offer.goods->_showOnMarket && offer.sellbuyKoef < 1;
        };
        const auto found = std::ranges::find_if(MarketGenerator::marketData, isGreen);
        return found == MarketGenerator::marketData.end() ? "green goods" : found->goods->_typeName;
    }

    void learnToFly() {
        game.newGame(false);
        game.run("expect dialog == true within 5");
        pilot.listen("TutorialText2.1");
        pilot.awaitStoryStep(1);
        holdStickUntil(2, -kPi / 2);
        holdStickUntil(3, kPi / 2);
        holdStickUntil(4, 0);
        pilot.openShipMenu();
        pilot.awaitStoryStep(5);
        // The station is selected before the autopilot is used, and step 6 is awaited between the
        // two, so that each lesson sees its own action.
        pilot.select(station(first));
        pilot.awaitStoryStep(6);
        pilot.useShipMenu(BUTTON_ACTION_AUTOPILOT);
        pilot.awaitStoryStep(7);
        // Docking by the pilot starts only once the autopilot has given the ship back to manual
        // control.
        pilot.waitFor([] { return Pilot::ship().IsManual(); }, 300);
        pilot.dockAt(station(first).Name);
        pilot.awaitStoryStep(8);
    }

    void learnToTrade() {
        pilot.press(BUTTON_SCREEN_PORT_MARKET);
        pilot.awaitStoryStep(9);
        const std::string goods = greenGoods();
        pilot.press(goods);
        pilot.awaitStoryStep(10);
        // Taken before the purchase, so the check at the end covers both purchase and sale: the
        // goods must sell for more than they cost.
        const uint32_t savings = Game::save->_cargo->balance;
        pilot.press("plus");
        pilot.press("apply");
        pilot.awaitStoryStep(11);
        // As the lesson says: another station of Sol, and the third one if the first tried does not list the goods.
        pilot.visit(station((first + 1) % 3).Name, BUTTON_SCREEN_PORT_MARKET);
        // The remainder keeps the index within 0 to 2 and off the first station: from station 2
        // the lesson tries 0 and then 1.
        if (!listed(goods)) pilot.visit(station((first + 2) % 3).Name, BUTTON_SCREEN_PORT_MARKET);
        // A failed assertion leaves only this method, so the test's body has to ask for fatal
        // failures before it goes on.
        ASSERT_TRUE(listed(goods)) << goods << " bought at " << station(first).Name;
        pilot.press(goods);
        pilot.press("GoodsSellMode");
        pilot.press("plus");
        pilot.press("apply");
        pilot.awaitStoryStep(12);
        EXPECT_GT(Game::save->_cargo->balance, savings) << goods << " bought at " << station(first).Name;
    }

    void learnToOutfit() {
        // The place is fixed from here on, whichever station the lessons began at, so the three
        // runs differ only in flying and trading.
        pilot.visit(station(1).Name, BUTTON_SCREEN_PORT_SHIPYARD);
        pilot.awaitStoryStep(13);
        pilot.press("BUTTON_MODULESSHOP");
        pilot.awaitStoryStep(14);
        // The button's name is built from the id of the shields that the ship carries now: id 12
        // would give module12.
        pilot.press(fmt::format("module{}", Pilot::ship().info->ShieldsId()));
        pilot.awaitStoryStep(15);
        pilot.press("Shields2D");
        pilot.awaitStoryStep(16);
        pilot.press("ShipPurchase");
        pilot.press("SellOldModuleAnswer");
        pilot.awaitStoryStep(17);
        pilot.useShipMenu(BUTTON_SCREEN_MODULES);
        pilot.awaitStoryStep(18);
        for (const char* control : {"switch2", "switch2", "priority2"}) pilot.press(control);
        pilot.awaitStoryStep(19);
    }

    void flyToTheHunt() {
        pilot.visit(station(1).Name, BUTTON_SCREEN_PORT_MISSIONS);
        pilot.awaitStoryStep(20);
        pilot.takeCard(isStory);
        pilot.awaitStoryStep(21);
        pilot.backToFlight();
        pilot.press(BUTTON_SCREEN_GALAXY_MAP);
        pilot.awaitStoryStep(22);
        const RealStar& sirius = *DBs::GetSystem("Sirius");
        // The map is centred on the star's own map coordinates before the route button is pressed,
        // which names no star itself.
        pilot.centerMapOn({sirius.x_pixel, sirius.y_pixel});
        pilot.press(BUTTON_SCREEN_ACTION_MAP_ROUTE);
        pilot.awaitStoryStep(23);
        pilot.openShipMenu();
        pilot.awaitStoryStep(24);
        pilot.press(BUTTON_ACTION_WARP_JUMP);
        pilot.awaitStoryStep(25);
        pilot.awaitStoryStep(26, 60);
    }

    void huntAndReturn() {
        // Holding the card by reference keeps its target and home station readable here, whatever
        // becomes of the list of missions. It must be fetched before the card is handed in, as the
        // list is empty afterwards.
        const Ref<MissionCard> hunt = Game::save->_progress.missions.at(0);
        pilot.awaitStoryStep(27, 120);
        pilot.fightByHand(hunt->TargetShipName);
        pilot.awaitStoryStep(28);
        pilot.useShipMenu(BUTTON_SCREEN_SYSTEM_OBJECTS_MAP);
        pilot.awaitStoryStep(29);
        // The planet is found by the station's planetID, used as an index into the system's
        // objects.
        pilot.pickOnSystemMap(*Universe::getInstance()->planetManager->systemObjects.at(station(0).planetID));
        pilot.awaitStoryStep(30);
        pilot.useShipMenu(BUTTON_ACTION_AUTOPILOT);
        pilot.waitFor([] { return Pilot::ship().IsManual(); }, 300);
        pilot.visit(station(0).Name, BUTTON_SCREEN_PORT_SERVICE);
        pilot.awaitStoryStep(31);
        pilot.press("RepairAllBtn");
        pilot.press("BTN_BuyFuel");
        pilot.awaitStoryStep(32);
        pilot.visit(hunt->HomeStation, BUTTON_SCREEN_PORT_MISSIONS);
        pilot.handInCard(isStory);
        pilot.awaitStoryStep(MainStory::CampaignStart);
    }

    // Members are built in the order of their declaration, so the game must stay above the pilot,
    // which is constructed from it.
    const size_t first = GetParam();
    Playtest game;
    Pilot pilot{game};
};

TEST_P(Tutorial, IsPlayedToItsEndByTouchAlone) {
    learnToFly();
    learnToTrade();
    // Without this the later lessons would run on from a trade that was broken off and bury the
    // first failure under their own.
    if (HasFatalFailure()) return;
    learnToOutfit();
    flyToTheHunt();
    huntAndReturn();
    EXPECT_TRUE(Game::save->_progress.missions.empty());
    EXPECT_EQ(Game::save->_progress.storyQuestID, MainStory::CampaignStart);
}

// These are indices into the system's stations, and learnToTrade counts on there being three: a
// further value needs its remainders changed too.
INSTANTIATE_TEST_SUITE_P(FromEachStationOfSol, Tutorial, testing::Values(0, 1, 2));

/// The lesson that opens the galaxy map, which names the MAP button and the M key: each is taken, and does as much.
class MapLesson : public testing::TestWithParam<bool> {
protected:
    // Skips the earlier lessons by setting the story step to 20, then takes the story's card and
    // returns to flight as the full tutorial does, so that both variants start at step 21 with the
    // map still closed.
    void SetUp() override {
        game.newGame(true);
        game.set("storyStep", "20");
        pilot.visit(StationsManager::_instance->stations.at(1)->Name, BUTTON_SCREEN_PORT_MISSIONS);
        pilot.takeCard([](const MissionCard& card) { return card.Story; });
        pilot.awaitStoryStep(21);
        pilot.backToFlight();
        pilot.listen();
    }

    /// The tint of a star's badge on the galaxy map, or 0 when it has none.
    static engine::Color badgeOf(std::string_view star) {
        // Walks the whole display tree from the stage with a stack of its own instead of
        // recursion, and stops at the first marker of that star.
        std::vector<engine::DisplayObject*> open{&engine::stage()};
        while (!open.empty()) {
            engine::DisplayObject* object = open.back();
            open.pop_back();
            const auto* marker = dynamic_cast<const StarMarker*>(object);
            if (marker && marker->star.Name == star) {
                // The badge is looked for at index 2 of the marker's layers, so a change in the
                // order of the layers must be followed here. A layer there that is no image counts
                // as no badge.
                const auto* badge = dynamic_cast<const engine::Image*>(marker->layers()[2]);
                return badge ? badge->color() : 0;
            }
            if (const engine::Container* parent = object->asContainer()) {
                for (const auto& child : parent->children()) open.push_back(child.get());
            }
        }
        return 0;
    }

    const bool byKey = GetParam();
    Playtest game;
    Pilot pilot{game};
};

TEST_P(MapLesson, MovesOnAndShowsTheHuntsBadge) {
    if (byKey) {
        // The key is pressed and released as two events, and the wait gives the game time to open
        // the map before it is checked.
        game.run("key M down\nkey M up\nwait 0.5");
    } else {
        pilot.press(BUTTON_SCREEN_GALAXY_MAP);
    }
    EXPECT_TRUE(GalaxyMap::visibility) << "the map did not open";
    constexpr engine::Color kMissionGold = 0xFFB525;
    // The mask drops the top byte, so 0xFFFFB525 and 0x00FFB525 both match; a missing badge gives
    // 0 and fails.
    EXPECT_EQ(badgeOf("Sirius") & 0xFFFFFF, kMissionGold);
    pilot.awaitStoryStep(22);
}

// The parameter false becomes ByButton and true ByKey, so a failing run shows which way of opening
// the map broke.
INSTANTIATE_TEST_SUITE_P(ByButtonAndByKey, MapLesson, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "ByKey" : "ByButton");
});

}  // namespace
