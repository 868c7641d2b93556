/*
 * Answers whether an action in flight may go ahead. Most checks are handed what they judge and
 * return nothing when the way is clear, or the language key of the first reason that applies, so
 * the order of the tests decides what the pilot reads. ModuleNeed works differently: it inspects
 * the fitted module, shows the message itself and returns a bool. TriggerNeed supplies such a need
 * from a table, and HasPaymentsDue reads the live save.
 */
#include "rules/flight/Refusals.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/galaxy/RoutePoint.h"
#include "rules/modules/ModuleSubType.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"

void Refuse(std::string message, std::string kind) {
    ShowMessage(std::move(message), 2, TextColor::Red, std::move(kind));
}

bool ModuleNeed::Require(const Modules& modules) const {
    const int slot = modules.GetModulesIndexByCategory(category);
    const char* fault = nullptr;
    // A negative slot means that no such module is fitted, so it has to be ruled out before the
    // slot is used. A module both switched off and damaged is reported as off.
    if (slot < 0) {
        fault = "NoModule";
    } else if (!modules.isOnModule(slot)) {
        fault = "NoPower";
    } else if (modules.At(slot)->integrityPercent() < minIntegrity) {
        fault = "DamagedModule";
    }
    if (fault) Refuse(fault);
    return !fault;
}

// The leading :: below reaches the free function; without it the name would find this member
// again.
void ModuleNeed::Refuse(std::string_view key) const {
    ::Refuse(text(key) + category->Name(), messageKind);
}

namespace {

/// Along either axis, in system units a frame.
constexpr double kJumpDriftLimit = 1;

}  // namespace

// Looks the category up by its pointer, not by its name. The integrity is the lowest value that
// still passes Require: with 0.7, a module at 0.69 is refused and one at 0.75 is accepted. The
// category must not be null, because the error text reads its name.
ModuleNeed TriggerNeed(const ModuleSubType* category) {
    using Sub = ModuleSubType;
    // clang-format off
    //   category                   integrity  refusal kind
    const ModuleNeed needs[] = {
        {Sub::Heatsink,             0.7, "noHeatsink"},
        {Sub::DefenceTurret,        0.7, "noMissDef"},
        {Sub::ChaffLauncher,        0.7, "noChaff"},
        {Sub::ShieldCellBank,       0.7, "noShieldCell"},
        {Sub::FighterHangar,        0.7, "noHeatsink"},
        {Sub::SpectrumAnalyzer,     0.7, "noSpectrum"},
        {Sub::CargoDroneController, 0.1, "scanErr"},
        {Sub::PlanetScanner,        0.7, "scanErr"},
        {Sub::PlanetaryVehicle,     0.1, "scanErr"},
        {Sub::RepairModule,         0.3, "noRepair"},
    };
    // clang-format on
    const auto found = std::ranges::find(needs, category, &ModuleNeed::category);
    if (found == std::end(needs)) throw std::out_of_range("no hand trigger for " + category->_typeName);
    return *found;
}

std::optional<std::string_view> LaunchRefusal(int charges, bool running) {
    // Charges are tested first, so while the last one is still at work the answer is "NoAmmo".
    if (charges < 1) return "NoAmmo";
    if (running) return "AlreadyActivated";
    return std::nullopt;
}

std::optional<std::string_view> ShieldCellRefusal(const ShipInfo& ship) {
    if (ship.ShieldIsBroken() || ship.ShieldMax < 1) return "NoActiveShields";
    return std::nullopt;
}

std::optional<std::string_view> HangarRefusal(int reserve) {
    if (reserve < 1) return "fHangarNoAvailable";
    return std::nullopt;
}

std::optional<std::string_view> FightersOutWarning(std::size_t fightersOut) {
    if (fightersOut > 0) return "FightersWarpError";
    return std::nullopt;
}

std::optional<std::string_view> StandStillRefusal(double speed) {
    if (speed > 0) return "WarpSpeedError";
    return std::nullopt;
}

// The button goes by the measured speed alone, the drive by the two components alone. Each axis is
// held to the limit separately: 0.9 along both passes, though the combined speed is about 1.27.
std::optional<std::string_view> JumpSpeedRefusal(JumpCheck by, double speed, double speedX, double speedY) {
    if (by == JumpCheck::Button) return StandStillRefusal(speed);
    if (std::abs(speedX) > kJumpDriftLimit || std::abs(speedY) > kJumpDriftLimit) return "WarpSpeedError";
    return std::nullopt;
}

std::optional<std::string_view> JumpRefusal(const JumpRequest& request) {
    if (!request.hasLeg) return "WarpRouteError";
    if (auto tooFast = JumpSpeedRefusal(JumpCheck::Drive, request.speed, request.speedX, request.speedY))
        return tooFast;
    if (!request.driveOn) return "WarpOffError";
    return std::nullopt;
}

std::optional<std::string_view> JumpFuelRefusal(bool hasLeg, double jumpFuel, double fuel) {
    // A jump fuel of 0 needs its own test, since no tank holds less than that and the last
    // comparison would let it pass. A tank with exactly the leg's fuel is enough.
    if (!hasLeg || jumpFuel <= 0 || fuel < jumpFuel) return "WarpFuelError";
    return std::nullopt;
}

bool TooFastToBoost(double speed, double speedMax, double boostMax) {
    // With a top speed of 300 and a boost of 0.6 the limit is 300 * 1.2 = 360: a ship at 350 may
    // boost, one at 370 may not.
    return speed > speedMax * (1 + boostMax / 3);
}

std::optional<std::string_view> BoostRefusal(double enginePower, double powerNeeded, bool tooFast) {
    if (enginePower < powerNeeded) return "BoostNoEnergy";
    if (tooFast) return "BoostToFast";
    return std::nullopt;
}

std::optional<std::string_view> CollectRefusal(int freeSpace, bool material) {
    if (freeSpace < 1 && !material) return "NoFreeSpaceToTakeCargo";
    return std::nullopt;
}

std::optional<std::string_view> DroneRefusal(int dronesAboard, int dronesAtHand) {
    // An empty stock is reported ahead of a busy controller, so "DronesStateBusy" implies that
    // there are drones aboard.
    if (dronesAboard <= 0) return "DronesStateNoDrones";
    if (dronesAtHand == 0) return "DronesStateBusy";
    return std::nullopt;
}

std::optional<std::string_view> DockingRefusal(const ShipInfo& ship, double speed, bool fightersOut) {
    // The key is passed on as it is, so a ship that moves is told "WarpSpeedError" when docking
    // too. Mass lock and fighters are looked at only once it stands still.
    if (auto moving = StandStillRefusal(speed)) return moving;
    if (!ship.MASS_LOCK.empty()) return "inBattleError";
    if (fightersOut) return "FightersStationError";
    return std::nullopt;
}

bool HasPaymentsDue(std::string_view system) {
    const ProgressData& progress = Game::save->_progress;
    return progress.GetSystemFine(system) > 0 || progress.GetSystemBounty(system) > 0;
}

std::optional<std::string_view> PublicServiceRefusal(bool ownStation) {
    if (ownStation) return "OwnStationSubModuleNoneError";
    return std::nullopt;
}

std::optional<std::string_view> OwnStationAwayRefusal(const OwnStationData& station, const RoutePoint* here) {
    // An unknown place counts as being away, and the null test must precede the name.
    if (!here || here->name != station._systemName) return "OwnStationWarpHdr10";
    return std::nullopt;
}

std::optional<std::string_view> OwnFacilityRefusal(const OwnStationData& station, unsigned level) {
    // Damage hides the level: a facility that was never built reports "OwnStationDamaged" until
    // the station is repaired.
    if (!station.isRepaired()) return "OwnStationDamaged";
    if (level == 0) return "OwnStationSubModuleNoneError";
    return std::nullopt;
}
