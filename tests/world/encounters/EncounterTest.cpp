/*
 * Plays the encounters of a star system from first sight to reward. A test creates an event or
 * arrives where one is due, parks the player near it, answers the hail and marks ships as killed;
 * frames run in between so that the event can react. Outcomes are read from the current save, the
 * floating cargo boxes and the recorded actions and speech. Distance matters throughout, because
 * events spawn their ships and open their dialogs as the player comes closer.
 */
#include "rules/career/MissionCard.h"
#include "rules/common/CharacterType.h"
#include "rules/galaxy/DBs.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ships/ShipInfo.h"
#include "world/encounters/EventManager.h"
#include "world/particles/CargoBox.h"
#include "world/ships/EmptySpaceTest.h"
#include "world/stations/EventPoint.h"

class EncounterTest : public EmptySpaceTest {
protected:
    using Kind = StarSystemEventType;

    /// Stops that far from the event and reads whatever is said.
    void Approach(const StarSystemEvent& event, double distance = 100) {
        // Event positions are absolute, so kFarOut is taken off to get the x that Park expects.
        Park(Player(), event.point->x + distance - kFarOut, event.point->y);
        Play(0.5);
    }

    // A newly created event is the last in the list. By the time it is returned the player has
    // stood 100 away for half a second and the hail has been read.
    Ref<StarSystemEvent> Meet(std::string_view kind) {
        game.set("event", kind);
        Approach(*EventManager::events.back());
        return EventManager::events.back();
    }

    // Kinds are compared by address, since each is one shared object. The result is null if no
    // such event is listed.
    static Ref<StarSystemEvent> Listed(const Kind* kind) {
        const auto found = std::ranges::find_if(EventManager::events, [&](auto& event) { return event->type == kind; });
        return found == EventManager::events.end() ? nullptr : *found;
    }

    // The condition is never met, so the full time is played.
    void Play(double seconds) {
        PlayUntil([] { return false; }, seconds);
    }

    // The half second lets the answer take effect. The dialogs are read afterwards, so that a
    // reply counts as said and does not block the next step.
    void Answer(std::string_view key) {
        game.tap(key);
        game.wait(0.5);
        game.readDialogs();
    }

    // Marking the ships dead replaces a real fight, whose length would vary. The event needs the
    // time after it to notice the losses and pay out.
    void ShootDown(const StarSystemEvent::Ships& ships) {
        for (Ship* ship : ships) ship->killMe = true;
        Play(1.5);
    }

    static std::uint32_t Balance() { return Game::save->_cargo->balance; }
    static int Karma() { return Game::save->_extra.karma; }
};

TEST_F(EncounterTest, ShipsAppearAndHailOnlyOnASlowApproach) {
    game.set("arrive", "Sirius");
    EXPECT_THAT(EventManager::events.size(), testing::AllOf(testing::Ge(1U), testing::Le(3U)));
    // Arriving creates one to three events, while loading into the same system creates none.
    game.set("system", "Sirius");
    EXPECT_TRUE(EventManager::events.empty()) << "after a reload";

    game.set("event", "PirateActivity");
    const Ref<StarSystemEvent> gang = EventManager::events.back();
    // The player is reported right at the event but at speed 10. That must not bring out the
    // ships, as the check at 2,100 shows.
    Player().speed = 10;
    bus.emit(Events::SHIP_POSITION, gang->point->position());
    Approach(*gang, 2100);
    EXPECT_FALSE(gang->spawned);
    // The thresholds are bracketed: nothing at 2,100, ships but no hail at 1,900, and a hail at
    // 390.
    Approach(*gang, 1900);
    // The gang is one leader and its supporters.
    EXPECT_EQ(std::ssize(gang->pirateLink), 1 + gang->shipPirateSupport);
    EXPECT_FALSE(game.sees("Ev_PirAct4"));

    Approach(*gang, 390);
    Answer("Ev_PirAct4");
    ShootDown(gang->pirateLink);
    EXPECT_TRUE(Sent("BUTTON_EVENT_END_PIRATES"));
    EXPECT_EQ(Karma(), 2);
    EXPECT_THAT(Game::save->_progress.stationProgress.back().Reputation, testing::AnyOf(6, 7, 8));
}

TEST_F(EncounterTest, AStrandedPilotIsHelpedOnlyWithFuelToSpare) {
    Player().info->SetFuel(2);
    const Ref<StarSystemEvent> pilot = Meet("NPCRefueling");
    EXPECT_FALSE(game.sees("Ev_Rpr2_4"));
    Answer("Ev_Rpr2_5");

    // Going out to 2,100 and back makes the pilot ask again, so the first refusal, forced by
    // having 2 units of fuel, is not final.
    Approach(*pilot, 2100);
    Player().info->SetFuel(5);
    Approach(*pilot);
    const std::uint32_t before = Balance();
    Answer("Ev_Rpr2_4");
    EXPECT_NEAR(Player().info->Fuel(), 5 - pilot->helpAmount, 0.1);
    EXPECT_THAT(Balance() - before, testing::AnyOf(10'000U, 20'000U));
    EXPECT_TRUE(pilot->ended);
}

TEST_F(EncounterTest, ThePolicePayOnlyThoseWhoSidedWithThem) {
    const std::uint32_t before = Balance();
    // The first answer takes no side with the police: the pirates' death ends the event, but the
    // balance stays as it was.
    Ref<StarSystemEvent> battle = Meet("PirateVsLaw");
    Answer("Ev_PvLaw1_4");
    ShootDown(battle->pirateLink);
    EXPECT_TRUE(Sent("BUTTON_EVENT_END_PIRATEvsLAW"));
    EXPECT_EQ(Balance(), before);

    // Ships left over from the first battle would otherwise mix with those of the second.
    Ships().DestroyNPC();
    battle = Meet("PirateVsLaw");
    Answer("Ev_PvLaw1_3");
    ShootDown(battle->pirateLink);
    // The balance is still compared with the one from the start, because the first battle paid
    // nothing.
    EXPECT_EQ(Balance(), before + 200'000);
    EXPECT_EQ(Karma(), 2);
}

TEST_F(EncounterTest, SavedCiviliansPayAndWrecksAndAliensLeaveBoxes) {
    const std::uint32_t before = Balance();
    const Ref<StarSystemEvent> attack = Meet("AnglerVsNPC");
    // The hail comes in two wordings with their own answer keys, so the one on screen decides.
    Answer(game.sees("Ev_AvN1_3") ? "Ev_AvN1_3" : "Ev_AvN2_3");
    ShootDown(attack->pirateLink);
    EXPECT_THAT(Balance() - before, testing::AllOf(testing::Ge(450'000U), testing::Le(890'000U)));
    EXPECT_EQ(Karma(), 3);

    Ships().DestroyNPC();
    ShootDown(Meet("ZentarksVsAngler")->pirateLink);
    // Counts boxes, not units, by comparing each box's cargo type with the diamond's name.
    EXPECT_EQ(std::ranges::count(CargoBox::Boxes, GoodsType::ZentarksDiamond->_typeName, &CargoBox::_cargoType), 3);

    // The diamonds are still afloat, so the wreck's boxes are counted as an increase of at least
    // five.
    const auto boxes = CargoBox::Boxes.size();
    EXPECT_TRUE(Meet("Shipwreck")->ended);
    EXPECT_GE(CargoBox::Boxes.size(), boxes + 5);
}

TEST_F(EncounterTest, AnIntimidatedTargetGivesInAloneAndNearlyBroken) {
    std::string surrendered;
    subscriptions +=
        bus.on(Events::EVENT_NPC_INTIMIDATED_SUCCESS, [&](const std::string& name) { surrendered = name; });
    auto job = makeRef<StarSystemEvent>(Kind::Intimidate);
    job->nameNPC = "Debtor";
    job->NPC_char = CharacterType::Tourist1;
    // One supporter makes two ships: npcLink 0 is the target and npcLink 1 its escort.
    job->shipPirateSupport = 1;
    bus.emit(Events::CREATE_SYSTEM_EVENT, job);
    Approach(*job);
    Answer("Ev_NpcActAnsw3");

    ShipInfo& debtor = *job->npcLink.at(0)->info;
    Player().StandDown(nullptr);
    // A quarter of the hull is not enough while the escort lives, so no name has arrived yet. Once
    // the escort is dead the target gives in.
    debtor.SetHull(debtor.HullMax * 0.25);
    Play(1.5);
    EXPECT_EQ(surrendered, "");
    ShootDown({job->npcLink.at(1)});
    EXPECT_EQ(surrendered, "Debtor");
}

TEST_F(EncounterTest, ARatingBattleCountsUnlessModsAreInUse) {
    const std::string system = ArenaLevel::Levels[0].systemName;
    // With a mod switched on the battle refuses to start: its notice is spoken and the question is
    // not asked.
    Game::save_settings->_mods.isStoryOn = true;
    game.set("arrive", system);
    Approach(*Listed(Kind::Arena));
    EXPECT_TRUE(Said("Arena_NoMods"));
    EXPECT_FALSE(Said("ArenaQuestion"));

    Game::save_settings->_mods.isStoryOn = false;
    // Arriving again makes a fresh event, which is why it is looked up anew after the flag is
    // cleared.
    game.set("arrive", system);
    const Ref<StarSystemEvent> battle = Listed(Kind::Arena);
    const std::uint32_t before = Balance();
    Approach(*battle);
    Answer("QuestCancelYes");
    ShootDown(battle->pirateLink);
    EXPECT_EQ(Balance(), before + 80'000);
    // Winning level 0 pays 80,000, raises the level to 1 and names the system of the next battle.
    EXPECT_EQ(Game::save->_extra.arenaLVL, 1);
    EXPECT_THAT(spoken, testing::Contains(text("Arena_Done") + ArenaLevel::Levels[1].systemName));
}

TEST_F(EncounterTest, ARaidEndsWithItsLastRaiderEvenAfterAnEarlyAttack) {
    game.set("arrive", "own");
    game.set("ownStation", "repaired");
    OwnStation().AddCargo(GoodsType::Gold, 100);
    // An early time in slot 0 makes the raid due, so it appears within 11 seconds.
    OwnStation()._lastNextEventTime[0] = 1;
    ASSERT_TRUE(PlayUntil([] { return Listed(Kind::PirateStationAttack) != nullptr; }, 11));
    const Ref<StarSystemEvent> raid = Listed(Kind::PirateStationAttack);

    Approach(*raid, 1000);
    // Targeting a raider and then reporting the position ends the event while the raiders live.
    // Their deaths must still clear slot 0, or the station would go on counting a raid in
    // progress.
    Player().targetObject = raid->pirateLink.at(0);
    bus.emit(Events::SHIP_POSITION, raid->point->position());
    EXPECT_TRUE(raid->ended);
    ShootDown(raid->pirateLink);
    EXPECT_EQ(OwnStation()._eventInProcess[0], 0U);
    EXPECT_EQ(OwnStation()._eventParam[0], 0U);
    EXPECT_FALSE(Said("OwnStationFightOver"));
}

TEST_F(EncounterTest, LongMiningAttractsAMinerAndPirates) {
    game.set("arrive", "Sirius");
    // Clearing the ships first makes shipsNPC 0 the newcomer and not some passer-by.
    Ships().DestroyNPC();
    // Sets the mining time directly in place of a long stretch of mining.
    ShipsManager::miningTime = 500;
    Play(1.1);
    EXPECT_TRUE(Sent("BUTTON_MINING_PIRATE_SPAWN"));
    EXPECT_EQ(Ships().shipsNPC.at(0)->behaivor, NPCType::Miner);
}

TEST_F(EncounterTest, TakenMissionsMeetTheirEncounters) {
    // Puts a card straight into the save. The type's name serves as the target's name, so the two
    // cards differ.
    const auto take = [](const MissionType* type) {
        auto card = Game::save->_progress.missions.emplace_back(makeRef<MissionCard>());
        card->Type = type;
        card->HomeStation = "Thunder Station";
        card->TargetSystem = DBs::GetSystem("Sirius");
        card->TargetShipName = type->_typeName;
        return card;
    };
    const Ref<MissionCard> hunt = take(MissionType::BugHunt);
    const Ref<MissionCard> tour = take(MissionType::Tourist);
    // The cards have to be in the save before arrival, which is when their encounters are created.
    game.set("arrive", "Sirius");
    ASSERT_TRUE(PlayUntil([this] { return game.sees("DropTourist"); }, 20));
    Answer("DropTourist");
    EXPECT_TRUE(tour->Failed());
    // Dropping the tourist early fails the card and leaves one escape pod in space.
    EXPECT_EQ(std::ranges::count(CargoBox::Boxes, "EscapePodRare", &CargoBox::_cargoType), 1);

    // The lowest level has no mother ship, and is won on arrival.
    ASSERT_TRUE(Listed(Kind::AlienBugsSpawn));
    Approach(*Listed(Kind::AlienBugsSpawn));
    Play(1.5);
    EXPECT_TRUE(hunt->Complete);
}
