/*
 * Gives each accepted event a marker and an encounter, then drives the encounter from bus events.
 * Position reports lead to spawning and hailing, dialog answers go to encounters whose dialog is
 * active, and a destroyed ship is offered to each until one claims it. A periodic check settles
 * outcomes. Progress is kept in the event's own flags: `spawned`, `dialog_active` and `ended`.
 * `events` and `encounters` are filled and cleared together.
 */
#include "world/encounters/EventManager.h"

#include "rules/career/MissionCard.h"
#include "rules/encounters/Inspection.h"
#include "rules/galaxy/RealStar.h"
#include "rules/galaxy/RoutePoint.h"
#include "rules/goods/GoodsType.h"
#include "world/encounters/EncounterKit.h"
#include "world/encounters/LawGuards.h"

namespace {

constexpr double kHailRadius = 20 * screen::systemScale;
constexpr double kSpawnRadius = 100 * screen::systemScale;
/// At this speed or more the player passes unnoticed.
constexpr double kPassingSpeed = 10;

// The first maker to return an encounter wins. The plain Encounter at the end does nothing in its
// steps, so an event of any other kind still gets an entry.
Ref<Encounter> MakeEncounter(StarSystemEvent& event) {
    for (const auto make : {MakeFight, MakeDistressCall, MakeMissionTarget, MakeRatingBattle, MakeStationRaid}) {
        if (Ref<Encounter> encounter = make(event)) return encounter;
    }
    return makeRef<Encounter>(event);
}

Encounter::Then Approach(Encounter& encounter, engine::Point position, bool slow) {
    StarSystemEvent& event = encounter.event;
    const double squaredDistance = event.point->SquaredDistanceTo(position.x, position.y);
    // Going beyond the spawn radius, at any speed, is what allows a new hail. A player who moves
    // from 15 units out to 50 and back is not hailed again, while one who goes out to 120 is.
    if (squaredDistance > kSpawnRadius * kSpawnRadius) event.dialog_active = false;
    if (!slow) return Encounter::Then::PassOn;

    if (!event.spawned && squaredDistance < kSpawnRadius * kSpawnRadius) {
        // The flag is set before Spawn, so a report raised from within it cannot spawn the ships
        // twice. A slow player first seen inside the hail radius gets both Spawn and Hail from one
        // report.
        event.spawned = true;
        event.activatedTime = Game::PlayTime();
        encounter.Spawn();
    }
    if (event.ended || event.dialog_active || squaredDistance >= kHailRadius * kHailRadius) {
        return Encounter::Then::PassOn;
    }
    event.dialog_active = true;
    return encounter.Hail();
}

/// Puts the tourists who have reached their destination out in escape pods, which fails their missions.
void DropTourists() {
    Ship* player = ShipsManager::LivePlayer();
    if (!player) return;
    for (MissionCard* card : Game::save->_progress.missions) {
        if (card->Type != MissionType::Tourist || card->TargetSystem->Name != WorldState::currSystemName) continue;
        // The card is only marked as failed and stays in the list, so the loop can go on over it.
        // Each card drops one pod.
        card->Complete = false;
        card->TimeStart = MissionCard::ForcedFailure;
        player->DropCargo(GoodsType::EscapePodRare->_typeName, 1);
    }
}

}  // namespace

EventManager::EventManager() {
    subscriptions += bus.on(Events::SHIP_DESTROYED, [this](const Ref<Ship>& ship) { CheckShipDestroyed(*ship); });
    subscriptions += bus.on(Events::SYSTEM_CHANGED, [this](const SystemObjects& objects) { onSystemChanged(objects); });
    subscriptions += bus.on(Events::SHIP_POSITION, [this](engine::Point position) { SHIP_PositionChanged(position); });
    subscriptions += bus.on(Events::DIALOG_BUTTON_END_TOUCH,
                            [this](const DialogAnswer& answer) { onDialogButtonEnd(answer.stepID); });
    subscriptions +=
        bus.on(Events::CREATE_SYSTEM_EVENT, [this](const Ref<StarSystemEvent>& event) { onCreateEvent(event); });
    subscriptions += bus.on(Events::SPAWN_GUARRD_TO_PLAYER, [] { RollLawGuard(); });
}

void EventManager::Destroy() {
    // Subscriptions go first, so that no handler runs on events that are being torn down.
    subscriptions.clear();
    DestroyEvents();
    planets.clear();
    ManagerBase::Destroy();
}

void EventManager::CheckSystemChange(RoutePoint& entered) {
    point = &entered;
}

void EventManager::DestroyEvents() {
    for (const Ref<StarSystemEvent>& event : events) {
        RemoveObject(*event->point);
        // The exchange empties the link, so a record that is still held elsewhere keeps no hold on
        // these ships. They are only flagged here, not deleted.
        for (Ship* ship : std::exchange(event->pirateLink, {})) ship->killMe = true;
        for (Ship* ship : std::exchange(event->npcLink, {})) ship->killMe = true;
    }
    events.clear();
    encounters.clear();
}

void EventManager::Accept(const Ref<StarSystemEvent>& event) {
    // The marker has to exist before the event joins the lists, because Approach and the
    // encounters use `point` without a check.
    event->point = makeRef<EventPoint>(event->x, event->y, event->type, event->dangerousLevel);
    event->point->X = toInt(event->x / screen::systemScale);
    event->point->Y = toInt(event->y / screen::systemScale);
    AddObject(event->point);
    events.push_back(event);
    encounters.push_back(MakeEncounter(*event));
}

// The steps announce actions, on which a story may add events, so each of these walks a copy of the list.

void EventManager::SHIP_PositionChanged(engine::Point position) {
    const Ship* player = ShipsManager::LivePlayer();
    if (!player) return;
    const bool slow = player->speed < kPassingSpeed;
    for (Encounter* encounter : std::vector(encounters)) {
        // `ended` is read on each turn, because an earlier encounter's step may have closed a
        // later one.
        if (!encounter->event.ended && Approach(*encounter, position, slow) == Encounter::Then::Stop) return;
    }
}

void EventManager::onDialogButtonEnd(int answer) {
    AnswerInspection(answer);
    if (answer == AnswerIds::ANSWER_DROP_TOURIST) DropTourists();
    // This range test holds only while D is the lowest and B the highest of the four answer ids.
    if (answer < EVENT_ANSWER_D || answer > EVENT_ANSWER_B) return;

    for (Encounter* encounter : std::vector(encounters)) {
        const StarSystemEvent& event = encounter->event;
        if (event.dialog_active && !event.ended && encounter->Answer(answer) == Encounter::Then::Stop) return;
    }
}

void EventManager::CheckShipDestroyed(const Ship& ship) {
    for (Encounter* encounter : std::vector(encounters)) {
        if (!encounter->event.ended && encounter->NoteDestroyed(ship)) return;
    }
}

void EventManager::Update(double dt) {
    // Without a live player the counter stands still. Otherwise the rest runs on one frame in
    // every screen::fps.
    if (!ShipsManager::LivePlayer() || ++checkCounter % screen::fps != 0) return;
    ManagerBase::Update(dt);
    CheckMinerSpawn();
    for (Encounter* encounter : std::vector(encounters)) {
        // `ended` is not tested here, so a closed event is still checked for as long as
        // checkForReward stays set.
        if (encounter->event.checkForReward) encounter->CheckOutcome();
    }
}
