// What one kind of event does at each moment that the event manager hands it, and the steps that the kinds share.
// The manager makes one for every event that it accepts, and keeps the event's flags around the calls.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/display/Geometry.h"
#include "rules/career/Karma.h"
#include "rules/common/Payloads.h"
#include "rules/encounters/StarSystemEvent.h"

struct CraftMaterial;

class Encounter : public RefCounted {
public:
    using Ships = StarSystemEvent::Ships;

    /// Whether the events after this one also get the position report or the answer.
    enum class Then { PassOn, Stop };

    explicit Encounter(StarSystemEvent& record) : event(record), keptEvent(&record) {}

    /// The player has slowed down within sight. Called once, and before any other step.
    virtual void Spawn() {}
    /// The player has come close. Called again on each new approach, until the event is closed.
    virtual Then Hail() { return Then::PassOn; }
    /// An encounter's answer was given while this one's dialog is active; it may have been meant for another.
    virtual Then Answer(int /*answer*/) { return Then::PassOn; }
    /// Once a second while `checkForReward` is set.
    virtual void CheckOutcome() {}
    /// Returns whether the ship was this encounter's concern.
    virtual bool NoteDestroyed(const Ship& /*ship*/) { return false; }

    StarSystemEvent& event;

protected:
    static constexpr int kLineSeconds = 2;
    static constexpr int kNoticeSeconds = 3;

    /// Ends the event and takes its marker away.
    void Close();
    /// The same for an encounter that cannot go on, which also ends the handling of the report or answer.
    Then Abandon();

    // Spawning

    engine::Point Marker() const;
    /// That far from the marker, in a seeded direction.
    engine::Point NearMarker(double distance) const;
    /// A request for a ship that stands at rest at `place`.
    static MissionTask Order(const ShipType* model, const NPCType* role, const ShipLevel* level, std::string name,
                             const CharacterType* portrait, engine::Point place);
    /// Appends the ships made to `side`. None is made when the name is taken.
    static void Bring(MissionTask order, Ships& side);
    /// Brings the event's pirate and his escorts to the marker, where they wait.
    void BringWaitingPirates(const ShipLevel* level);
    void BringSwarmMother(const std::string& nameSuffix = {});
    /// Brings the event's NPC to the marker as a trader.
    void BringCivilian();
    static void Hold(const Ships& side);

    // Fighting

    /// The side's main ship while it is alive, else null.
    static Ship* Leader(const Ships& side);
    static Ships Survivors(const Ships& side);
    /// A hit too small to matter, which wakes the victim and makes it fight the attacker.
    static void TokenHit(Ship& victim, Ship& attacker);
    static void SetOn(Ship& attacker, Ship& victim);
    /// Arms the player's ship and sends its autopilot at `enemy`.
    static void EngagePlayerWith(Ship& enemy);
    static void EngageGroup(const Ships& side);
    static bool PlayerTargets(const Ships& side);
    /// Starts the fight, and returns true, if the player has targeted one of the side before a word was said.
    static bool AttackedEarly(const Ships& side);
    static void GiveRole(const Ships& side, const NPCType* role);
    void ChangeMassBehaivor(const NPCType* pirateRole, const NPCType* npcRole);
    /// Sends the side on its way in that role.
    static void Calm(const Ships& side, const NPCType* role);

    // Talking and paying

    DialogText PirateLine(std::string_view key, std::string answers = {}) const;
    DialogText NpcLine(std::string_view key, std::string answers = {}) const;
    static DialogText PoliceLine(std::string_view key);
    /// Adds the credits and shows them in the reward toast.
    static void PayCredits(int credits);
    static void DropMaterials(const Ship& source, const Rows<CraftMaterial>& materials);
    static void CreditGoodDeed(Karma::Deed deed);

private:
    Ref<StarSystemEvent> keptEvent;
};

// Each of these gives the encounter of an event of its own kinds, and null for any other.

Ref<Encounter> MakeFight(StarSystemEvent& event);
Ref<Encounter> MakeDistressCall(StarSystemEvent& event);
Ref<Encounter> MakeMissionTarget(StarSystemEvent& event);
Ref<Encounter> MakeRatingBattle(StarSystemEvent& event);
Ref<Encounter> MakeStationRaid(StarSystemEvent& event);

/// Sends the event of the active rating battle if it is fought in that system.
void OfferRatingBattle(const std::string& system);
