/*
 * Keeps the player's target usable and scans it. ChooseTarget first asks CheckValidTarget whether
 * the present ship will do, and searches the other ships only if it will not.
 * TargetScanner::Update runs the two scans through Scan, whose progress is stored in the target's
 * own info, and the Reveal functions write the outcome onto the target, which stops that scan from
 * running again.
 */
#include "world/ships/Targeting.h"

#include <fmt/format.h>

#include "rules/goods/GoodsType.h"
#include "rules/save/CargoData.h"
#include "rules/ships/ShipPurposeType.h"
#include "world/ships/Flight.h"

namespace {

constexpr double kAutoTargetReach = 30 * screen::systemScale;
constexpr double kScanSeconds = 5;

// The ninth letter of this key is Cyrillic.
constexpr const char* kCrimeScanKey = "CheckingСrimes";

bool IsOutlaw(const Ship& ship) {
    return IsOneOf(ship.behaivor, NPCType::Pirate, NPCType::Enemy);
}

bool IsFairGame(const Ship& ship) {
    // An outlaw under a peaceful master is fair game only if it targets the player itself.
    // Anything that follows the player or has the player as master is spared.
    if (ship.behaivor->FollowPlayer || !(IsOutlaw(ship) || ship.TargetsPlayer())) return false;
    const Ship* master = ship.MasterShip;
    return !master || (!master->IsPlayer() && (IsOutlaw(*master) || master->TargetsPlayer() || ship.TargetsPlayer()));
}

/// Advances one scan, or resets it when it cannot run. Returns whether it has just been completed.
bool Scan(double& progress, bool running, double elapsed, const char* textKey, const char* messageKind) {
    // The caller's counter is changed in place, so one tick out of reach loses all progress. At
    // 2.5 of 5 seconds the message reads 50%; the completing tick shows none, as the Reveal
    // functions print the 100%.
    progress = running ? progress + elapsed : 0;
    if (!running) return false;
    Sounds().play_effect(EffectsSound::scanningModule);
    if (progress < kScanSeconds) {
        ShowMessage(fmt::format("{}{}%", text(textKey), toInt(progress / kScanSeconds * 100)), 1, TextColor::BlueLight,
                    messageKind);
        return false;
    }
    progress = 0;
    Sounds().play_effect(EffectsSound::infoSound);
    return true;
}

/// A pirate may resent the scan, and a trader in a warship may turn out to be one.
void RevealRecord(Ship& target, Ship& player) {
    target.pirateScanned = true;
    ShowMessage(text(kCrimeScanKey) + "100%", 3, TextColor::Green, "scnPrt");
    // A trader exposed below does not attack here, since the branches exclude each other.
    if (target.behaivor == NPCType::Pirate && unseededRandom() < 0.4) {
        target.Attack(&player);
    } else if (target.behaivor == NPCType::Trader && target.type->shipPurpose == ShipPurposeType::Combat &&
               unseededRandom() < 0.5) {
        target.behaivor = NPCType::Pirate;
    }
}

void RevealCargo(Ship& target) {
    const CargoData& hold = *target.info->cargo;
    // Only the first kind of goods is reported. A name that getByName does not know reads as an
    // empty hold, and the count is not touched in either case.
    const GoodsType* goods = hold.cargoType.empty() ? nullptr : GoodsType::getByName(hold.cargoType.front());
    target.cargoScanned = goods ? fmt::format("{} {}", goods->Name(), hold.cargoCount.front()) : text("CargoEmpty");
    ShowMessage(fmt::format("{}100% ({})", text("CargoScan"), target.cargoScanned), 4, TextColor::Green, "scnCrg");
}

}  // namespace

bool CheckValidTarget(Ship& player) {
    const GameObject* target = player.targetObject;
    if (!player.info || !target) return false;
    const double reach = player.info->weaponDist * screen::systemScale;
    player.validShipTarget =
        player.SquaredDistanceTo(*target) <= reach * reach && AngleOffBow(player, *target) <= player.info->weaponAngle;
    // With automatic selection off the target is kept, but validShipTarget stays false, so a true
    // result does not mean that it can be hit.
    if (player.validShipTarget || !Controls().autoTargetSelect) return true;
    player.targetObject.reset();
    return false;
}

void ChooseTarget(Ship& player, const Ships& npcs) {
    if (player.TargetShip() && CheckValidTarget(player)) return;
    Ship* choice = NearestShip(npcs, player, [&player](const Ship& ship) {
        return IsFairGame(ship) && player.SquaredDistanceTo(ship) <= kAutoTargetReach * kAutoTargetReach &&
               AngleOffBow(player, ship) < player.info->weaponAngle;
    });
    // A search that finds nothing clears the target, including one that is not a ship.
    player.targetObject = choice;
    if (choice) PointArrowAt(*choice);
}

void TargetScanner::Update(Ship& player, double elapsed) {
    Ship* target = player.TargetShip();
    // Progress is wiped on the ship being left, so coming back to it starts both scans afresh.
    if (lastTarget && lastTarget.get() != target && lastTarget->info) {
        lastTarget->info->scannerPirateTime = lastTarget->info->scannerCargoTime = 0;
    }
    lastTarget = target;
    if (!player.IsAlive() || !target || !target->IsAlive()) return;

    const int distance = GameObject::Distance(player, *target);
    const bool checksRecord = player.info->scannerPirateDist > distance && !target->pirateScanned;
    if (Scan(target->info->scannerPirateTime, checksRecord, elapsed, kCrimeScanKey, "scnPrt"))
        RevealRecord(*target, player);
    // The text doubles as the flag for a finished scan, so RevealCargo has to store one even for
    // an empty hold.
    const bool checksCargo = player.info->scannerCargoDist > distance && target->cargoScanned.empty();
    if (Scan(target->info->scannerCargoTime, checksCargo, elapsed, "CargoScan", "scnCrg")) RevealCargo(*target);
}
