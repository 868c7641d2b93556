/*
 * Stretches a picture from a ship's muzzle towards a target or spot, and lets a weapon beam do its
 * damage at most once per shot. UpdateParams leads down a chain of Fire calls, each of which
 * stores its part of the shot before calling the next. In later frames Step checks that the
 * shooter and, for weapons, the target are still rendered; Shine then ages the beam, lays it and
 * strikes.
 */
#include "world/particles/weapons/Beams.h"

#include <algorithm>
#include <cmath>

#include "rules/common/Main.h"
#include "rules/common/MathE.h"
#include "rules/ships/DamageType.h"
#include "rules/ships/ShipInfo.h"
#include "world/Chance.h"
#include "world/particles/ParticalsManager.h"
#include "world/particles/weapons/Projectile.h"
#include "world/ships/Ship.h"
#include "world/sound/Sounds.h"

using engine::Point;

namespace {

constexpr double kBeamSeconds = 0.5;
constexpr double kBeamWidth = 0.3;
constexpr double kMinLength = 40;  ///< A shorter beam ends at once.
constexpr double kPoorAimMissChance = 0.75;
constexpr std::uint32_t kGaussFlash = 0xFFB1D971;

constexpr double kLanceSeconds = 1.5;
constexpr double kLanceLength = 45 * screen::systemScale;
constexpr double kLanceMaxAngle = kPi / 3;
constexpr std::uint32_t kLanceFlash = 0xFFFFCD7A;

/// What a beam's end flickers by.
double Flicker() {
    return RandomBetween(0, 5);
}

}  // namespace

Beam::Beam(std::string_view textureKey, std::string_view glowKey)
    : ParticleBase(textureKey, kBottom), baseImgHeight(_img->height()) {
    if (!glowKey.empty()) impactImage = AddImage(glowKey);
}

void Beam::Fire(Ship& shooter, double shiftX, double imageWidth) {
    _parent = &shooter;
    _shiftX = shiftX;
    _img->scaleX = imageWidth;
    if (impactImage) impactImage->setScale(RandomBetween(0.5, 1));
    MoveToMuzzle();
    SetLength(0);
    // A new beam waits for its first frame, but a reused one is laid at once, so everything Step
    // reads has to be set before this.
    if (reused()) Step(0);
}

void Beam::Step(double dt) {
    if (_parent->rendered) {
        Shine(dt);
    } else {
        killMe = true;
    }
}

void Beam::Release() {
    _parent.reset();
}

void Beam::Age(double dt) {
    LiveTime += dt;
    if (LiveTime > kBeamSeconds) killMe = true;
}

void Beam::MoveToMuzzle() {
    // A ship's rotation is a quarter turn ahead of its nose, so this shift goes sideways.
    MoveTo(_parent->position() + Polar(_parent->rotation(), _shiftX));
}

double Beam::AimAt(Point point) {
    const double angle = AngleTo(point.x, point.y);
    setRotation(angle + kPi / 2 + RandomSpread(0.02));
    return angle;
}

void Beam::SetLength(double length) {
    // The picture is anchored at its bottom, so it grows away from the muzzle: a height of 200 and
    // a length of 300 give scale 1.5, with the glow at y -300.
    _img->scaleY = length / baseImgHeight;
    if (impactImage) impactImage->y = -length;
}

void WeaponBeam::Fire(Ship& shooter, GameObject& target, const BeamShot& beamShot, double imageWidth) {
    _target = &target;
    shot = beamShot;
    damaged = false;
    Beam::Fire(shooter, shot.shiftX, imageWidth);
}

void WeaponBeam::Step(double dt) {
    if (_target && _target->rendered) {
        Beam::Step(dt);
    } else {
        killMe = true;
    }
}

Ship* WeaponBeam::TargetShip() const {
    return Ship::From(_target);
}

Ship* WeaponBeam::Strike(const DamageType* kind, bool hits) {
    // The flag is set even by a miss, so a shot gets one chance to do damage however many frames
    // the beam lasts.
    if (std::exchange(damaged, true) || !hits) return nullptr;
    Ship* ship = TargetShip();
    if (!IsAlive(ship)) return nullptr;
    ship->AddDamage(shot.damage, kind, _parent);
    return ship;
}

void AimedBeam::Fire(Ship& shooter, GameObject& target, const BeamShot& beamShot, double imageWidth) {
    const bool poorAim = beamShot.aimError != 0 && RandomChance(kPoorAimMissChance);
    // Drawn once per shot, so a miss keeps its offset from a moving target instead of jumping
    // about. An aimError of 40 gives up to 20 either way on each axis.
    missOffset = poorAim ? Point{RandomSpread(beamShot.aimError), RandomSpread(beamShot.aimError)} : Point{};
    missed = poorAim || beamShot.distanceFactor < 1;
    WeaponBeam::Fire(shooter, target, beamShot, imageWidth);
}

std::optional<AimedBeam::Ray> AimedBeam::Lay(double shortBy) {
    MoveToMuzzle();
    const Point aim = _target->position() + missOffset;
    const double angle = AimAt(aim);
    const double reach = engine::distance(position(), TargetShip() ? aim : _target->position());
    // A reach of 500 with shortBy 20 and a factor of 0.8 gives 384; factors above 1 count as 1. A
    // result under 40 ends the beam, and the callers get no ray and do not strike.
    const double length = (reach - shortBy) * std::min(shot.distanceFactor, 1.0);
    if (length < kMinLength) {
        killMe = true;
        return std::nullopt;
    }
    SetLength(length);
    return Ray{angle, length};
}

const Ship* AimedBeam::ShieldedTarget() const {
    const Ship* ship = TargetShip();
    return ship && ship->IsAlive() && !ship->info->ShieldIsBroken() ? ship : nullptr;
}

void LaserParticle::UpdateParams(Ship& shooter, GameObject& target, const BeamShot& beamShot) {
    Fire(shooter, target, beamShot, kBeamWidth);
}

void LaserParticle::Shine(double dt) {
    Age(dt);
    const Ship* target = TargetShip();
    // The beam stops at the rim of an unbroken shield, but goes halfway into a bare hull.
    const double rim = target ? target->shipRadius * (ShieldedTarget() ? 1 : 0.5) : 0;
    const auto ray = Lay(rim + Flicker());
    if (!ray) return;
    if (Ship* ship = Strike(DamageType::Thermo, !missed)) ShowEnergyHit(*ship, ray->angle);
}

void GaussParticle::UpdateParams(Ship& shooter, GameObject& target, const BeamShot& beamShot) {
    Fire(shooter, target, beamShot, kBeamWidth * beamShot.width);
}

void GaussParticle::Shine(double dt) {
    // Strike sets the flag, so the beam is laid in one step and then stays in place while it
    // fades.
    if (!damaged) Discharge();
    Age(dt);
    setAlpha(1 - LiveTime / kBeamSeconds);
}

void GaussParticle::Discharge() {
    const Ship* shielded = ShieldedTarget();
    const auto ray = Lay(shielded ? shielded->shipRadius : Flicker());
    Ship* ship = ray ? Strike(DamageType::Gauss, !missed) : nullptr;
    if (!ship) return;
    ShowEnergyHit(*ship, ray->angle);
    const Point end = position() + Polar(ray->angle, ray->length);
    Particles().AddImpact(end.x, end.y, kGaussFlash, 1, 1, 1);
}

void TitanLanceParticle::UpdateParams(Ship& shooter, GameObject& target, const BeamShot& beamShot) {
    // Each use takes a new number, so that Release can stop this lance's loop and no other.
    PartId = PartId_global++;
    Sounds().PlayManyLoop(EffectsSound::laserBeam2, PartId, shooter.x, shooter.y);
    Fire(shooter, target, beamShot, beamShot.width);
}

void TitanLanceParticle::Shine(double dt) {
    LiveTime += dt;
    if (LiveTime > kLanceSeconds) {
        killMe = true;
        return;
    }
    const double envelope = std::lerp(0.3, 1.0, Triangle(kLanceSeconds));
    setAlpha(envelope);
    scaleX = envelope * shot.width;
    MoveToMuzzle();
    setRotation(_parent->rotation());
    _img->x = impactImage->x = RandomBetween(-5, -2.5);

    const std::optional<double> length = LengthToTarget();
    SetLength(length.value_or(kLanceLength));
    if (!length) return;
    Burn(*length, dt);
    // Tested after Burn, so a target at point-blank range can still take the damage.
    if (*length < kMinLength) killMe = true;
}

std::optional<double> TitanLanceParticle::LengthToTarget() const {
    const Ship* ship = TargetShip();
    if (!ship) return std::nullopt;
    const double offNose = std::abs(MathE::TwoAngles(_parent->Heading(), AngleTo(*ship)));
    const double distance = engine::distance(position(), ship->position()) - 0.3 * ship->shipRadius;
    // At a distance of 400 and a radius of 100, 0.1 radians off the nose is about 40 sideways,
    // which is within 70 and gives a length of 420; 0.2 radians is about 79 and misses.
    const double lateral = distance * std::sin(offNose);
    if (lateral > 0.7 * ship->shipRadius || offNose > kLanceMaxAngle || distance > kLanceLength) return std::nullopt;
    return distance + lateral / 2;
}

void TitanLanceParticle::Burn(double length, double dt) {
    const Point end = position() + Polar(_parent->Heading(), length);
    // The damage falls at first contact, which may come late as the lance sweeps with the ship;
    // after that only impacts are shown.
    if (damaged) {
        if (impactTimer.Passes(dt)) Particles().AddImpact(end.x, end.y, kLanceFlash, 1, 1, 1);
    } else if (Ship* ship = Strike(DamageType::Thermo)) {
        ShowEnergyHit(*ship, AngleTo(*ship));
        if (!ShieldHolds(*ship)) Particles().AddImpact(end.x, end.y, kLanceFlash, 1, shot.width, 1);
    }
}

void TitanLanceParticle::Release() {
    if (Game::SoundManager) Sounds().StopManyLoop(EffectsSound::laserBeam2, PartId);
    WeaponBeam::Release();
}

void HookParticle::UpdateParams(Ship& shooter, GameObject& target, const BeamShot& beamShot) {
    Fire(shooter, target, beamShot, kBeamWidth * beamShot.width);
}

void HookParticle::Shine(double dt) {
    Age(dt);
    MoveToMuzzle();
    AimAt(_target->position());
    const double length = engine::distance(position(), _target->position()) - Flicker();
    if (length < kMinLength) {
        killMe = true;
        return;
    }
    // The hook is at full length after 0.25 seconds and back at 0 after 0.5; the maximum keeps a
    // late step from giving a negative length.
    SetLength(length * std::max(Triangle(kBeamSeconds), 0.0));
    if (const Ship* ship = Strike(DamageType::Hook)) PlaySoundAt(*ship, EffectsSound::shields_impact);
}

void MiningLaserParticle::UpdateParams(Ship& shooter, Point point, double shiftX) {
    spot = point;
    Fire(shooter, shiftX, kBeamWidth);
}

void MiningLaserParticle::Shine(double dt) {
    Age(dt);
    // The spot is fixed but the muzzle moves with the ship, so the beam is laid anew each step. It
    // strikes nothing.
    MoveToMuzzle();
    AimAt(spot);
    SetLength(engine::distance(position(), spot) - Flicker());
}
