// The mission kinds that send a pilot out into the galaxy: each is taken on a station's board, carried out by input
// and handed in where it was taken. Money, ships and standing with a station are arranged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "playtest/GameTest.h"
#include "playtest/Pilot.h"
#include "rules/career/MissionCard.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/lang.h"
#include "rules/encounters/StarSystemEvent.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/PlanetConfig.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/modules/ModuleRows.h"
#include "rules/save/CargoData.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "ui/missions/common/MissionCardPanel.h"
#include "world/Universe.h"
#include "world/encounters/EventManager.h"
#include "world/planets/PlanetManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/EventPoint.h"

// The folder is compiled as one unit, so this file's helpers keep to a namespace of their own.
namespace far_missions {
namespace {

using namespace ButtonNames;

MissionCards& Taken() {
    return Game::save->_progress.missions;
}

std::int64_t Balance() {
    return Game::save->_cargo->balance;
}

const MissionCard* TakenOf(const MissionType* kind) {
    const auto found = std::ranges::find(Taken(), kind, &MissionCard::Type);
    return found == Taken().end() ? nullptr : found->get();
}

/// The easiest offer first, and of those the nearest.
double LowAndNear(const MissionCard& card) {
    constexpr double kFartherThanAny = 1000;
    return card.Level->_level * kFartherThanAny + card.Distance;
}

/// The nearest star with a station, from that system.
std::string NextStar(const std::string& system) {
    return DBs::GetNearestStationOnOtherSystem(*DBs::GetSystem(system))->system;
}

Pilot::CardFilter IsOfLevel(const ReputationLevel* level) {
    return [level](const MissionCard& card) { return card.Level == level; };
}

/// Ranks an offer that is not wanted behind all others.
constexpr double kUnsuited = 1e9;

Pilot::CardFilter Kind(const MissionType* kind) {
    return [kind](const MissionCard& card) { return card.Type == kind; };
}

class CareerMissions : public GameTest {
protected:
    Pilot pilot{game};

    /// A ship of long range with a fuel scoop and more guns, fitted in Sol.
    void fitOut(const BaseModule& gun = *PulseLaserWeapon::ThirdD, std::string_view gunShop = "Thunder Station") {
        game.set("balance", "20000000");
        game.set("ship", "Nemesis");
        pilot.buyModule("Thunder Station", *FuelScoop::ThirdA);
        for (int guns = 0; guns < 3; ++guns) pilot.buyModule(gunShop, gun);
        pilot.buyModule("Thunder Station", *HullReinforcement::FiveD);
        pilot.backToFlight();
    }

    /// The offers on the open board.
    std::vector<const MissionCard*> offers() {
        pilot.listen();
        std::vector<const MissionCard*> cards;
        for (const Sighting& seen : game.sightings()) {
            const auto* row = dynamic_cast<const MissionCardPanel*>(seen.object);
            if (row && seen.label.starts_with("offer")) cards.push_back(row->_card.get());
        }
        return cards;
    }

    /// Takes the offer of that kind that the filter likes best, the lowest being the best.
    template <class Rank>
    void takeBest(const MissionType* kind, Rank rank) {
        const MissionCard* best = nullptr;
        for (const MissionCard* card : offers()) {
            if (card->Type == kind && (!best || rank(*card) < rank(*best))) best = card;
        }
        ASSERT_NE(best, nullptr) << "no " << kind->_typeName << " on the board";
        pilot.takeCard([best](const MissionCard& card) { return &card == best; });
        ASSERT_NE(TakenOf(kind), nullptr);
    }

    /// Docks at the station and takes the offer of that kind that ranks lowest among those that suit. Each jump
    /// brings new offers, so while the board has none the pilot flies to the next star and back.
    template <class Rank>
    void takeFromBoard(std::string_view station, const MissionType* kind, Rank rank, const Pilot::CardFilter& suits) {
        constexpr int kMostVisits = 8;
        const std::string home(DBs::GetStation(station)->system);
        const auto wanted = [&](const MissionCard* card) { return card->Type == kind && suits(*card); };
        pilot.visit(station, BUTTON_SCREEN_PORT_MISSIONS);
        for (int visits = 1; std::ranges::none_of(offers(), wanted); ++visits) {
            if (visits == kMostVisits) throw PlaytestFailure("no " + kind->_typeName + " on the board of " + home);
            pilot.travelTo(NextStar(home));
            pilot.visit(station, BUTTON_SCREEN_PORT_MISSIONS);
        }
        takeBest(kind, [&](const MissionCard& card) { return wanted(&card) ? rank(card) : kUnsuited; });
    }
    template <class Rank>
    void takeFromBoard(std::string_view station, const MissionType* kind, Rank rank) {
        takeFromBoard(station, kind, rank, [](const MissionCard&) { return true; });
    }

    /// The encounter of the mission's target, if it waits at a marked place.
    static Ref<StarSystemEvent> encounterOf(const MissionCard& mission) {
        for (const auto& event : EventManager::events) {
            const bool names = event->nameNPC == mission.TargetShipName || event->namePirate == mission.TargetShipName;
            if (names && event->point) return event;
        }
        return nullptr;
    }

    static Ref<StarSystemEvent> encounterOfKind(const StarSystemEventType* kind) {
        const auto found = std::ranges::find(EventManager::events, kind, [](const auto& event) { return event->type; });
        return found == EventManager::events.end() ? nullptr : *found;
    }

    static Ship* shipOf(const MissionCard& mission) {
        return Universe::getInstance()->shipsManager->FindNPC(mission.TargetShipName);
    }

    /// Finds the mission's target in this system: it comes to the player, or else waits at a marked place, to which
    /// the pilot flies until he has been hailed there and has answered.
    Ship& meet(const MissionCard& mission) {
        constexpr double kLongestApproachSeconds = 600;
        pilot.stop();
        if (!pilot.waitFor([&] { return shipOf(mission) || encounterOf(mission); }, 60)) {
            throw PlaytestFailure("no sign of the target of the " + mission.Type->_typeName);
        }
        if (const Ref<StarSystemEvent> encounter = encounterOf(mission); encounter && !encounter->ended) {
            pilot.select(*encounter->point);
            pilot.useShipMenu(BUTTON_ACTION_AUTOPILOT);
            pilot.waitFor([&] { return encounter->ended; }, kLongestApproachSeconds);
        }
        if (!pilot.waitFor([&] { return shipOf(mission) != nullptr; }, 30)) {
            throw PlaytestFailure("the target of the " + mission.Type->_typeName + " did not show");
        }
        return *shipOf(mission);
    }
};

TEST_F(CareerMissions, HuntsAPirateAndCarriesATourist) {
    fitOut();
    game.set("reputation.Thunder Station", "100");
    pilot.visit("Thunder Station", BUTTON_SCREEN_PORT_MISSIONS);
    takeBest(MissionType::PirateHunt, LowAndNear);
    pilot.visit("Gagarin Port", BUTTON_SCREEN_PORT_MISSIONS);
    takeBest(MissionType::Tourist, [](const MissionCard& card) { return card.Distance; });
    const MissionCard& hunt = *TakenOf(MissionType::PirateHunt);
    const MissionCard& tour = *TakenOf(MissionType::Tourist);
    const int huntReward = hunt.Reward, tourReward = tour.Reward;

    pilot.travelTo(hunt.TargetSystem->Name);
    pilot.fight(meet(hunt).Name);
    EXPECT_TRUE(pilot.waitFor([&] { return hunt.Complete; }, 5));

    // On arrival he is asked whether to put the tourist off in a pod.
    bool asked = false;
    const Subscription question = bus.on(Events::SHOW_DIALOG, [&](const std::vector<DialogText>& lines) {
        for (const DialogText& line : lines)
            asked = asked || line.options.find(text("DontDropTourist")) != std::string::npos;
    });
    pilot.answerWith("DontDropTourist");
    pilot.travelTo(tour.TargetSystem->Name);
    EXPECT_TRUE(tour.Complete);
    EXPECT_TRUE(pilot.waitFor([&] { return asked; }, 30)) << "the tourist was not asked about";
    pilot.listen();
    pilot.answerWith({});
    EXPECT_FALSE(tour.Failed());

    pilot.visit("Gagarin Port", BUTTON_SCREEN_PORT_MISSIONS);
    std::int64_t before = Balance();
    pilot.handInCard(Kind(MissionType::Tourist));
    EXPECT_EQ(Balance() - before, tourReward);
    pilot.visit("Thunder Station", BUTTON_SCREEN_PORT_MISSIONS);
    before = Balance();
    pilot.handInCard(Kind(MissionType::PirateHunt));
    EXPECT_EQ(Balance() - before, huntReward);
    EXPECT_TRUE(Taken().empty());
}

TEST_F(CareerMissions, FrightensAndKillsForThePirates) {
    fitOut();
    game.set("reputation.Jack Outpost", "100");
    takeFromBoard("Jack Outpost", MissionType::Intimidate, LowAndNear);
    takeFromBoard("Jack Outpost", MissionType::ContractMurder, LowAndNear);
    const MissionCard& threat = *TakenOf(MissionType::Intimidate);
    const MissionCard& murder = *TakenOf(MissionType::ContractMurder);
    const int reward = threat.Reward + murder.Reward;

    pilot.travelTo(threat.TargetSystem->Name);
    // He gives in once his escort is gone and his hull nearly so.
    constexpr double kSurrenderHull = 0.3;
    pilot.answerWith("Ev_NpcActAnsw3");
    const Ref<Ship> frightened = &meet(threat);
    const Ref<StarSystemEvent> encounter = encounterOf(threat);
    ASSERT_TRUE(encounter);
    for (const Ref<Ship>& escort : StarSystemEvent::Ships(encounter->npcLink)) {
        if (escort != frightened && escort->IsAlive()) pilot.fight(escort->Name);
    }
    // He stops firing at once, as a shot that lands after the surrender starts the fight again.
    pilot.fight(frightened->Name,
                [&] { return frightened->info->Hull() < frightened->info->HullMax * kSurrenderHull; });
    EXPECT_TRUE(pilot.waitFor([&] { return threat.Complete; }, 5)) << "he did not give in";
    EXPECT_TRUE(frightened->IsAlive());
    pilot.defend();

    pilot.travelTo(murder.TargetSystem->Name);
    pilot.answerWith("Ev_NpcActAnsw2");
    pilot.fight(meet(murder).Name);
    EXPECT_TRUE(pilot.waitFor([&] { return murder.Complete; }, 5));
    pilot.answerWith({});
    pilot.defend();

    pilot.visit("Jack Outpost", BUTTON_SCREEN_PORT_MISSIONS);
    const std::int64_t before = Balance();
    pilot.handInCard(Kind(MissionType::Intimidate));
    pilot.handInCard(Kind(MissionType::ContractMurder));
    EXPECT_EQ(Balance() - before, reward);
    EXPECT_TRUE(Taken().empty());
}

TEST_F(CareerMissions, RescuesATravellerAndClearsASwarm) {
    fitOut();
    // A stranded pilot may want repair units, which only works sell.
    pilot.buyModule("Gagarin Port", *RepairModule::FirstD);
    // Swarms are hunted once the aliens have come.
    game.set("storyStep", "63");
    game.set("reputation.Sokol Platform", "100");
    // A young nest has no mothers yet: reaching it is enough.
    takeFromBoard("Sokol Platform", MissionType::BugHunt, LowAndNear, IsOfLevel(ReputationLevel::LowLevel));
    takeFromBoard("Sokol Platform", MissionType::RescueMission, LowAndNear);
    const MissionCard& swarm = *TakenOf(MissionType::BugHunt);
    const MissionCard& rescue = *TakenOf(MissionType::RescueMission);
    const int reward = swarm.Reward + rescue.Reward;

    pilot.travelTo(swarm.TargetSystem->Name);
    pilot.stop();
    // The nest stays marked, mothers or none: the pilot flies there and fights whatever comes out.
    ASSERT_TRUE(pilot.waitFor([&] { return encounterOfKind(StarSystemEventType::AlienBugsSpawn) != nullptr; }, 60));
    const Ref<StarSystemEvent> nest = encounterOfKind(StarSystemEventType::AlienBugsSpawn);
    pilot.select(*nest->point);
    pilot.useShipMenu(BUTTON_ACTION_AUTOPILOT);
    pilot.waitFor([&] { return swarm.Complete || nest->spawned; }, 600);
    for (const Ref<Ship>& mother : StarSystemEvent::Ships(nest->pirateLink)) {
        if (mother->IsAlive()) pilot.fight(mother->Name);
    }
    EXPECT_TRUE(pilot.waitFor([&] { return swarm.Complete; }, 10));

    pilot.travelTo(rescue.TargetSystem->Name);
    pilot.answerWith("Ev_Rpr2_4");
    pilot.stop();
    ASSERT_TRUE(pilot.waitFor([&] { return encounterOf(rescue) != nullptr; }, 60));
    if (encounterOf(rescue)->type == StarSystemEventType::NPCRepair) pilot.answerWith("Ev_Rpr_6");
    meet(rescue);
    pilot.answerWith({});
    EXPECT_TRUE(rescue.Complete);

    pilot.visit("Sokol Platform", BUTTON_SCREEN_PORT_MISSIONS);
    const std::int64_t before = Balance();
    pilot.handInCard(Kind(MissionType::BugHunt));
    pilot.handInCard(Kind(MissionType::RescueMission));
    EXPECT_EQ(Balance() - before, reward);
    EXPECT_TRUE(Taken().empty());
}

TEST_F(CareerMissions, MinesForTheStation) {
    game.set("balance", "20000000");
    game.set("ship", "Cardinal");
    game.set("reputation.Thunder Station", "100");
    // A mineral of the asteroid belt nearest to the sun, as the outer belts are thin.
    const SystemObjects& bodies = Universe::getInstance()->planetManager->systemObjects;
    const auto byOrbit = [](const auto& body) { return body->type->IsBelt() ? body->orbitFrom : kUnsuited; };
    const PlanetConfig& innerBelt = **std::ranges::min_element(bodies, {}, byOrbit);
    const auto fromInnerBelt = [&](const MissionCard& card) {
        return std::ranges::count(innerBelt._prop_Materials, card.TargetGoods) > 0;
    };
    takeFromBoard(
        "Thunder Station", MissionType::Mining, [](const MissionCard& card) { return card.TargetGoodsCount; },
        fromInnerBelt);
    const MissionCard& mining = *TakenOf(MissionType::Mining);
    const int reward = mining.Reward;

    pilot.buyModule("Gagarin Port", *MiningWeapon::SecondD);
    pilot.backToFlight();
    pilot.mine(mining.TargetGoods, mining.TargetGoodsCount);

    pilot.visit("Thunder Station", BUTTON_SCREEN_PORT_MISSIONS);
    const std::int64_t before = Balance();
    pilot.handInCard(Kind(MissionType::Mining));
    EXPECT_EQ(Balance() - before, reward);
    EXPECT_EQ(Game::save->_cargo->GetCargoTypeCount(mining.TargetGoods), 0);
    EXPECT_TRUE(Taken().empty());
}

TEST_F(CareerMissions, RobsACaravanForThePirates) {
    // Plasma guns, to be done with the caravan before the police come in force.
    fitOut(*PlasmaGunWeapon::ThirdD, "Tiangong Ring");
    game.set("reputation.Jack Outpost", "100");
    // A caravan of the lowest level has the weakest escort, and one where there are few police the fewest helpers.
    const auto police = [](const MissionCard& card) {
        return card.TargetSystem->security->_copsCount * kUnsuited / 100;
    };
    takeFromBoard(
        "Jack Outpost", MissionType::CaravanHunt, [&](const MissionCard& card) { return police(card) + card.Distance; },
        IsOfLevel(ReputationLevel::MediumLevel));
    const MissionCard& caravan = *TakenOf(MissionType::CaravanHunt);
    const int reward = caravan.Reward;
    const GoodsType* loot = caravan.TargetGoods;
    const int lootCount = caravan.TargetGoodsCount;

    pilot.travelTo(caravan.TargetSystem->Name);
    // The caravan sets out as soon as the pilot has come to rest in its system.
    const Ref<Ship> leader = &meet(caravan);
    std::vector<Ref<Ship>> escort;
    for (const Ref<Ship>& ship : Universe::getInstance()->shipsManager->shipsNPC) {
        if (ship->MasterShip == leader) escort.push_back(ship);
    }
    pilot.fight(leader->Name);
    EXPECT_TRUE(caravan.TargetShipName.empty());
    for (const Ref<Ship>& guard : escort) {
        if (guard->IsAlive()) pilot.fight(guard->Name);
    }
    // Weapons stowed and at rest, the pilot is fined by the police and let go.
    pilot.stop();
    const auto hunted = [] {
        return std::ranges::any_of(Universe::getInstance()->shipsManager->shipsNPC, [](const Ref<Ship>& ship) {
            return ship->IsAlive() && ship->TargetsPlayer() && ship->AttackMode;
        });
    };
    EXPECT_TRUE(pilot.waitFor([&] { return !hunted(); }, 60));
    pilot.gather(loot, lootCount);

    pilot.visit("Jack Outpost", BUTTON_SCREEN_PORT_MISSIONS);
    const std::int64_t before = Balance();
    pilot.handInCard(Kind(MissionType::CaravanHunt));
    EXPECT_EQ(Balance() - before, reward);
    EXPECT_EQ(Game::save->_cargo->GetCargoTypeCount(loot), 0);
    EXPECT_TRUE(Taken().empty());
}

}  // namespace
}  // namespace far_missions
