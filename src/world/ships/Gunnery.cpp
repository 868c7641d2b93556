/*
 * Decides in each frame which weapons of a ship fire, and pays for the shots in energy,
 * ammunition, heat and wear. UpdateShipGuns takes one aim for the whole ship, then puts each
 * powered weapon through the tests for bearing, jams, range, energy and loading before its
 * WeaponKind fires. UpdateAmmo refills what the shots emptied, at a slower pace and by the same
 * feed types. Jams block both firing and reloading until needReset is cleared.
 */
#include "world/ships/Gunnery.h"

#include <algorithm>
#include <cmath>

#include "rules/common/Rndm.h"
#include "rules/modules/ModuleRows.h"
#include "rules/ships/ModuleWear.h"
#include "rules/ships/ShipHeat.h"
#include "world/particles/CargoBox.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/AsteroidSpace.h"
#include "world/planets/PlanetSputAst.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/ships/Flight.h"
#include "world/ships/ShipTarget.h"
#include "world/ships/Targeting.h"
#include "world/ships/WeaponKind.h"
#include "world/stations/StationOrbital.h"
#include "world/story/DialogManager.h"

namespace {

using Reach = WeaponKind::Reach;
using Feed = WeaponKind::Feed;

constexpr double kFastestFiringSpeed = 15;
constexpr double kBowFixedArc = 0.12;
// Weapon ranges count in a larger unit: 100 system units of distance are 70 units of range.
constexpr double kRangeUnitsPerSystemUnit = 0.7;
constexpr double aimError_single_default = 100;
// Integrities.
constexpr double kAlwaysJamsBelow = 0.1;
constexpr double kMayJamBelow = 0.4;

constexpr double kChaffSparkSeconds = 0.1;

/// What a ship is firing at in this frame, worked out once for all its weapons.
struct Aim {
    Ref<GameObject> target;
    bool free = false;  ///< The player aims by hand, and fires whether or not anything can be hit.
    const Ship* targetShip = nullptr;
    double angleOff = 0;
    double distance = 0;  ///< Pixels to the target's edge.
    double error = 0;
};

Aim PickTarget(Ship& ship) {
    // Outside attack mode the only possible target is whoever attacked the caravan.
    GameObject* target = ship.AttackMode ? ship.targetObject : ship.CaravanAttackedBy;
    // Drawn anew on each call, so such a ship can change targets from one frame to the next.
    if (ship.type->MultiTargetFire && !ship.potentionalTargets.empty()) target = Rndm::pick(ship.potentionalTargets);

    const bool byHand = ship.IsPlayer() && ship.IsManual();
    const bool byStick = byHand && Controls().stickControl;
    // The request is used up only while the player flies by stick, and it is served before
    // validShipTarget is read below.
    if (byStick && std::exchange(ShipsManager::needCheckValid, false)) CheckValidTarget(ship);
    if (byStick && (!target || !ship.validShipTarget)) target = ShipsManager::hiddenTarget;
    if (!IsAlive(target) || !target->rendered) target = nullptr;

    // Comes after the check for dead targets, so touching asteroids supplies the hidden target
    // even when the real one has just been dropped.
    const bool mining = byHand && AsteroidSpace::touchedCount > 0 && (!target || !ship.validShipTarget);
    if (mining) target = ShipsManager::hiddenTarget;
    return {target, byStick || mining};
}

/// Without a target when there is nothing that may be fired at.
Aim TakeAim(Ship& ship) {
    Aim aim = PickTarget(ship);
    if (!aim.target) return {};
    aim.targetShip = Ship::From(aim.target);
    // Among objects that are not ships, these three kinds are never fired at. Others, such as a
    // hidden target that is no ship, pass with a radius of 0.
    if (!aim.targetShip &&
        (Is<StationOrbital>(aim.target) || Is<PlanetSputAst>(aim.target) || Is<CargoBox>(aim.target))) {
        return {};
    }

    const int radius = aim.targetShip ? aim.targetShip->shipRadius : 0;
    aim.angleOff = AngleOffBow(ship, *aim.target);
    aim.distance = std::max(std::sqrt(ship.SquaredDistanceTo(*aim.target)) - radius, 0.0);
    // Chaff does not help at close quarters. With a target radius of 30 and an own radius of 20,
    // the limit is 45 pixels from the target's edge. Beyond it, chaff adds an error of 90.
    const bool pointBlank = aim.distance < 1.5 * std::max(radius, ship.shipRadius);
    if (aim.targetShip && aim.targetShip->ChaffActivatedTime > 0 && !pointBlank) aim.error = 3 * radius;
    return aim;
}

bool Bears(const Module& weapon, const Aim& aim) {
    // Aiming by hand lifts the angle limit for bow-fixed weapons only. The others keep to their
    // fire angle.
    if (IsBowFixed(weapon)) return aim.free || aim.angleOff <= kBowFixedArc;
    return aim.angleOff <= weapon.Type()->fireAngle;
}

/// The muzzles of one size class sit side by side, none of an even number on the axis.
double MuzzleOffset(int group, int position, int count) {
    // In group 0, three weapons get the places -1, 0 and 1 and so the offsets -2, 1 and 4. Two
    // weapons skip place 0 and get -2 and 4.
    int place = position - count / 2;
    if (count % 2 == 0 && place >= 0) ++place;
    return place * 3 * (group + 1) + 1;
}

double ShotsPerSecond(const Module& weapon) {
    // A speed of 2 with an upgrade of 0.25 gives 2.5 shots a second, which is 0.4 seconds between
    // shots.
    return weapon.Type()->speed * (1 + weapon.upgrade.speedfire);
}

bool HasCooledDown(const Module& weapon, double now) {
    return weapon.lastShotTime + 1 / ShotsPerSecond(weapon) < now;
}

/// Whether the weapon may fire at this distance. Completes the shot with what that does to its aim.
bool Reaches(const WeaponKind& kind, const Aim& aim, Shot& shot) {
    const Module& weapon = shot.weapon;
    const double range = std::max(
        weapon.Type()->weaponrange * (1 + weapon.upgrade.weaponrange) * globalSettings::shipAttackDistanceScale, 1.0);
    // At least 1 means in range. A range of 140 gives 2 at a distance of 100 system units and
    // exactly 1 at 200. The lower bound on the distance prevents a division by zero at contact.
    shot.rangeFactor = range / std::max(ToSystemUnits(aim.distance) * kRangeUnitsPerSystemUnit, 0.001);
    const bool inRange = shot.rangeFactor >= 1;

    switch (kind.reach) {
        case Reach::Aimed:
            // Added to the error from chaff, not put in its place. A silent ship can still be
            // fired at, but with the same penalty as a target out of range.
            if (!inRange || (aim.targetShip && aim.targetShip->silentMode)) shot.aimError += aimError_single_default;
            return inRange || aim.free;
        case Reach::Sprayed: return inRange || aim.free;
        case Reach::Unlimited: return true;
        case Reach::Grapple:
            // An overheated ship cannot be grappled. For targets that are not ships only the range
            // counts.
            return inRange && !(aim.targetShip && aim.targetShip->info->Temperature > Ship::kOverheatTemperature);
        case Reach::FreeAim: return aim.free;
        case Reach::Asteroid:
            if (!aim.free) return false;
            // The asteroid found is stored in the shot, so that the weapon's fire function can use
            // it without a second search.
            shot.asteroid = SpaceParticalsSystem::GetNearestAsteroidWithAngle(
                0, 0, shot.ship.Heading(), weapon.Type()->fireAngle, !Controls().stickControl);
            return shot.asteroid != nullptr;
    }
    return false;
}

bool IsLoaded(const Module& weapon, Feed feed, double now) {
    // Energy weapons ignore the ammunition count. A magazine needs both a round and the pause
    // between shots, while the remaining feeds need only a round, because their waiting is done in
    // Reload.
    if (feed == Feed::Energy) return HasCooledDown(weapon, now);
    return weapon.ammo > 0 && (feed != Feed::Magazine || HasCooledDown(weapon, now));
}

void FireIfReady(const WeaponKind& kind, const Shot& shot, double now) {
    Ship& ship = shot.ship;
    Module& weapon = shot.weapon;
    if (IsOneOf(kind.feed, Feed::Chamber, Feed::Rack) && weapon.totalAmmo <= 0) return;

    const auto& row = weapon.row<WeaponModule>();
    const double rate = ShotsPerSecond(weapon);
    // The power draw is per second, so a shot costs its share: a draw of 10 at 2 shots a second is
    // 5, and an upgrade of -0.2 makes it 4.
    const double energy = row.powerDraw / rate * (1 + weapon.upgrade.powerDraw);
    // Tested before the loading state, so the shortage is flagged even while the weapon is still
    // cooling down.
    if (ship.modules->powerWep < energy) {
        ship.modules->notEnoughWeaponsEnergy = true;
        return;
    }
    if (!IsLoaded(weapon, kind.feed, now)) return;

    const int rounds = kind.fire(shot);
    weapon.lastShotTime = ship.lastShootTime = now;
    ship.modules->powerWep -= energy;
    if (kind.feed == Feed::Energy) {
        weapon.ammo = 1;
    } else {
        // Magazines and racks lose the rounds fired, never going below 0: a salvo of 8 from 5
        // leaves none. Chambers and capacitors are empty after each shot.
        weapon.ammo = IsOneOf(kind.feed, Feed::Magazine, Feed::Rack) ? std::max(weapon.ammo - rounds, 0) : 0;
    }
    if (kind.heats) {
        ship.info->Temperature +=
            ShipHeat::OfShot(row.temperatureIncr, weapon.upgrade.temperatureIncr, rate, ship.type->shipWeaponHeat);
    }
    // A life of 0 marks a kind that does not wear from firing.
    if (kind.lifeInShots > 0) {
        weapon.integrity =
            ModuleWear::AfterShot(weapon.integrity, weapon.integrityMax, kind.lifeInShots, weapon.upgrade.durability);
    }
}

void Reload(Module& weapon, const WeaponKind& kind, double now) {
    if (kind.feed == Feed::Energy || weapon.ammo > 0) return;
    // A capacitor needs only time and takes nothing from the reserve.
    if (kind.feed == Feed::Capacitor) {
        if (HasCooledDown(weapon, now)) weapon.ammo = 1;
        return;
    }
    if (weapon.totalAmmo <= 0) return;

    if (kind.feed == Feed::Chamber) {
        if (!HasCooledDown(weapon, now)) return;
        weapon.ammo = 1;
    } else {
        // 0 means that no reload is running. The first call on an empty magazine starts the clock,
        // and a later one fills it. With 5 seconds from time 100, that is the first call after
        // 105.
        if (weapon.ammoEndTime == 0) weapon.ammoEndTime = now;
        if (weapon.ammoEndTime + kind.reloadSeconds >= now) return;
        weapon.ammoEndTime = 0;
        weapon.ammo = std::min(weapon.row<WeaponModule>().ammoPack, weapon.totalAmmo);
    }
    // The weapon was empty on entry, so its count is exactly what was taken from the reserve. With
    // a pack of 30 and 12 left, 12 are loaded and the reserve drops to 0.
    weapon.totalAmmo -= weapon.ammo;
}

void KeepUpChaff(Ship& ship, double now) {
    if (now - ship.ChaffActivatedTime > ChaffLauncher::ChaffE->timeSec) {
        // 0 means no chaff is out, which also ends the aiming error in TakeAim.
        ship.ChaffActivatedTime = 0;
        Sounds().stop_effect(EffectsSound::flares);
    } else if (now - ship.ChaffLastEffectTime > kChaffSparkSeconds) {
        ship.ChaffLastEffectTime = now;
        Particles().AddChaff(ship);
    }
}

void KeepUpShieldCell(Ship& ship, double now) {
    if (now - ship.ShieldCellActivatedTime > ship.ShieldCellDurationTime) {
        ship.ShieldCellActivatedTime = 0;
    } else if (now - ship.ShieldCellLastEffectTime > 1) {
        ship.ShieldCellLastEffectTime = now;
        // The shield stops at its maximum, but the heat is charged for the full gain of the step.
        ship.info->SetShield(std::min(ship.info->Shield() + ship.ShieldRegPerSec, ship.info->ShieldMax));
        ship.info->Temperature += ShipHeat::OfShieldCellSecond(ship.ShieldRegPerSec);
        Particles().AddShieldRestore(ship);
    }
}

}  // namespace

void Gunnery::UpdateShipGuns(Ship& ship, double now) {
    if (DialogManager::dialogCount > 0 || ship.delayBeforeAttack > 0) return;
    if (!ship.IsAlive() || ship.speed > kFastestFiringSpeed) return;
    // Done before the test for attack mode, so a ship that has stopped fighting gets its weapons
    // back too. A ship under manual control is left jammed here.
    if (!ship.IsManual()) ClearJams(ship, now);
    if (!ship.AttackMode && !(ship.isCaravan && ship.CaravanAttackedBy)) return;

    const Aim aim = TakeAim(ship);
    if (!aim.target) return;

    int powered = 0;
    const auto& groups = ship.info->weaponIDs();
    for (int group = 0; group < std::ssize(groups); ++group) {
        const int count = static_cast<int>(groups[group].size());
        for (int position = 0; position < count; ++position) {
            const int slot = groups[group][position];
            if (!ship.modules->isOnModule(slot)) continue;
            Module& weapon = *ship.modules->At(slot);
            // Counts the powered weapons whether or not they fire, so a weapon's index does not
            // depend on which others are ready.
            const int salvoIndex = powered++;
            const WeaponKind* kind = WeaponKind::Of(weapon);
            // The jam test comes last because it rolls the dice: a weapon that does not bear on
            // the target runs no risk.
            if (!kind || !Bears(weapon, aim) || Jams(weapon, now)) continue;

            Shot shot{ship,     weapon,   *aim.target, aim.distance,
                      group,    position, salvoIndex,  MuzzleOffset(group, position, count),
                      aim.error};
            if (Reaches(*kind, aim, shot)) FireIfReady(*kind, shot, now);
        }
    }
}

/// Rolls for a jam, and returns whether the weapon is jammed, now or from before.
bool Gunnery::Jams(Module& weapon, double now) {
    const double integrity = weapon.integrityPercent();
    // The chance grows as integrity falls: 0.1 at an integrity of 0.3, and 0.15 at 0.25. It is
    // rolled on each call, so a damaged weapon that keeps bearing will jam sooner or later.
    if (integrity < kAlwaysJamsBelow || (integrity < kMayJamBelow && unseededRandom() < kMayJamBelow - integrity)) {
        weapon.needReset = true;
        // Later jams do not push the time back, so the wait counts from the first one.
        if (!needResetWeaponsStartTime) needResetWeaponsStartTime = now;
    }
    return weapon.needReset;
}

void Gunnery::ClearJams(Ship& ship, double now) {
    if (!needResetWeaponsStartTime || now - *needResetWeaponsStartTime <= globalSettings::resetWeaponsTimeNPC) return;
    needResetWeaponsStartTime.reset();
    for (const int slot : ship.info->weaponIDsStraight()) {
        if (Module* weapon = ship.modules->At(slot)) weapon->needReset = false;
    }
}

void Gunnery::UpdateAmmo(Ship& ship, double now) {
    if (!ship.IsAlive() || !ship.AttackMode) return;
    for (const int slot : ship.info->weaponIDsStraight()) {
        if (!ship.modules->isOnModule(slot)) continue;
        Module& weapon = *ship.modules->At(slot);
        if (const WeaponKind* kind = WeaponKind::Of(weapon); kind && !weapon.needReset) Reload(weapon, *kind, now);
    }
}

void Gunnery::UpdateExternal(Ship& ship, double now) {
    if (!ship.IsAlive()) return;
    if (ship.ChaffActivatedTime > 0) KeepUpChaff(ship, now);
    if (ship.ShieldCellRunning()) KeepUpShieldCell(ship, now);
}
