/*
 * Launches weapon particles. Each method plays the weapon's sound at the shooter, if it has one,
 * then fills a pooled particle with shooter, target and shot data and shows it; from there the
 * particle runs itself. None of them consults the effect quality, because shots carry damage and
 * dropping one would change the fight and not just the picture.
 */
#include "world/particles/ParticalsManager.h"
#include "world/particles/ParticlePool.h"
#include "world/particles/weapons/Beams.h"
#include "world/particles/weapons/Bolts.h"
#include "world/particles/weapons/MineParticle.h"
#include "world/particles/weapons/Rockets.h"
#include "world/particles/weapons/SesmicChargeParticle.h"
#include "world/ships/Ship.h"
#include "world/sound/Sounds.h"

void ParticalsManager::AddBullet(Ship& shooter, GameObject& target, const BoltShot& shot) {
    PlaySoundAt(shooter, EffectsSound::MachineGun);
    Show(ParticlePool::Get<BulletParticle>(shooter, target, shot));
}

void ParticalsManager::AddShiftBullet(Ship& shooter, GameObject& target, const BoltShot& shot) {
    // The shot arrives as a const reference, so the changes go into a copy and the caller can
    // reuse the same one for the next pellet. Aim error and lead time are zeroed, leaving the rest
    // of the shot as the caller set it.
    BoltShot pellet = shot;
    pellet.aimError = 0;
    pellet.leadTime = 0;
    Show(ParticlePool::Get<BulletParticle>(shooter, target, pellet));
}

void ParticalsManager::AddRailgunBullet(Ship& shooter, GameObject& target, const BoltShot& shot) {
    PlaySoundAt(shooter, EffectsSound::railgun);
    Show(ParticlePool::Get<RailgunBulletParticle>(shooter, target, shot));
}

void ParticalsManager::AddLaserBullet(Ship& shooter, GameObject& target, const BoltShot& shot) {
    PlaySoundAt(shooter, EffectsSound::pulseLaser);
    Show(ParticlePool::Get<LaserBulletParticle>(shooter, target, shot));
}

void ParticalsManager::AddZenBullet(Ship& shooter, GameObject& target, const BoltShot& shot) {
    PlaySoundAt(shooter, EffectsSound::pulseLaser);
    // Differs from a laser bullet only in the particle class; the sound is the same.
    Show(ParticlePool::Get<ZenBulletParticle>(shooter, target, shot));
}

void ParticalsManager::AddPlasmaBullet(Ship& shooter, GameObject& target, const BoltShot& shot) {
    PlaySoundAt(shooter, EffectsSound::plasma);
    Show(ParticlePool::Get<PlasmaBulletParticle>(shooter, target, shot));
}

void ParticalsManager::AddBeamLaser(Ship& shooter, GameObject& target, const BeamShot& shot) {
    Sounds().PlayBeamLaser(shooter.x, shooter.y);
    Show(ParticlePool::Get<LaserParticle>(shooter, target, shot));
}

void ParticalsManager::AddGauss(Ship& shooter, GameObject& target, const BeamShot& shot) {
    PlaySoundAt(shooter, EffectsSound::gaussCannon);
    Show(ParticlePool::Get<GaussParticle>(shooter, target, shot));
}

void ParticalsManager::AddTitanLance(Ship& shooter, GameObject& target, const BeamShot& shot) {
    // Plays no sound here, unlike the other beams.
    Show(ParticlePool::Get<TitanLanceParticle>(shooter, target, shot));
}

void ParticalsManager::AddHook(Ship& shooter, GameObject& target, const BeamShot& shot) {
    PlayAnySoundAt(shooter, Sounds().swarmAttackArray);
    Show(ParticlePool::Get<HookParticle>(shooter, target, shot));
}

void ParticalsManager::AddMiningLaser(Ship& ship, double targetX, double targetY, double shiftX) {
    Sounds().PlayBeamLaser(ship.x, ship.y);
    // Aims at a fixed point and not at an object, so the beam has no target to deal damage to.
    Show(ParticlePool::Get<MiningLaserParticle>(ship, engine::Point{targetX, targetY}, shiftX));
}

void ParticalsManager::AddRocket(Ship& shooter, GameObject& target, const RocketShot& shot) {
    PlaySoundAt(shooter, EffectsSound::RocketLaunchShort);
    Show(ParticlePool::Get<RocketParticle>(shooter, target, shot));
}

void ParticalsManager::AddDefenceParticle(Ship& defender, RocketParticle& rocket) {
    PlaySoundAt(defender, EffectsSound::antiRocketLaunch);
    Show(ParticlePool::Get<AntiRocketParticle>(defender, rocket));
}

void ParticalsManager::AddMine(Ship& layer, double damage, double speed, double direction) {
    // The speed is set on the particle after it joins the scene but within the same call, so it is
    // in place before the next update. A speed of 2 means 120 display units a second.
    Show(ParticlePool::Get<MineParticle>(layer, damage))->SetSpeed(speed, direction);
}

void ParticalsManager::AddSesmicChargeParticle(Ship& shooter, GameObject& target, double speed, double shiftX,
                                               double shiftY) {
    PlaySoundAt(shooter, EffectsSound::railgun);
    // The two shifts travel as one point; `shiftY` is 0 unless the caller gives it.
    Show(ParticlePool::Get<SesmicChargeParticle>(shooter, target, speed, engine::Point{shiftX, shiftY}));
}
