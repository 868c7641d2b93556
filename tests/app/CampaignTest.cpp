// The campaign, from the end of the lessons on to the story's end, played by input as its objectives ask. Only money
// is arranged, with which the player buys a warship and its fittings, and for the last fight a stronger ship. At
// checkpoints the game is read back from the save on disk and played on.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include "playtest/Pilot.h"
#include "rules/career/MissionCard.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/common/WorldState.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/ModuleRows.h"
#include "rules/quests/MainStory.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipType.h"
#include "world/Universe.h"
#include "world/ships/Ship.h"
#include "world/stations/StationsManager.h"

namespace {

using namespace ButtonNames;

bool IsStory(const MissionCard& card) {
    return card.Story;
}

class Campaign : public testing::Test {
protected:
    /// The money arranged for the warship and its fittings.
    static constexpr int kSavings = 160'000'000, kExtraGuns = 4, kHeatsinks = 3;
    /// Where the story stands once its last step is done.
    static constexpr int kPastTheLastStep = 71;

    void SetUp() override {
        game.newGame(true);
        ASSERT_EQ(WorldState::mainStoryID, MainStory::CampaignStart);
    }

    /// Loads the slot that the game last saved to, as the load screen does, and checks that the story and the ship
    /// came back from the file. The story saves at its checkpoints, so this is called at one. A ship that a fight has
    /// left overheated saves its checkpoint only once it has cooled down, so the pilot waits for that.
    void restartFromSave() {
        constexpr double kLongestCooling = 120;
        pilot.backToFlight();
        ASSERT_TRUE(pilot.waitFor([] { return Game::save->_player.canSave; }, kLongestCooling));
        game.wait(1);
        const int step = WorldState::mainStoryID;
        const std::string system = WorldState::currSystemName;
        const ShipType* model = Pilot::ship().type;
        const Ref<Save> saved = Save::LoadGame(Game::save->_slot);
        ASSERT_TRUE(saved);
        Save::MakeLive(saved);
        Universe::getInstance()->ReLoadGame();
        game.wait(1);
        pilot.listen();
        EXPECT_EQ(WorldState::mainStoryID, step);
        EXPECT_EQ(WorldState::currSystemName, system);
        EXPECT_EQ(Pilot::ship().type, model);
    }

    void buyWarship() {
        game.set("balance", std::to_string(kSavings));
        const std::string shipyard = StationsManager::_instance->stations.at(0)->Name;
        pilot.buyShip(shipyard, *ShipType::CARDINAL);
        for (int gun = 0; gun < kExtraGuns; ++gun) pilot.buyModule(shipyard, *PulseLaserWeapon::ThirdD);
        pilot.buyModule(shipyard, *PulseLaserWeapon::SecondD);
        pilot.buyModule(shipyard, *HullReinforcement::FiveD);
        // The way from Anger's outpost to Wolf 851 has no station to refuel at.
        pilot.buyModule(shipyard, *FuelScoop::FiveA);
        pilot.backToFlight();
    }

    /// Takes Marcus's next job at Meridian City, which moves the story to `taken`, and hands it in where it goes.
    void takeStoryJob(int taken) {
        pilot.visit("Meridian City", BUTTON_SCREEN_PORT_MISSIONS);
        pilot.takeCard(IsStory);
        pilot.awaitStoryStep(taken);
    }
    void handInStoryJob(std::string_view station, int paid) {
        pilot.visit(station, BUTTON_SCREEN_PORT_MISSIONS);
        pilot.handInCard(IsStory);
        pilot.awaitStoryStep(paid);
    }

    void courierJob() {
        takeStoryJob(36);
        handInStoryJob("Tsar Station", 37);
    }

    void miningJob() {
        takeStoryJob(38);
        pilot.buyModule("Meridian City", *MiningWeapon::SecondD);
        pilot.backToFlight();
        pilot.mine(GoodsType::Diamonds, 1);
        handInStoryJob("Meridian City", 39);
    }

    void delivery() {
        takeStoryJob(40);
        handInStoryJob("Lem Hub", 41);
    }

    /// Waits for the story's enemy to show himself (the story reaches `met`) and destroys him (it moves on).
    void fightWhenMet(int met, std::string_view enemyKey) {
        pilot.awaitStoryStep(met, 60);
        pilot.fight(text(enemyKey));
        pilot.awaitStoryStep(met + 1);
    }

    void evasWitness() {
        pilot.travelTo("LHS 2447");
        pilot.awaitStoryStep(43, 60);
        pilot.listen();
        fightWhenMet(44, "MercenaryName");
        pilot.dockAt("Manson Orbital");
        pilot.awaitStoryStep(47);
    }

    void henry() {
        pilot.backToFlight();
        pilot.travelTo("LTT 6774");
        fightWhenMet(48, "HenryHafmanName");
    }

    void tetra() {
        pilot.scan("Tetra");
        pilot.awaitStoryStep(50);
        pilot.scan("Tetra");
        pilot.awaitStoryStep(51);
        pilot.service("Manson Orbital");
        pilot.awaitStoryStep(52);
    }

    /// Any jump will do; the pilot makes the first of the way to Sol.
    void jumpAnywhere() {
        const RealStar& sol = *DBs::GetSystem("Sol");
        pilot.backToFlight();
        pilot.plotRoute({sol.x_pixel, sol.y_pixel});
        pilot.jump();
    }

    void marcus() {
        jumpAnywhere();
        fightWhenMet(54, "DragTraderName");
    }

    void edmondAnger() {
        pilot.travelTo("LP 104-2");
        pilot.awaitStoryStep(56, 60);
        pilot.service("Mark-01 Outpost");
        pilot.awaitStoryStep(57);
    }

    /// The outpost sells what the long fights ahead want: a stronger shield, and heat sinks against the heat that
    /// the guns and the enemy's lasers build up.
    void refit() {
        pilot.buyModule("Mark-01 Outpost", *Shields::SixA);
        for (int sink = 0; sink < kHeatsinks; ++sink) pilot.buyModule("Mark-01 Outpost", *Heatsink::HeatsinkE);
        pilot.service("Mark-01 Outpost");
    }

    void newHorizon() {
        pilot.travelTo("Wolf 851");
        pilot.awaitStoryStep(58, 60);
        pilot.visit("New Horizon", BUTTON_SCREEN_PORT_MISSIONS);
        pilot.awaitStoryStep(59);
        pilot.takeCard(IsStory);
        pilot.awaitStoryStep(60);
        pilot.backToFlight();
        pilot.mine(GoodsType::Coltan, 1);
        handInStoryJob("New Horizon", 61);
    }

    void jackTrask() {
        pilot.travelTo("Zeta Aquilae");
        pilot.awaitStoryStep(62, 60);
        pilot.travelTo("Altair");
        fightWhenMet(63, "JackTraskName");
    }

    /// Chief Evans sends the pilot on; any jump begins the way, and he flies to the outpost.
    void backToAnger() {
        pilot.dockAt("Manson Orbital");
        pilot.awaitStoryStep(65);
        pilot.dockAt("Mark-01 Outpost");
        pilot.awaitStoryStep(67);
    }

    /// RT-01 flies a master's warship with a strong shield and lasers that heat whatever they hit. For that fight the
    /// pilot is given a stronger ship: a flagship with turret guns, whose shells wear the hull down whichever way it
    /// turns, heat sinks and armour plates.
    void arrangeFlagship() {
        struct Mounts {
            int from, to;
            const char* row;
        };
        // clang-format off
        //                        first slot  past the last  module
        constexpr Mounts kFit[] = {
            {0,          1,             "Hull:Military"},
            {8,          10,            "CannonWeapon:2E"},
            {10,         15,            "CannonWeapon:3E"},
            {15,         18,            "CannonWeapon:4E"},
        };
        // clang-format on
        constexpr int kFlagshipHeatsinks = 6, kPlates = 4;
        game.set("ship", ShipType::HYPERION->_typeName);
        for (const auto& mounts : kFit) {
            for (int slot = mounts.from; slot < mounts.to; ++slot) game.set(fmt::format("slot.{}", slot), mounts.row);
        }
        for (int sink = 0; sink < kFlagshipHeatsinks; ++sink) game.set("module", "Heatsink:1E");
        for (int plate = 0; plate < kPlates; ++plate) game.set("module", "HullReinforcement:5D");
    }

    void rt01() {
        pilot.travelTo("Sol");
        pilot.awaitStoryStep(68, 60);
        ASSERT_EQ(WorldState::currSystemName, "Black Sol");
        pilot.fight(text("EvilRoboUnknowName"));
        pilot.awaitStoryStep(69);
    }

    /// Any station will do, and after it any jump ends the story: a jump, not the load before it.
    void theEnd() {
        pilot.dockAt("Manson Orbital");
        pilot.awaitStoryStep(70);
        restartFromSave();
        jumpAnywhere();
        pilot.awaitStoryStep(kPastTheLastStep, 60);
    }

    Playtest game;
    Pilot pilot{game};
};

TEST_F(Campaign, IsPlayedByInputAndGoesOnFromTheSaveOnDisk) {
    buyWarship();
    courierJob();
    restartFromSave();
    EXPECT_TRUE(Game::save->_progress.missions.empty());
    miningJob();
    delivery();
    evasWitness();
    restartFromSave();
    henry();
    restartFromSave();
    tetra();
    marcus();
    restartFromSave();
    edmondAnger();
    refit();
    newHorizon();
    restartFromSave();
    jackTrask();
    restartFromSave();
    backToAnger();
    arrangeFlagship();
    rt01();
    restartFromSave();
    theEnd();
}

}  // namespace
