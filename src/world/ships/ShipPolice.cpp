// A police ship takes sides in the player's fights, scans for contraband, and fines a suspect who stops.
#include <fmt/format.h>

#include <algorithm>

#include "rules/common/Rndm.h"
#include "rules/common/StringSupport.h"
#include "rules/encounters/Police.h"
#include "rules/goods/GoodsType.h"
#include "rules/quests/AnswerIds.h"
#include "rules/save/Save.h"
#include "world/particles/CargoBox.h"
#include "world/ships/Flight.h"
#include "world/ships/ShipScan.h"
#include "world/stations/StationsManager.h"

namespace {

// The other level this file tests is 0, which marks an attacker the police take no issue with.
constexpr int kHostile = 2;  // BadNPCLevel.

int ContrabandAboard(const Ship& ship) {
    return Police::ContrabandUnits(*ship.info->cargo);
}

bool OnIllegalMission() {
    return Game::save->_progress.CheckHasIllegalMissionCargo();
}

/// Whom the police go after, or null when the player's affairs call for nothing.
Ship* ChooseSuspect(Ship& player, bool contrabandFound) {
    Ship* victim = player.TargetShip();
    const bool playerFightsVictim = victim && victim->IsAlive() && victim->IsLockedBy(player);
    if (playerFightsVictim && victim->behaivor->BadNPCLevel == kHostile) return victim;

    if (!player.info->MASS_LOCK.empty()) {
        Ship* attacker = player.info->MASS_LOCK.front();
        // An attacker of level 0 puts the blame on the player, even if no contraband was found.
        return attacker->behaivor->BadNPCLevel != 0 ? attacker : &player;
    }
    // The conditional operator binds more loosely than ||, so either reason alone makes the player
    // the suspect.
    return (player.AttackMode && playerFightsVictim) || contrabandFound ? &player : nullptr;
}

void ConfiscateFloatingContraband() {
    const GoodsType* smuggled = Game::save->_progress.GetIllegalMissionCargoType();
    for (CargoBox* box : CargoBox::Boxes) {
        for (const GoodsType* banned : {GoodsType::Slaves, GoodsType::Narcotics, smuggled}) {
            // The mission's cargo type may be null, hence the test before the names are compared.
            // Boxes are only flagged here, so the list being walked keeps its entries.
            if (banned && box->_cargoType == banned->_typeName) box->killMe = true;
        }
    }
}

}  // namespace

// Each call takes one branch, so a suspect found by Patrol is inspected or attacked from the next
// call on. Dropping the target leads back to Patrol the same way.
void Ship::ActAsPolice(double distance) {
    Ship* suspect = TargetShip();
    if (!suspect) {
        AttackMode = false;
        if (Ship* player = ShipsManager::LivePlayer(); player && NearCamera()) Patrol(*player);
    } else if (suspect->killMe || (suspect->IsPlayer() && OutOfChaseRange(distance))) {
        targetObject.reset();
    } else if (suspect->IsPlayer() && !suspect->AttackMode) {
        Inspect(*suspect);
    } else {
        AttackMode = true;
    }
}

void Ship::Patrol(Ship& player) {
    // The scan runs before a suspect is chosen, so its count goes on or resets with every patrol
    // step, whoever the suspect turns out to be.
    const bool contrabandFound = ScanForContraband(player);
    Ship* suspect = ChooseSuspect(player, contrabandFound);
    if (!suspect) return;
    targetObject = suspect;
    if (!suspect->IsAlive()) return;

    // This has to be settled before LockBy, or this ship's own lock could count as police already
    // on the scene. Only the first police ship brings the charge, so a whole patrol does not fine
    // the player several times for one incident.
    const bool firstOnScene = std::ranges::none_of(
        suspect->info->MASS_LOCK, [](const Ship* other) { return other->behaivor == NPCType::LawForces; });
    suspect->LockBy(*this);
    AttackMode = true;
    if (suspect == &player && firstOnScene) ChargePlayer(player, contrabandFound);
}

/// One second of the scan. Returns whether it is complete.
bool Ship::ScanForContraband(const Ship& player) {
    // Near a station the mission's cargo is no reason to scan, but ordinary contraband still is.
    const bool scanning = ShipScan::CanScan(player) &&
                          (ContrabandAboard(player) > 0 || (!StationsManager::StationClose && OnIllegalMission()));
    // An interruption resets the count, so the seconds must be consecutive. With a limit of 4, the
    // first three calls return false and the fourth returns true.
    scannerPlayerTime = scanning ? scannerPlayerTime + 1 : 0;
    if (!scanning) return false;

    Sounds().play_effect(EffectsSound::scanProcess);
    ShipScan::ShowProgress(scannerPlayerTime, TextColor::BlueLight, "scanLaw");
    return scannerPlayerTime >= ShipScan::kSeconds;
}

void Ship::ChargePlayer(Ship& player, bool contrabandFound) {
    if (!contrabandFound) {
        Say("LawForcesMessageToPlayer", kUntilClosed);
        Police::Charge(Police::Offence::Fighting);
    } else if (OnIllegalMission()) {
        // Nothing is charged in this case. The player gets two answers to choose from, packed as
        // "id=label;id=label;".
        Say("IllegalCargoNeedDocs", kRemarkSeconds, {},
            fmt::format("{}={};{}={};", AnswerIds::ANSWER_SHOW_FAKE_DOCUMENTS, text("IllegalCargoShowFakeDocs"),
                        AnswerIds::ANSWER_RUN_FROM_POLICE, text("IllegalCargoRun")));
    } else {
        Say("LawForcesToPlayerIllegal", kRemarkSeconds);
        Police::Charge(Police::Offence::Contraband, ContrabandAboard(player));
    }
}

/// The police hold their fire unless the player runs, and let him go once he is clean and at rest.
void Ship::Inspect(Ship& player) {
    AttackMode = player.BothEnginesOn();
    const bool clean = Police::Clean(ContrabandAboard(player), OnIllegalMission(), player.info->cargo->cargoTotal());
    // One running engine is enough to put off the release, while it takes both to draw fire.
    if (player.AnyEngineOn() || !clean) return;

    // Floating boxes are flagged as soon as the engines are off and the hold is clean, though the
    // ship may still be drifting too fast to be let go.
    ConfiscateFloatingContraband();
    if (player.speed >= 1) return;

    // Everyone in the list is called off, not just the police, and idles for 5 to 10 seconds. The
    // list is cleared only after the loop that walks it.
    for (Ship* pursuer : player.info->MASS_LOCK) {
        pursuer->targetObject.reset();
        pursuer->AFKTime = Rndm::integer(5, 10);
    }
    player.info->MASS_LOCK.clear();
    targetObject.reset();
    Say("LawForcesMessageToPlayer2", kUntilClosed);
    const Police::Penalty penalty = Police::Charge(Police::Offence::Surrender);
    ShowMessage(text("NewFineInfo") + StringSupport::PriceAddDots(penalty.fine, "CR"), 4, TextColor::Red, "fine");
}
