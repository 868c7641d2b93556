// The random encounters that are fights: a pirate gang, a civilian under attack, the police against pirates, and
// aliens among themselves.
#include <fmt/format.h>

#include <algorithm>

#include "rules/career/Karma.h"
#include "rules/career/NameGenerator.h"
#include "rules/encounters/EncounterRewards.h"
#include "rules/galaxy/DBs.h"
#include "rules/goods/GoodsType.h"
#include "world/Chance.h"
#include "world/encounters/EncounterKit.h"
#include "world/particles/ParticalsManager.h"

namespace {

/// Pirates lie in wait and hail the player, who may let them go.
class PirateGang final : public Encounter {
public:
    using Encounter::Encounter;

    void Spawn() override {
        SkipDraw();
        BringWaitingPirates(ShipLevel::Level4);
        SendAction(ButtonNames::BUTTON_EVENT_SPAWN_PIRATES);
    }

    // A gang that was shot at before it could speak gets no dialogue, and the encounter closes at
    // once. Otherwise it stays open, and `Answer` closes it.
    Then Hail() override {
        if (AttackedEarly(event.pirateLink)) {
            Close();
        } else {
            Speech::Say(PirateLine(Speech::AnyKey("Ev_PirAct", 1, 2), TwoAnswers("Ev_PirAct3", "Ev_PirAct4")));
            SendAction(ButtonNames::BUTTON_EVENT_ACTIVATE_PIRATES);
        }
        return Then::PassOn;
    }

    Then Answer(int answer) override {
        // The gang may have died while the dialogue was open, and then there is nobody left to
        // calm or to fight.
        if (!Leader(event.pirateLink)) return Abandon();
        if (answer == EVENT_ANSWER_A) {
            Calm(event.pirateLink, NPCType::Pirate);
        } else if (answer == EVENT_ANSWER_B) {
            Speech::Say(PirateLine(Speech::AnyKey("Ev_PirateAgro", 1, 3)));
            EngageGroup(event.pirateLink);
            // Of the two answers only the fight raises the flag. A gang that was let go brings no
            // thanks from here if it dies later.
            event.checkForReward = true;
        }
        Close();
        return Then::PassOn;
    }

    // Waits for the whole gang, escorts included, and not just for its leader. The flag goes down
    // before the thanks are given.
    void CheckOutcome() override {
        if (!Survivors(event.pirateLink).empty()) return;
        event.checkForReward = false;
        EarnStationsThanks();
        SendAction(ButtonNames::BUTTON_EVENT_END_PIRATES);
    }

private:
    // The stations of the current system decide what is given. If they give nothing, the karma
    // isn't credited either.
    static void EarnStationsThanks() {
        const auto thanks = EncounterRewards::ThankForBeatenGang(DBs::GetStations(WorldState::currSystemName));
        if (!thanks) return;
        ShowReward(*thanks);
        Karma::Credit(Karma::Deed::PirateGangBeaten);
    }
};

/// A civilian is under attack and pays whoever gets him out of it alive.
class Assault : public Encounter {
public:
    // What sets one kind of rescue apart from another. `gift` is a reference and is read only when
    // the fight is over, so it must be bound to rows that outlive the encounter, never to a
    // temporary.
    struct Terms {
        ActionName spawnAction, hailAction, endAction;
        const Rows<CraftMaterial>& gift;
        Karma::Deed deed;
    };

    Assault(StarSystemEvent& record, const Terms& kindTerms) : Encounter(record), terms(kindTerms) {}

    // The subclass brings the attacker, and this class does the rest. The first ship of each list
    // is the one that counts from here on, and either list may turn out empty, so both are checked
    // before `front` is used.
    void Spawn() override {
        BringAttacker();
        BringCivilian();
        if (BothAlive()) {
            Ship& attacker = *event.pirateLink.front();
            Ship& victim = *event.npcLink.front();
            SetOn(attacker, victim);
            SetOn(victim, attacker);
            // The marker goes along with the victim, so the player is led to the fight wherever it
            // drifts.
            event.point->FollowObject(&victim);
        }
        SendAction(terms.spawnAction);
    }

    Then Hail() override {
        if (!BothAlive()) return Abandon();
        CallForHelp(Rndm::integer(1, 3));
        SendAction(terms.hailAction);
        return Then::PassOn;
    }

    // Answer A leaves the civilian to his fate and ends the encounter. Any other answer means
    // help, and from then on `CheckOutcome` decides about the pay.
    Then Answer(int answer) override {
        Ship* player = ShipsManager::LivePlayer();
        // Time passes between the call and the answer. If either side or the player has died by
        // then, there is no fight to join.
        if (!BothAlive() || !player) return Abandon();
        if (answer == EVENT_ANSWER_A) {
            Karma::Credit(Karma::Deed::LookedAway);
            return Abandon();
        }

        Ship& attacker = *event.pirateLink.front();
        // Drawn once and used twice below, so that what the attacker is told in `Challenge` agrees
        // with whom he then goes for. In half of the cases he stays on his victim.
        const bool turnsOnPlayer = RandomChance(0.5);
        Challenge(attacker, *player, turnsOnPlayer);
        player->targetObject = &attacker;
        if (turnsOnPlayer) {
            TokenHit(attacker, *player);
            attacker.targetObject = player;
        }
        EngagePlayerWith(attacker);
        Close();
        event.checkForReward = true;
        return Then::PassOn;
    }

    // It doesn't matter who killed the attacker. The end is announced even if the civilian died
    // too, but the fee, the gift and the karma need him alive.
    void CheckOutcome() override {
        if (!Survivors(event.pirateLink).empty()) return;
        event.checkForReward = false;
        SendAction(terms.endAction);

        const Ships saved = Survivors(event.npcLink);
        if (saved.empty()) return;
        const int fee = EncounterRewards::RescueFee(event.place);
        Speech::Say(NpcLine(Speech::AnyKey("Ev_Alive", 1, 3)));
        PayCredits(fee);
        // The gift drops where the saved ship is, which is why the empty list was ruled out above.
        DropMaterials(*saved.front(), terms.gift);
        CreditGoodDeed(terms.deed);
    }

protected:
    // Must put the attacker into `pirateLink`, as the base class finds him only there. It runs
    // before the civilian is brought in, so it can't rely on `npcLink`.
    virtual void BringAttacker() = 0;
    /// `variant` is 1 or 2.
    virtual void CallForHelp(int variant) = 0;
    /// The attacker learns that the player is stepping in.
    virtual void Challenge(Ship& /*attacker*/, Ship& /*player*/, bool /*turnsOnPlayer*/) {}

private:
    // Checks the leaders only. It must hold before `front` is taken from either list.
    bool BothAlive() const { return Leader(event.pirateLink) && Leader(event.npcLink); }

    const Terms terms;
};

class PirateOnMiner final : public Assault {
public:
    explicit PirateOnMiner(StarSystemEvent& record)
        : Assault(record, {.spawnAction = ButtonNames::BUTTON_EVENT_SPAWN_PIRATEvsNPC,
                           .hailAction = ButtonNames::BUTTON_EVENT_ACTIVATE_PIRATEvsNPC,
                           .endAction = ButtonNames::BUTTON_EVENT_END_PIRATEvsNPC,
                           .gift = CraftMaterial::fromNPCvsPirate,
                           .deed = Karma::Deed::CivilianSaved}) {}

private:
    static constexpr double kPirateDistance = 150;

    void BringAttacker() override {
        Bring(Order(event.shipPirate, NPCType::Enemy, ShipLevel::Level4, event.namePirate, event.Pirate_char,
                    NearMarker(kPirateDistance)),
              event.pirateLink);
    }

    // Variant 2 uses the keys Ev_PvN2_1 for the civilian's plea, Ev_PvN2_2 for the pirate's line,
    // and Ev_PvN2_3 and Ev_PvN2_4 for the answers. The answers hang on the last line, so the
    // player hears both before choosing.
    void CallForHelp(int variant) override {
        const auto key = [variant](int line) { return fmt::format("Ev_PvN{}_{}", variant, line); };
        Speech::Say({NpcLine(key(1)), PirateLine(key(2), TwoAnswers(key(3), key(4)))});
    }

    void Challenge(Ship& pirate, Ship& player, bool turnsOnPlayer) override {
        Speech::Say(PirateLine(Speech::AnyKey("Ev_PirateAgro", 1, 3)));
        if (turnsOnPlayer) pirate.wasFirstAttackedMessage = true;
        pirate.LockBy(player);
    }
};

class SwarmOnExplorer final : public Assault {
public:
    explicit SwarmOnExplorer(StarSystemEvent& record)
        : Assault(record, {.spawnAction = ButtonNames::BUTTON_EVENT_SPAWN_ANGLERvsNPC,
                           .hailAction = ButtonNames::BUTTON_EVENT_ACTIVATE_ANGLERvsNPC,
                           .endAction = ButtonNames::BUTTON_EVENT_END_ANGLERvsNPC,
                           .gift = CraftMaterial::fromNPCvsAngler,
                           .deed = Karma::Deed::ExplorerSaved}) {}

private:
    void BringAttacker() override { BringSwarmMother(); }

    // Only the explorer speaks, so the keys run one short of the miner's: for variant 1, Ev_AvN1_1
    // is the plea, and Ev_AvN1_2 and Ev_AvN1_3 are the answers.
    void CallForHelp(int variant) override {
        const auto key = [variant](int line) { return fmt::format("Ev_AvN{}_{}", variant, line); };
        Speech::Say(NpcLine(key(1), TwoAnswers(key(2), key(3))));
    }
};

/// Draws the models of one side of a pitched battle, in which a second capital ship is rare.
class BattleLine {
public:
    /// The flagship, if there is one, takes the first place.
    explicit BattleLine(const ShipType* firstModel) : flagship(firstModel) {}

    const ShipType* NextModel() {
        const ShipType* model = Rndm::pick(ShipType::enumBattle);
        // The exchange empties `flagship`, so it is handed out once. It can't be redrawn below,
        // because no capital ship has been counted yet on the first call.
        if (flagship) model = std::exchange(flagship, nullptr);
        // Redraws only once the side has a capital ship. If the first draw and two redraws are
        // capital and the third redraw is smaller, `redrawsLeft` falls from 10 to 7.
        for (; hasCapital && model->shipSize == kCapitalSize && redrawsLeft > 0; --redrawsLeft) {
            model = Rndm::pick(ShipType::enumBattle);
        }
        hasCapital = hasCapital || model->shipSize == kCapitalSize;
        return model;
    }

private:
    static constexpr int kCapitalSize = 5;

    const ShipType* flagship;
    bool hasCapital = false;
    // Shared by the whole side, not renewed for each ship. It also bounds the loop: when it is
    // used up, another capital ship is let through.
    int redrawsLeft = 10;
};

/// Pirates and the system's guards are at each other's throats, and both would pay for another gun.
class PiratesAgainstLaw final : public Encounter {
public:
    using Encounter::Encounter;

    void Spawn() override {
        // The upper bound is excluded, so each side has 3 or 4 ships. With 4, both sides are led
        // by their flagships.
        const int shipsPerSide = Rndm::integer(3, 5);
        BringPirates(shipsPerSide);
        BringGuards(shipsPerSide);
        // Picking a target and taking `front` both need ships on each side. The targets are drawn
        // independently, so several ships may go for the same one.
        if (!checkBotsDead()) {
            for (Ship* guard : event.npcLink) SetOn(*guard, *Rndm::pick(event.pirateLink));
            for (Ship* pirate : event.pirateLink) SetOn(*pirate, *Rndm::pick(event.npcLink));
            event.point->FollowObject(event.npcLink.front());
        }
        SendAction(ButtonNames::BUTTON_EVENT_SPAWN_PIRATEvsLAW);
    }

    // The police speak first and the pirates second, and the three answers hang on the pirates'
    // line.
    Then Hail() override {
        if (checkBotsDead()) return Abandon();
        const std::string answers =
            TwoAnswers("Ev_PvLaw1_3", "Ev_PvLaw1_4") + Speech::Answer(EVENT_ANSWER_C, "Ev_PvLaw1_5");
        Speech::Say({PoliceLine("Ev_PvLaw1_1"), PirateLine("Ev_PvLaw1_2", answers)});
        SendAction(ButtonNames::BUTTON_EVENT_ACTIVATE_PIRATEvsLAW);
        return Then::PassOn;
    }

    Then Answer(int answer) override {
        if (checkBotsDead()) return Abandon();
        // This answer changes nothing: the encounter isn't closed, no side is taken and no flag is
        // raised.
        if (answer == EVENT_ANSWER_D) return Then::PassOn;
        // Staying out ends the encounter before `checkForReward` is raised, so neither side pays,
        // whoever wins.
        if (answer == EVENT_ANSWER_C) {
            Karma::Credit(Karma::Deed::StayedOutOfLawsFight);
            ChangeMassBehaivor(NPCType::Enemy, NPCType::LawForces);
            return Abandon();
        }

        // A and any other answer that gets this far count as siding with the law. The choice is
        // kept because `CheckOutcome` needs it when no pirate is left to show his role.
        sidedWithPirates = answer == EVENT_ANSWER_B;
        if (sidedWithPirates) {
            Speech::Say(PirateLine("Ev_PvLaw1_7"));
            ChangeMassBehaivor(NPCType::Ally, NPCType::Enemy);
        } else {
            Speech::Say(PoliceLine("Ev_PvLaw1_6"));
            ChangeMassBehaivor(NPCType::Enemy, NPCType::Ally);
        }
        Close();
        event.checkForReward = true;
        return Then::PassOn;
    }

    // The battle is over when either side is gone. The player is paid by the law if no pirate is
    // left and he didn't side with them, or by the pirates if one of them survives as his ally. If
    // his side lost, he gets nothing, but the end is announced all the same.
    void CheckOutcome() override {
        if (!checkBotsDead()) return;
        event.checkForReward = false;
        const Ships pirates = Survivors(event.pirateLink);
        // `Answer` makes the pirates allies when the player sides with them, so a surviving ally
        // among them means that his side won.
        const bool isPirateAlly =
            std::ranges::any_of(pirates, [](const Ship* pirate) { return pirate->behaivor == NPCType::Ally; });
        if (pirates.empty() && !sidedWithPirates) {
            AddReward(Karma::Deed::SidedWithLaw, {CraftMaterial::LegacyFirmware});
        } else if (isPirateAlly) {
            AddReward(Karma::Deed::SidedWithPirates, CraftMaterial::fromLawShip);
        }
        SendAction(ButtonNames::BUTTON_EVENT_END_PIRATEvsLAW);
    }

private:
    static constexpr double kBattleRadius = 220;
    static constexpr int kShipsWithFlagship = 4;
    static constexpr std::uint32_t kGuardWhite = 0xFFFFFFFF;

    /// Whether either side has no ship left.
    bool checkBotsDead() const { return Survivors(event.pirateLink).empty() || Survivors(event.npcLink).empty(); }

    // A side of 4 opens with its flagship, and a side of 3 is drawn at random throughout. The line
    // is made once, outside the loop, because it remembers whether a capital ship is already
    // there.
    void BringPirates(int count) {
        BattleLine line(count == kShipsWithFlagship ? ShipType::TITAN : nullptr);
        for (int i = 0; i < count; ++i) {
            const ShipType* model = line.NextModel();
            const std::string name = NameGenerator::GetName();
            Bring(Order(model, NPCType::Enemy, ShipLevel::Level6, name, event.Pirate_char, NearMarker(kBattleRadius)),
                  event.pirateLink);
        }
    }

    void BringGuards(int count) {
        BattleLine line(count == kShipsWithFlagship ? ShipType::HYPERION : nullptr);
        for (int i = 0; i < count; ++i) {
            const ShipType* model = line.NextModel();
            // The guards are numbered from 1, so a side of 4 runs from Guard Ship 1 to Guard Ship
            // 4 and no two share a name.
            MissionTask guard = Order(model, NPCType::Ally, ShipLevel::Level6, fmt::format("Guard Ship {}", i + 1),
                                      CharacterType::PoliceForces, NearMarker(kBattleRadius));
            guard.color = kGuardWhite;
            Bring(guard, event.npcLink);
        }
    }

    /// The winners pay the player and go back to their business.
    void AddReward(Karma::Deed deed, const Rows<CraftMaterial>& materials) {
        PayCredits(EncounterRewards::BattleFee());
        DropMaterials(*ShipsManager::player_ship, materials);
        Karma::Credit(deed);
        ChangeMassBehaivor(NPCType::Trader, NPCType::LawForces);
        // The new roles don't say whom a ship is after, so the targets are cleared separately on
        // both sides.
        for (Ship* pirate : event.pirateLink) pirate->targetObject.reset();
        for (Ship* guard : event.npcLink) guard->targetObject.reset();
    }

    bool sidedWithPirates = false;
};

/// Three scouts hunt a swarm mother. They say nothing, and leave diamonds behind when she is dead.
class AlienHunt final : public Encounter {
public:
    using Encounter::Encounter;

    // This encounter has neither a greeting nor an answer of its own, so the flag goes up right
    // here. The hunt can be decided without the player ever coming near.
    void Spawn() override {
        BringSwarmMother();
        for (int i = 0; i < kScouts; ++i) {
            Bring(Order(ShipType::SARF_SCOUT, NPCType::Automaton, ShipLevel::Level1,
                        text("ShipTypesarffScout") + std::to_string(i), event.NPC_char, Marker()),
                  event.npcLink);
        }
        Ship* mother = Leader(event.pirateLink);
        // Both leaders are needed before anyone gets a target. The mother goes for the first scout
        // only, while all the scouts go for her.
        if (Ship* firstScout = Leader(event.npcLink); mother && firstScout) {
            SetOn(*mother, *firstScout);
            for (Ship* scout : event.npcLink) SetOn(*scout, *mother);
            event.point->FollowObject(firstScout);
        }
        event.checkForReward = true;
        SendAction(ButtonNames::BUTTON_EVENT_SPAWN_ZENTARKS);
    }

    // Depends on the mother alone. If the scouts die first, the encounter goes on until she is
    // dead as well.
    void CheckOutcome() override {
        if (!Survivors(event.pirateLink).empty()) return;
        event.checkForReward = false;
        Close();
        // One diamond for each scout still alive, dropped where that scout is: two survivors leave
        // two, and none leave nothing.
        for (const Ship* scout : Survivors(event.npcLink)) {
            Particles().AddAsteroidCargo(scout, scout->x, scout->y, GoodsType::ZentarksDiamond->_typeName, 1,
                                         kDiamondTint);
        }
        SendAction(ButtonNames::BUTTON_EVENT_END_ZENTARKS);
    }

private:
    static constexpr int kScouts = 3;
    static constexpr std::uint32_t kDiamondTint = 0xFFC1E48C;
};

}  // namespace

// Null means that the event is no fight, so the caller must check the result. A new kind of fight
// needs its line here, or it is never made.
Ref<Encounter> MakeFight(StarSystemEvent& event) {
    using Kind = StarSystemEventType;
    if (event.type == Kind::PirateActivity) return makeRef<PirateGang>(event);
    if (event.type == Kind::PirateVsNPC) return makeRef<PirateOnMiner>(event);
    if (event.type == Kind::AnglerVsNPC) return makeRef<SwarmOnExplorer>(event);
    if (event.type == Kind::PirateVsLaw) return makeRef<PiratesAgainstLaw>(event);
    if (event.type == Kind::ZentarksVsAngler) return makeRef<AlienHunt>(event);
    return nullptr;
}
