// The targets of missions that wait for the player at a marked place. The mission manager sends their events, and
// completes the missions from what is announced here and from the ships' deaths.
#include <algorithm>

#include "rules/ships/DamageTable.h"
#include "world/encounters/EncounterKit.h"
#include "world/encounters/LawGuards.h"

namespace {

/// There is nothing to discuss: he attacks as soon as the player is close.
class WantedPirate final : public Encounter {
public:
    using Encounter::Encounter;

    void Spawn() override {
        BringWaitingPirates(event.Pirate_level);
        SendAction(ButtonNames::BUTTON_EVENT_SPAWN_PIRATE_MISSION);
    }

    // Closes at once, as no answer is awaited. The group is set on the player before the leader is
    // looked up, and the leader may be missing.
    Then Hail() override {
        Close();
        EngageGroup(event.pirateLink);
        const Ship* pirate = Leader(event.pirateLink);
        // Automatons and swarm mothers attack without a word, as the threats are written for a
        // human pirate.
        if (pirate && pirate->type != ShipType::AUTOMATON && pirate->type != ShipType::ANGLER_MOTHER) {
            Speech::Say(PirateLine(Speech::AnyKey("PirateSpawnText", 1, 3)));
        }
        SendAction(ButtonNames::BUTTON_EVENT_ACTIVATE_PIRATE_MISSION);
        return Then::PassOn;
    }
};

/// A civilian with escorts, whom the player is paid to kill or to frighten.
class MarkedCivilian final : public Encounter {
public:
    using Encounter::Encounter;

    // The escorts come with the same order as the civilian and land in the same list, with him in
    // front. The rest of the class relies on that order.
    void Spawn() override {
        SkipDraw();
        MissionTask order =
            Order(event.shipNPC, NPCType::Trader, event.Pirate_level, event.nameNPC, event.NPC_char, Marker());
        order.TaskType = MissionTaskType::SpawnMurderTarget;
        order.supportShips = event.shipPirateSupport;
        Bring(order, event.npcLink);
        Hold(event.npcLink);
        GiveRole(event.npcLink, NPCType::Trader);
        // Ties each escort to the civilian as its master. He is skipped, or he would become his
        // own master. With an empty list the loop doesn't run, so `front` is never asked for.
        for (Ship* escort : event.npcLink) {
            if (escort == event.npcLink.front()) continue;
            escort->hasMasterShip = true;
            escort->MasterShip = event.npcLink.front();
        }
        SendAction(ButtonNames::BUTTON_EVENT_SPAWN_NPC_KILLTARGET);
    }

    Then Hail() override {
        // A target that was shot at before the greeting doesn't talk any more. The marker is
        // removed and no answer will come.
        if (AttackedEarly(event.npcLink)) {
            event.point->killMe = true;
            return Then::PassOn;
        }
        // The first answer is the same for both kinds of mission. The second names what the player
        // came for, to frighten or to kill.
        const std::string answers = TwoAnswers("Ev_NpcActAnsw1", ToFrighten() ? "Ev_NpcActAnsw3" : "Ev_NpcActAnsw2");
        const DialogText greeting = NpcLine(Speech::AnyKey("Ev_NpcAct", 1, 3), answers);
        SendAction(ToFrighten() ? ButtonNames::BUTTON_EVENT_ACTIVATE_INTIMIDATE
                                : ButtonNames::BUTTON_EVENT_ACTIVATE_MURDERCONTRACT);
        Speech::Say(greeting);
        return Then::PassOn;
    }

    // Closes whatever the answer is. The flag is raised only for intimidation, because
    // `CheckOutcome` reports nothing but a surrender or its failure. A contract to kill is settled
    // by the ship's death.
    Then Answer(int answer) override {
        Close();
        if (!Leader(event.npcLink)) {
            // With the target already dead, an intimidation still has to be reported as failed.
            // The raised flag leaves that to `CheckOutcome`, which then finds a hull of 0.
            event.checkForReward = ToFrighten();
        } else if (answer == EVENT_ANSWER_A) {
            Calm(event.npcLink, NPCType::Trader);
            event.checkForReward = ToFrighten();
        } else if (answer == EVENT_ANSWER_B) {
            Speech::Say(NpcLine(Speech::AnyKey("Ev_NpcActAnsw", 4, 6)));
            // The police are rolled for only on this answer, when the player openly threatens a
            // civilian.
            RollLawGuard();
            EngageGroup(event.npcLink);
            event.checkForReward = ToFrighten();
        }
        return Then::PassOn;
    }

    /// He gives in once his escorts are gone and his hull is nearly so.
    void CheckOutcome() override {
        Ship* target = Leader(event.npcLink);
        // The target is one of the survivors himself, so he is taken off the count. With him and
        // one escort alive, 2 > 1 holds and the wait goes on. With only an escort left, 1 > 0
        // holds too, so a failure is reported once that escort is gone.
        const bool escorted = std::ssize(Survivors(event.npcLink)) > (target ? 1 : 0);
        const double hull = target ? target->info->Hull() / target->info->HullMax : 0;
        // A hull of 30 out of 120 is 0.25 and means surrender, while 0.3 exactly doesn't yet.
        if (escorted || hull >= kSurrenderHull) return;

        event.checkForReward = false;
        // Catches the dead target, for whom `hull` was set to 0. Below this line `target` is never
        // null.
        if (hull <= 0) return bus.emit(Events::EVENT_NPC_INTIMIDATED_FAILED, std::string(event.nameNPC));
        bus.emit(Events::EVENT_NPC_INTIMIDATED_SUCCESS, std::string(event.nameNPC));
        target->wasFirstAttackedMessage = false;
        target->StandDown(nullptr);
        DialogText surrender = NpcLine(Speech::AnyKey("Ev_NpcActAnsw", 7, 8));
        surrender.showTimeSec = kNoticeSeconds;
        Speech::Say(surrender);
    }

private:
    static constexpr double kSurrenderHull = 0.3;

    bool ToFrighten() const { return event.type == StarSystemEventType::Intimidate; }
};

/// Swarm mothers that go for the player on sight. The marker stays even when they are dead.
class SwarmNest final : public Encounter {
public:
    using Encounter::Encounter;

    // Here `shipPirateSupport` is the number of mothers themselves, not of escorts, and their
    // names are numbered from 1.
    void Spawn() override {
        for (int number = 1; number <= event.shipPirateSupport; ++number) BringSwarmMother(std::to_string(number));
        // They are set on the player as soon as they appear, without waiting for him to come near.
        // That is why the flag also goes up here and not only in `Hail`.
        for (Ship* mother : event.pirateLink) {
            mother->behaivor = NPCType::Enemy;
            mother->Attack(ShipsManager::player_ship);
            mother->slaveShipMode = ShipSlaveAction::Attack;
            const Blow token = Blows::Provocation();
            mother->AddDamage(token.damage, token.kind, ShipsManager::player_ship);
        }
        event.checkForReward = true;
        SendAction(ButtonNames::BUTTON_EVENT_SPAWN_BUGHUNT);
    }

    Then Hail() override {
        // If the player struck first, only the marker goes. The flag raised at the spawn isn't
        // touched here.
        if (AttackedEarly(event.pirateLink)) {
            event.point->killMe = true;
        } else {
            event.checkForReward = true;
            SendAction(ButtonNames::BUTTON_EVENT_ACTIVATE_ALIENBUGS);
        }
        return Then::PassOn;
    }

    // Needs every mother dead. The report carries the name of the system and not of the ships, so
    // whoever listens can match it only by place.
    void CheckOutcome() override {
        if (!Survivors(event.pirateLink).empty()) return;
        event.checkForReward = false;
        bus.emit(Events::EVENT_BUGS_KILLED, std::string(WorldState::currSystemName));
    }
};

}  // namespace

// Null means that the event is no mission target. Two types share `MarkedCivilian`, which tells
// them apart by the event's type, so another type added to that line would be treated as a
// contract to kill.
Ref<Encounter> MakeMissionTarget(StarSystemEvent& event) {
    using Kind = StarSystemEventType;
    if (event.type == Kind::PirateMission) return makeRef<WantedPirate>(event);
    if (event.type == Kind::NPCKillContract || event.type == Kind::Intimidate) return makeRef<MarkedCivilian>(event);
    if (event.type == Kind::AlienBugsSpawn) return makeRef<SwarmNest>(event);
    return nullptr;
}
