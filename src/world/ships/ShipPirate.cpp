// A pirate sizes up the player's hold, demands the cargo, and goes for it once it is jettisoned.
#include "rules/common/ButtonNames.h"
#include "rules/common/Rndm.h"
#include "rules/save/CargoData.h"
#include "world/Universe.h"
#include "world/ships/Flight.h"
#include "world/ships/ShipScan.h"
#include "world/ships/ShipTarget.h"
#include "world/stations/StationsManager.h"

namespace {

constexpr int kSmallestWorthwhileHold = 4;
constexpr int kLineSeconds = 5;
constexpr double kBackOffSeconds = 5;

/// Pirates leave alone the ships that are far below or above their own class.
bool EvenMatch(const ShipType& pirate, const ShipType& prey) {
    return pirate.baseCost < 2.0 * prey.baseCost && pirate.baseCost > prey.baseCost / 3.1;
}

void Release(Ship& prey, const Ship& pirate) {
    std::erase_if(prey.info->MASS_LOCK, [&](const Ship* entry) { return entry == &pirate; });
}

}  // namespace

bool Ship::ActAsPirate(double distance) {
    if (Ship* player = ShipsManager::LivePlayer(); player && !donePlayerCargoScan && ScanPlayerCargo(*player)) {
        distance = Distance(*this, *player);
    }

    // Spawners hand out the aim point as a stand-in target, to bring the pirate into view.
    if (targetObject.get() == ShipsManager::hiddenTarget.get() && distanceFromCam > 0) {
        const auto& stations = Universe::getInstance()->stationsManager->stations;
        targetObject = stations.empty() ? nullptr : Rndm::pick(stations);
    }

    Ship* prey = TargetShip();
    if (!prey || !prey->info) return true;
    if (prey->IsPlayer() && StationsManager::StationClose) {
        Release(*prey, *this);
        StandDown(nullptr);
        wantTargetCargo = false;
        AFKTime = kBackOffSeconds;
        return false;
    }
    PressDemand(*prey, distance);
    return true;
}

/// One second of the scan. Returns whether it has just ended, with the player as the target.
bool Ship::ScanPlayerCargo(Ship& player) {
    const bool scanning = (scanCargoAnyWay || EvenMatch(*type, *player.type)) && NearCamera() &&
                          !StationsManager::StationClose && ShipScan::CanScan(player) &&
                          player.info->cargo->cargoTotal() >= kSmallestWorthwhileHold;
    scannerPlayerTime = scanning ? scannerPlayerTime + 1 : 0;
    if (!scanning) return false;

    Sounds().play_effect(EffectsSound::scanProcess);
    if (!wasFirstAttackedMessage) ShipScan::ShowProgress(scannerPlayerTime, TextColor::Red, "scanPirate");
    if (scannerPlayerTime < ShipScan::kSeconds) return false;

    targetObject = &player;
    wantTargetCargo = true;
    donePlayerCargoScan = true;
    scannerPlayerTime = ShipScan::kSeconds - 1;  // A later scan of the same hold takes only a second.
    SendAction(ButtonNames::BUTTON_SCANNED_ATTACKED_BY_PIRATE);
    return true;
}

void Ship::PressDemand(Ship& prey, double distance) {
    if (!AttackMode) {
        AttackMode = true;
        if (prey.IsPlayer() && !std::exchange(wasFirstAttackedMessage, true))
            Say("PirateWantCargo", kLineSeconds, Name);
    }
    if (wantTargetCargo && !donePlayerCargoScan) return;

    const bool escaped = OutOfChaseRange(distance);
    const bool surrendered = !prey.AttackMode && prey.info->cargo->cargoTotal() < 1;
    if (!escaped && !surrendered) return;

    Release(prey, *this);
    StandDown(nullptr);
    donePlayerCargoScan = false;
    if (escaped || !wantTargetCargo || !prey.IsPlayer()) return;

    Say("PirateWantCargoEnd", kLineSeconds);
    wantTargetCargo = false;
    SearchFreeCargoBox();
}
