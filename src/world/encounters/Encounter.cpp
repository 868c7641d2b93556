/*
 * Provides the steps from which encounters are built: ending an event, bringing ships to its
 * marker, starting or calming a fight, talking and paying. Ships are requested over the bus, and
 * those made are collected in the event's pirateLink or npcLink, which the fighting steps then
 * take as a side. The first ship of a side is its leader, so the order in which ships are appended
 * matters. Steps that involve the player look him up on each call and do nothing without a live
 * one.
 */
#include "world/encounters/Encounter.h"

#include <algorithm>

#include "rules/encounters/EncounterRewards.h"
#include "rules/ships/DamageTable.h"
#include "world/encounters/EncounterKit.h"
#include "world/particles/ParticalsManager.h"

namespace {

constexpr double kSwarmMotherDistance = 150;

}  // namespace

// The manager tests `ended` before it spawns, hails, answers or reports a loss, so this shuts all
// of those off. The marker is only flagged here, and its manager removes it later. The marker must
// already exist.
void Encounter::Close() {
    event.ended = true;
    event.point->killMe = true;
}

Encounter::Then Encounter::Abandon() {
    Close();
    return Then::Stop;
}

// Spawning

engine::Point Encounter::Marker() const {
    return event.point->position();
}

engine::Point Encounter::NearMarker(double distance) const {
    const engine::Point offset = Polar(Rndm::float_(0, kTwoPi), distance);
    return {event.point->x + offset.x, event.point->y + offset.y};
}

MissionTask Encounter::Order(const ShipType* model, const NPCType* role, const ShipLevel* level, std::string name,
                             const CharacterType* portrait, engine::Point place) {
    MissionTask order;
    order.shipType = model;
    order.shipBehavior = role;
    order.shipLevel = level;
    order.shipName = std::move(name);
    order.charType = portrait;
    order.straightX = place.x;
    order.straightY = place.y;
    // Asks for the new ships to be handed back in `link`, from which Bring collects them.
    order.linkRequest = true;
    return order;
}

void Encounter::Bring(MissionTask order, Ships& side) {
    bus.emit(Events::SPAWN_PIRATE, order);
    // The links are read as soon as emit returns, so the handler has to fill them during the call.
    // An empty list adds nothing.
    side.insert(side.end(), order.link.begin(), order.link.end());
}

void Encounter::BringWaitingPirates(const ShipLevel* level) {
    MissionTask order = Order(event.shipPirate, NPCType::Enemy, level, event.namePirate, event.Pirate_char, Marker());
    order.supportShips = event.shipPirateSupport;
    Bring(order, event.pirateLink);
    Hold(event.pirateLink);
}

void Encounter::BringSwarmMother(const std::string& nameSuffix) {
    Bring(Order(ShipType::ANGLER_MOTHER, NPCType::Angler, ShipLevel::Level1, text("ShipTypeMother") + nameSuffix,
                event.Pirate_char, NearMarker(kSwarmMotherDistance)),
          event.pirateLink);
}

void Encounter::BringCivilian() {
    Bring(Order(event.shipNPC, NPCType::Trader, ShipLevel::Level3, event.nameNPC, event.NPC_char, Marker()),
          event.npcLink);
}

// Calm undoes this by clearing Freeze.
void Encounter::Hold(const Ships& side) {
    for (Ship* ship : side) {
        ship->Freeze = true;
        ship->StandDown(nullptr);
    }
}

// Fighting

Ship* Encounter::Leader(const Ships& side) {
    // Only the first ship is looked at. If it is dead the result is null, even when Survivors
    // would still return its escorts.
    return !side.empty() && side.front()->IsAlive() ? side.front().get() : nullptr;
}

Encounter::Ships Encounter::Survivors(const Ships& side) {
    // Working on a copy lets callers hit or re-role ships in a loop while the event's own list
    // changes.
    Ships alive = side;
    std::erase_if(alive, [](const Ship* ship) { return !ship->IsAlive(); });
    return alive;
}

void Encounter::TokenHit(Ship& victim, Ship& attacker) {
    const Blow token = Blows::SettingOn();
    victim.AddDamage(token.damage, token.kind, &attacker);
}

void Encounter::SetOn(Ship& attacker, Ship& victim) {
    attacker.Attack(&victim);
    // The token hit lands on the attacker with the victim as its source, which wakes the attacker
    // and turns it on the victim. Note that TokenHit takes the victim first and SetOn takes it
    // second.
    TokenHit(attacker, victim);
}

void Encounter::EngagePlayerWith(Ship& enemy) {
    Ship* player = ShipsManager::LivePlayer();
    if (!player) return;
    player->LockBy(enemy);
    player->Engage(enemy);
}

void Encounter::EngageGroup(const Ships& side) {
    Ship* player = ShipsManager::LivePlayer();
    if (!player) return;
    for (Ship* ship : Survivors(side)) {
        player->targetObject = ship;
        // Set before the hit, so whatever reacts to the damage already finds it true.
        ship->wasFirstAttackedMessage = true;
        TokenHit(*ship, *player);
        // The autopilot is sent at the leader alone. If he is dead, the others are still woken but
        // the player's ship is not steered at anyone.
        if (ship == side.front()) EngagePlayerWith(*ship);
    }
}

bool Encounter::PlayerTargets(const Ships& side) {
    const Ship* player = ShipsManager::LivePlayer();
    return player && std::ranges::find(side, player->TargetShip(), &Ref<Ship>::get) != side.end();
}

bool Encounter::AttackedEarly(const Ships& side) {
    if (!PlayerTargets(side)) return false;
    // PlayerTargets has just returned true, which it does only with a live player, so there is no
    // second null check. Unlike EngageGroup, this leaves the autopilot and the first-attack flag
    // alone.
    Ship* player = ShipsManager::LivePlayer();
    for (Ship* ship : Survivors(side)) {
        player->targetObject = ship;
        TokenHit(*ship, *player);
    }
    return true;
}

void Encounter::GiveRole(const Ships& side, const NPCType* role) {
    for (Ship* ship : Survivors(side)) ship->behaivor = role;
}

void Encounter::ChangeMassBehaivor(const NPCType* pirateRole, const NPCType* npcRole) {
    GiveRole(event.pirateLink, pirateRole);
    GiveRole(event.npcLink, npcRole);
}

void Encounter::Calm(const Ships& side, const NPCType* role) {
    for (Ship* ship : Survivors(side)) {
        ship->behaivor = role;
        ship->wasFirstAttackedMessage = true;
        ship->Freeze = false;
        ship->StandDown(nullptr);
    }
}

// Talking and paying

DialogText Encounter::PirateLine(std::string_view key, std::string answers) const {
    return {text(key), event.Pirate_char, kLineSeconds, event.namePirate, std::move(answers)};
}

DialogText Encounter::NpcLine(std::string_view key, std::string answers) const {
    return {text(key), event.NPC_char, kLineSeconds, event.nameNPC, std::move(answers)};
}

DialogText Encounter::PoliceLine(std::string_view key) {
    return {text(key), CharacterType::PoliceForces, kLineSeconds, CharacterType::PoliceForces->ShownName()};
}

void Encounter::PayCredits(int credits) {
    ShowReward(EncounterRewards::Pay(credits));
}

void Encounter::DropMaterials(const Ship& source, const Rows<CraftMaterial>& materials) {
    for (const CraftMaterial* material : materials) {
        Particles().AddMaterialCargo(&source, source.x, source.y, material->_typeName, 1);
    }
}

// One deed counts twice: towards karma, and as one step of the daily helper task.
void Encounter::CreditGoodDeed(Karma::Deed deed) {
    Karma::Credit(deed);
    bus.emit(Events::DAILY_TASK_EVENT, DailyEvent{DailyTaskType::NPCHelper, 1});
}
