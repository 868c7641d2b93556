/*
 * Takes the player's ship through a jump, from the request to the arrival in the next system.
 * Update is the state machine: jumpOut asks for a jump, warpOut marks the charging and warpIn the
 * time in hyperspace. Request checks the conditions and sets the count, Charge turns the ship and
 * runs it, Jump leaves the system and Arrive ends the flight. The flags belong to ShipsManager,
 * whose StopWarp breaks off a charge.
 */
#include "world/ships/HyperJump.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "rules/common/ButtonNames.h"
#include "rules/common/MathE.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/flight/DriveWear.h"
#include "rules/flight/Refusals.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/modules/ModuleRows.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"
#include "rules/ships/DamageTable.h"
#include "rules/ships/Reliability.h"
#include "rules/ships/ShipHeat.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"
#include "world/render/Render.h"
#include "world/ships/Flight.h"

namespace {

// One degree, in radians.
constexpr double kAlignedWithin = kPi / 180;
constexpr double kFinalSoundSeconds = 1.5;
constexpr double kEmergencyStopSpeed = 2;

constexpr double kHyperspaceDistance = 500000 * screen::systemScale;
constexpr double kHyperspaceSpeed = 120;
constexpr double kHyperspaceShake = 6;
constexpr double kArrivalMargin = 150;
constexpr double kArrivalSpeed = 2;
constexpr std::uint32_t kAmbushQuest = 100032;

void ShowWarpMessage(std::string message) {
    ShowMessage(std::move(message), 2, TextColor::BlueLight, "warpTime");
}

void Complain(std::string_view key) {
    ShowWarning(text(key), "warp");
    Sounds().play_effect(EffectsSound::error);
}

std::string DescribeDestination(const PlanetType& star) {
    return joined({text("WarpTo"), star.Name(), star.fuel ? " (" + text("ScoopableStar") + ")" : ""});
}

double DistortionSize(int shipSize) {
    constexpr double kBySize[] = {0.3, 0.4, 0.5, 0.7, 0.9};
    // Size 4 gives 0.7. A size outside 1 to 5 gets the middle value.
    return shipSize >= 1 && shipSize <= 5 ? kBySize[shipSize - 1] : 0.5;
}

bool DriveFails(const Ship& player) {
    // The random number is drawn only if the drive's integrity allows a failure at all.
    const double integrity = player.modules->Core(Slot::DeepSpaceDrive).integrityPercent();
    return Reliability::DriveMayFail(integrity) && Reliability::Fails(integrity, unseededRandom());
}

void AbandonFighters(Ship& carrier) {
    // The carrier's list is emptied before the first fighter goes, so nothing that follows from
    // its destruction can change the list being walked.
    for (Ship* fighter : std::exchange(carrier.SlaveShips, {})) {
        fighter->MasterShip.reset();
        fighter->SelfDestruct(Blows::LeftBehind().damage);
    }
}

/// Once their quest has begun, the Zentarks lie in wait in their own corner of the map and, rarely, around Sol.
bool RollAmbush() {
    if (!Game::save->_quests.FindQuestSaveData(kAmbushQuest)) return false;
    const double x = GalaxyMap::_instance->PointCurrent->secXf;
    const double y = GalaxyMap::_instance->PointCurrent->secYf;
    // RollAbove(99) succeeds about once in a hundred tries. In the other area zentarksChance is
    // the threshold too, so a higher value makes ambushes rarer.
    if (x >= 1023 && x <= 1026 && y > 1588 && y < 1593) return RollAbove(99);
    return x >= 1012.6 && x <= 1014.2 && y > 1597.73 && y < 1599.4 && RollAbove(globalSettings::zentarksChance);
}

}  // namespace

void ShipsManager::StopWarp(bool wear) {
    const Ship* player = LivePlayer();
    if (!player) return;
    // Cleared before the speed is tested, so a slow ship also stops charging, but without sound,
    // message or wear.
    warpOut = false;
    if (player->speed <= kEmergencyStopSpeed) return;

    Sounds().stop_effect(EffectsSound::warpPrepare);
    Sounds().stop_effect(EffectsSound::warpIn);
    Sounds().play_effect(EffectsSound::warpStop);
    ShowWarpMessage(text("EmergencyStopMsg"));
    if (!wear || !player->rendered) return;
    Module& drive = player->modules->Core(Slot::DeepSpaceDrive);
    drive.integrity = DriveWear::AfterEmergencyStop(drive.integrity, drive.integrityMax);
}

void HyperJump::onRouteChanged(const Route* planned) {
    // Only the pointer is kept, so the route must stay alive until another one, or null, is
    // announced.
    route = planned;
    if (!route) jumpAngle = 0;
    if (!HasLeg()) return;
    const RoutePoint& from = *route->at(0);
    const RoutePoint& to = *route->at(1);
    jumpAngle = MathE::CalcAngle(from.secXf, to.secXf, from.secYf, to.secYf);
    SendAction(ButtonNames::BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_ + route->back()->name);
}

HyperJump::Outcome HyperJump::Update(Ship& player, double dt) {
    // A request takes up the whole call. Charging begins with the next one at the earliest.
    if (std::exchange(ShipsManager::jumpOut, false)) {
        Request(player);
    } else if (ShipsManager::warpIn) {
        ShipsManager::inWarpTime += dt;
        if (ShipsManager::inWarpTime > screen::warpTimeSec) Arrive(player);
        player.SetEngines(true, true);
        Render::SHAKE = kHyperspaceShake;
    } else if (ShipsManager::warpOut && player.IsAlive() && player.modules->isDSDOn() && Charge(player, dt)) {
        if (!DriveFails(player)) {
            Jump(player);
            return Outcome::Jumped;
        }
        // The drive failed at the end of the count. The charge is lost, but the drive takes no
        // further wear.
        ShipsManager::StopWarp(false);
    }
    return Outcome::Stayed;
}

void HyperJump::Request(const Ship& player) {
    const Module& drive = player.modules->Core(Slot::DeepSpaceDrive);
    // The drive's boot time sets how long hyperspace lasts, from 1 to 6 seconds: 4 with an upgrade
    // of -0.25 gives 3.
    screen::warpTimeSec = std::clamp(toInt(drive.row<DeepSpaceDrive>().bootTime * (1 + drive.upgrade.bootTime)), 1, 6);

    const JumpRequest request{HasLeg(), player.speed, player.speedX, player.speedY, player.modules->isDSDOn()};
    if (const auto refusal = JumpRefusal(request)) {
        Complain(*refusal);
        return;
    }
    // Asking again during a charge keeps the count that has already run. Only the message and the
    // target time are renewed.
    if (!std::exchange(ShipsManager::warpOut, true)) {
        warpPrepareTime = 0;
        warpOutSound = false;
    }
    // Reading the second point relies on JumpRefusal having turned away a route without a leg.
    warpMessage = DescribeDestination(*route->at(1)->star);
    if (const auto warning = FightersOutWarning(player.SlaveShips.size())) Complain(*warning);

    const bool massLocked = player.info->MASS_LOCK_maxWeight >= player.type->mass;
    warpPrepareTimeTarget = massLocked ? globalSettings::warpPrepareTimeBattle : globalSettings::warpPrepareTimeNormal;
}

bool HyperJump::Charge(Ship& player, double dt) {
    const ShipInfo& info = *player.info;
    // Tested in each frame, because fuel or route can change during the charge. This ends the
    // charge without StopWarp, so the drive does not suffer.
    if (const auto refusal = JumpFuelRefusal(HasLeg(), info.FuelJump, info.Fuel())) {
        ShipsManager::warpOut = false;
        Complain(*refusal);
        return false;
    }

    const double error = MathE::TwoAnglesSign(jumpAngle - Ship::rotationBase, player.rotation());
    // The remainder folds the angle into half a turn either way, so the ship takes the shorter
    // side: three quarters of a turn become minus one quarter.
    const double overshoot = std::remainder(error, kTwoPi) + player.TurnLead();
    // While the ship is off course the count stands still, but it is not lost.
    if (std::abs(overshoot) > kAlignedWithin) {
        (overshoot > 0 ? player.RightEngineOn : player.LeftEngineOn) = true;
        ShowWarpMessage(warpMessage);
        return false;
    }

    CountDown(player, dt);
    if (player.speed < info.SpeedMax) player.SetEngines(true, true);
    return warpPrepareTime > warpPrepareTimeTarget;
}

/// The count runs only while the ship is under way.
void HyperJump::CountDown(Ship& player, double dt) {
    if (player.speed >= 1) {
        // Beep and heat come once for each step of the whole-number count, so this comparison has
        // to be made before dt is added.
        if (toInt(warpPrepareTime + dt) > toInt(warpPrepareTime)) {
            Sounds().play_effect(EffectsSound::countDownBeep);
            player.info->Temperature += ShipHeat::OfChargeSecond();
        }
        warpPrepareTime += dt;
    } else {
        // Dropping below speed 1 loses the whole count, unlike drifting off course.
        warpPrepareTime = 0;
        ShowWarpMessage(warpMessage);
    }

    const double secondsLeft = warpPrepareTimeTarget - warpPrepareTime;
    // Limits the message to roughly ten updates a second. At 60 frames a second the threshold is
    // 6, so each seventh call shows the time.
    if (++updateCounterWarp > screen::calc_fps / 10.0 && warpPrepareTime != 0) {
        updateCounterWarp = 0;
        warpMessage = fmt::format("{:.3f}", std::max(secondsLeft, 0.0));
        ShowWarpMessage(warpMessage);
    }
    // The flag makes the sound play once per charge. Request clears it when a new charge begins.
    if (secondsLeft < kFinalSoundSeconds && !std::exchange(warpOutSound, true))
        Sounds().play_effect(EffectsSound::warpIn);
}

void HyperJump::Jump(Ship& player) {
    ShowWarpMessage("0.000");
    player.info->SetFuel(std::max(player.info->Fuel() - player.info->FuelJump, 0.0));
    Sounds().play_effect(EffectsSound::hyperspace);
    player.scaleY = Ship::shipBaseScale;
    ShipsManager::warpOut = false;
    ShipsManager::warpIn = true;
    ShipsManager::inWarpTime = 0;
    ShipsManager::playerWarpSize = DistortionSize(player.type->shipSize);

    AbandonFighters(player);
    // Must come before neutronCharging is reset, because the wear depends on it.
    WearDrive(player);
    ShipsManager::neutronCharging = 0;

    // The next system is built at once; the ship spends its time in hyperspace too far out to see it.
    player.setPosition(0, 0);
    // The negative distance puts the ship behind the origin as seen along its heading.
    player.MoveAlong(player.Heading(), -kHyperspaceDistance);
    player.SetVelocity(kHyperspaceSpeed, std::atan2(player.speedY, player.speedX));
    // Sent last, so listeners find the fuel paid, the flags switched and the ship moved.
    bus.emit(Events::WARPED);
}

/// A jump on an overcharge, or beyond the ship's plain range, strains the drive but never destroys it.
void HyperJump::WearDrive(Ship& player) const {
    const bool overcharged = ShipsManager::neutronCharging > 1;
    const double leg = route->at(0)->DistanceTo(*route->at(1));
    // The range is in light years and the leg in map units, hence the division. If a map unit were
    // half a light year, a range of 20 would be 40 units.
    if (!DriveWear::JumpStrains(overcharged, leg, player.info->JumpMaxFullFuel / GalaxyFrame::yearsInPixel)) return;

    Module& drive = player.modules->Core(Slot::DeepSpaceDrive);
    drive.integrity = DriveWear::AfterStrainedJump(drive.integrity, drive.integrityMax);
    if (overcharged) Game::CloudAchives->Unlock(Achievement::RiskyRefueling);
    // The statistics have to follow the drive's new integrity.
    player.info->recalc(false, false);
}

void HyperJump::Arrive(Ship& player) const {
    ShipsManager::warpIn = false;
    const bool ambushed = RollAmbush();
    const double radius =
        ambushed ? Rndm::integer(50000, 200000) * screen::systemScale : PlanetManager::warpOutDist + kArrivalMargin;
    // Read before the speed is cut. The ship is set back from the origin along this course and
    // flies on towards it, slowed from 120 to 2.
    const double course = std::atan2(player.speedY, player.speedX);
    player.setPosition(0, 0);
    player.MoveAlong(course, -radius);
    player.SetVelocity(kArrivalSpeed, course);

    Sounds().play_effect(EffectsSound::warpOut);
    Sounds().stop_effect(EffectsSound::hyperspace);
    Sounds().play_effect(EffectsSound::warpStop);

    Universe::AnnounceArrival(GalaxyMap::_instance->PointCurrent->name);
    ShipsManager::inWarpTime = 0;
    // Comes last, when the player already has the final position and speed.
    if (ambushed) springAmbush(player);
}
