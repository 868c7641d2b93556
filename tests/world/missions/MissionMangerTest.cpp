/*
 * Follows mission cards through arrivals, kills and encounter events without ships or a running
 * world. Cards are placed in the save, where the manager finds them; tests then call the manager
 * or emit an event, and check the cards, the balance and the recorded lines and messages. Timed
 * tasks follow the save's play time, which the fixture moves by hand.
 */
#include "world/missions/MissionManger.h"

#include "rules/career/MissionCard.h"
#include "rules/galaxy/DBs.h"
#include "rules/quests/AnswerIds.h"
#include "world/SilentWorldTest.h"

namespace {

class MissionsInFlight : public SilentWorldTest {
protected:
    // The cards share one target system and one target name, so a single event can concern several
    // of them. The returned reference and the save share the same card, which lets a test watch it
    // change.
    static Ref<MissionCard> Take(const MissionType* kind, const std::string& home = "Thunder Station") {
        auto card = makeRef<MissionCard>();
        card->SetTerms(kind, ReputationLevel::LowLevel);
        card->HomeStation = home;
        card->TargetSystem = DBs::GetSystem("Sirius");
        card->TargetShipName = "Cmdr Ren Sato";
        return save()._progress.missions.emplace_back(card);
    }

    // The step passed on is zero, so whatever falls due does so through the save's clock.
    void Wait(double seconds) {
        save()._progress.timeSpentInGame += seconds;
        manager.Update(0);
    }

    MissionManger manager;
};

TEST_F(MissionsInFlight, ATouristSpeaksUpTenSecondsAfterArrival) {
    const auto card = Take(MissionType::Tourist);
    manager.CheckSystemChange("Sol");
    EXPECT_FALSE(card->Complete);
    manager.CheckSystemChange("Sirius");
    EXPECT_TRUE(card->Complete);
    // At exactly ten seconds nothing is said yet. Half a second later the tourist speaks, and the
    // next 30 seconds must not repeat the line.
    Wait(10);
    EXPECT_TRUE(lines.empty());
    Wait(0.5);
    Wait(30);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].Answers().at(0).id, AnswerIds::ANSWER_DROP_TOURIST);
}

TEST_F(MissionsInFlight, TasksDoNotFollowThePlayerOutOfTheirSystem) {
    Take(MissionType::Tourist);
    manager.CheckSystemChange("Sirius");
    // Leaving before the ten seconds are up drops the waiting line, even though the card itself
    // stays taken.
    manager.CheckSystemChange("Sol");
    Wait(60);
    EXPECT_TRUE(lines.empty());
}

TEST_F(MissionsInFlight, AKillSettlesEachKindOfCardInItsOwnWay) {
    const auto rescue = Take(MissionType::RescueMission);
    const auto caravan = Take(MissionType::CaravanHunt);
    const auto hunt = Take(MissionType::PirateHunt);
    const auto secondHunt = Take(MissionType::PirateHunt);
    // The same victim reported with "Atom" brings no message. The cards settle when it is reported
    // with "Ion".
    manager.CheckShipDestroyed("Atom", "Cmdr Ren Sato");
    EXPECT_TRUE(messages.empty());

    manager.CheckShipDestroyed("Ion", "Cmdr Ren Sato");
    EXPECT_TRUE(rescue->Failed());
    // A caravan card is neither failed nor completed here; it loses its target's name.
    EXPECT_TRUE(caravan->TargetShipName.empty());
    EXPECT_TRUE(hunt->Complete);
    // One kill pays for one hunt: the card taken first is completed, the second stays open, and a
    // single action is sent.
    EXPECT_FALSE(secondHunt->Complete);
    EXPECT_EQ(actions, std::vector<std::string>{ButtonNames::BUTTON_ACTION_MISSION_HUNT_COMPLETE});
}

TEST_F(MissionsInFlight, AContractFromABarPaysOnTheSpot) {
    // The empty home station marks a contract with nowhere to report back to, so the card is paid
    // and removed at the kill.
    Take(MissionType::ContractMurder, "");
    manager.CheckShipDestroyed("Ion", "Cmdr Ren Sato");
    EXPECT_TRUE(save()._progress.missions.empty());
    EXPECT_EQ(save()._cargo->balance, CargoData::kStartBalance + 120'000);
    EXPECT_TRUE(messages.at(0).msg.ends_with(" 120,000 CR"));
}

TEST_F(MissionsInFlight, EncountersCompleteTheirCardsEvenLate) {
    const MissionCards cards{Take(MissionType::RescueMission), Take(MissionType::Intimidate),
                             Take(MissionType::BugHunt)};
    // A very long wait comes first, so that a card which could still run out would show as failed.
    Wait(1e6);
    bus.emit(Events::NPC_RECUE_COMPLETE, "Cmdr Ren Sato");
    bus.emit(Events::EVENT_NPC_INTIMIDATED_SUCCESS, "Cmdr Ren Sato");
    // The bug hunt is matched by its system, the other two by the name of the ship.
    bus.emit(Events::EVENT_BUGS_KILLED, "Sirius");
    for (const auto& card : cards) EXPECT_TRUE(card->Complete && !card->Failed()) << card->Type->Name();
}

}  // namespace
