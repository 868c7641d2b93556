/*
 * Links the player's mission cards with what happens in flight. On entering a system, each open
 * card that leads there may yield a task, which waits in a queue until its time is over and is
 * then carried out by MissionTasks. In the other direction, events about destroyed, rescued or
 * intimidated ships and killed swarms are matched to cards by name, model or system and change
 * their state. The cards live in the save, while the queue lasts for one stay in a system and can
 * be rebuilt from them.
 */
#include "world/missions/MissionManger.h"

#include <fmt/format.h>

#include <algorithm>

#include "rules/career/MissionCard.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/StringSupport.h"
#include "rules/common/lang.h"
#include "rules/galaxy/RealStar.h"
#include "rules/missions/MissionSettlement.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipType.h"
#include "world/missions/MissionTasks.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"

namespace {

using namespace ButtonNames;

constexpr double kMaxMeetingSpeed = 10;
// How far a meeting is put off when the player cannot be met at the moment it falls due.
constexpr double kRetrySeconds = 10;

// Returns the list inside the current save, so erasing from it changes what is saved next. It is
// fetched anew at each use because Game::save may point to another save later.
MissionCards& Taken() {
    return Game::save->_progress.missions;
}

void Notify(const std::string& detail = {}) {
    ShowMessage(joined({text("MissionStatusUpdated"), detail}), 2, TextColor::BlueLight, "missionstatus");
}

// The player must have a live, rendered ship, be in neither phase of a warp, and fly at a speed of
// 10 or less. The null check comes first because the other tests read the ship.
bool PlayerCanBeMet() {
    const Ship* player = ShipsManager::player_ship;
    return player && !player->killMe && player->rendered && player->speed <= kMaxMeetingSpeed &&
           !ShipsManager::warpOut && !ShipsManager::warpIn;
}

void Complete(MissionCard& card, ActionName action) {
    card.Complete = true;
    SendAction(action);
    Notify();
}

// One event completes at most one card: the first of the kind that matches, in list order. With
// two cards for the same target, the second is not touched by this call.
template <class Matches>
void CompleteFirst(const MissionType* kind, ActionName action, Matches matches) {
    const auto card =
        std::ranges::find_if(Taken(), [&](const MissionCard* taken) { return taken->Type == kind && matches(*taken); });
    if (card != Taken().end()) Complete(**card, action);
}

// Pays and removes the card at once, since such a job has no station to report to. The card must
// be held by the caller outside the live list, because it is erased from there before the function
// ends.
void SettleBarJob(const Ref<MissionCard>& card) {
    SendAction(BUTTON_ACTION_MISSION_ILLEGAL_COMPLETE);
    PayOnTheSpot(*card);

    const CharacterType* client = CharacterType::GetRandomPirateChar();
    const std::string thanks = text(fmt::format("IllegalKillTaskDone{}", 1 + Rndm::integer(0, 2)));
    bus.emit(Events::SHOW_DIALOG, std::vector<DialogText>{{thanks, client, 2, text("IllegalTaskCharName")}});
    Notify(" " + StringSupport::PriceAddDots(card->Reward, " CR"));
    Game::SoundManager->play_effect(EffectsSound::missionReward);

    // Saved last, so the saved game has both the payment and the shorter list, and the job cannot
    // be paid again after loading.
    std::erase(Taken(), card);
    Game::save->SaveGame();
}

}  // namespace

MissionManger::MissionManger() {
    _subscriptions += bus.on(Events::SHIP_DESTROYED,
                             [this](const Ref<Ship>& ship) { CheckShipDestroyed(ship->type->_typeName, ship->Name); });
    _subscriptions += bus.on(Events::NPC_RECUE_COMPLETE, [this](const std::string& name) { CheckShipRescued(name); });
    _subscriptions +=
        bus.on(Events::EVENT_NPC_INTIMIDATED_SUCCESS, [this](const std::string& name) { CheckShipIntimidate(name); });
    _subscriptions +=
        bus.on(Events::EVENT_BUGS_KILLED, [this](const std::string& system) { CheckSwarmDestroyed(system); });
}

// The subscriptions go first: their handlers hold this object and must not be called once it is
// being taken down.
void MissionManger::Destroy() {
    _subscriptions.clear();
    activeTasks.clear();
    ManagerBase::Destroy();
}

void MissionManger::CheckSystemChange(const std::string& system) {
    // What was left undone belongs to another system or another save; its card queues it again in the right place.
    activeTasks.clear();
    for (const Ref<MissionCard>& card : Taken()) {
        // Settled and failed cards ask for nothing more in flight. The others wait until the
        // player enters their own target system.
        if (card->Complete || card->Failed() || card->TargetSystem->Name != system) continue;
        // A tourist has arrived as soon as the system is entered, so the card is complete before
        // its task is planned. The task queued below merely asks what to do with the passenger.
        if (card->Type == MissionType::Tourist) {
            card->Complete = true;
            Notify();
        }
        if (auto task = MissionTasks::Plan(*card)) activeTasks.push_back(std::move(*task));
    }
}

// Walks the queue by index because tasks are removed on the way. After a removal the next task has
// moved into slot i, so i stays where it is.
void MissionManger::Update(double /*dt*/) {
    for (size_t i = 0; i < activeTasks.size();) {
        MissionTask& task = activeTasks[i];
        if (task.TimeOver() && MissionTasks::ArrivesAtPlayer(task) && !PlayerCanBeMet()) {
            // The task stays queued with its start moved on by 10 seconds, and is tried again
            // then. Tasks that place a waiting encounter skip this test, as nobody has to appear
            // beside the player.
            task.startTime += kRetrySeconds;
            ++i;
        } else if (task.TimeOver()) {
            // The task is moved out and erased before it is carried out. The reference into the
            // vector is dead after the erase, and the events sent by CarryOut find a queue without
            // this task.
            MissionTask due = std::move(task);
            activeTasks.erase(activeTasks.begin() + static_cast<ptrdiff_t>(i));
            MissionTasks::CarryOut(due);
        } else {
            ++i;
        }
    }
}

void MissionManger::CheckShipDestroyed(const std::string& modelKey, const std::string& shipName) {
    using Kind = MissionType;
    // Goes through a copy of the list: SettleBarJob erases from the live one, and the copy keeps
    // both the loop and the card it was given valid.
    for (const Ref<MissionCard>& card : MissionCards(Taken())) {
        if (card->TargetShipType->_typeName != modelKey || card->TargetShipName != shipName) continue;

        if (card->Type == Kind::PirateHunt || card->Type == Kind::ContractMurder) {
            // A card without a home station is paid on the spot; one with a station is only marked
            // complete. Either way the search ends with the first match.
            if (card->HomeStation.empty()) return SettleBarJob(card);
            return Complete(*card, BUTTON_ACTION_MISSION_HUNT_COMPLETE);
        }
        if (card->Type == Kind::RescueMission || card->Type == Kind::Intimidate) {
            // These targets were needed alive, so their death fails the mission.
            card->TimeStart = MissionCard::ForcedFailure;
            Notify();
        } else if (card->Type == Kind::CaravanHunt) {
            // The empty name marks the caravan as beaten: later ships no longer match by the old
            // name, and Plan makes no further caravan for this card.
            card->TargetShipName.clear();
            Notify();
        }
    }
}

void MissionManger::CheckShipRescued(const std::string& shipName) {
    CompleteFirst(MissionType::RescueMission, BUTTON_ACTION_MISSION_RESCUE_COMPLETE,
                  [&](const MissionCard& card) { return card.TargetShipName == shipName; });
}

void MissionManger::CheckShipIntimidate(const std::string& shipName) {
    CompleteFirst(MissionType::Intimidate, BUTTON_ACTION_MISSION_RESCUE_COMPLETE,
                  [&](const MissionCard& card) { return card.TargetShipName == shipName; });
}

void MissionManger::CheckSwarmDestroyed(const std::string& system) {
    // A swarm is known by its system rather than by a ship's name. The card's target system is
    // tested for presence before its name is read.
    CompleteFirst(MissionType::BugHunt, BUTTON_ACTION_MISSION_BUGHUNT_COMPLETE,
                  [&](const MissionCard& card) { return card.HasTargetSystem() && card.TargetSystem->Name == system; });
}
