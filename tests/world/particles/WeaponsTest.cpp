/*
 * Fires the player's weapons through the particle manager at one pirate ship and checks damage,
 * lifetime and clean-up. The fixture places the target 400 units ahead and keeps its last known
 * health, so a test usually fires, lets time pass with Run, and then asks DamageDone what was lost
 * since it last asked. Live lists the particles of a type that still exist, which shows whether a
 * shot has ended. Several tests depend on exact moments, so the lengths given to Run are part of
 * what they check.
 */
#include "rules/modules/ModuleRows.h"
#include "world/particles/Flashes.h"
#include "world/particles/ParticlesTest.h"
#include "world/particles/weapons/Beams.h"
#include "world/particles/weapons/Bolts.h"
#include "world/particles/weapons/MineParticle.h"
#include "world/particles/weapons/Rockets.h"
#include "world/ships/ShipTarget.h"
#include "world/sound/Sounds.h"

namespace {

class WeaponsTest : public ParticlesTest {
protected:
    // Stores the present health as the new baseline and returns the loss since the previous call,
    // so a second call with no hit in between gives 0.
    double DamageDone() {
        const double now = Health(*target);
        return std::exchange(health, now) - now;
    }

    static constexpr BoltShot kBolt{.speed = 600, .damage = 1};
    static constexpr BeamShot kBeam{.damage = 1};
    static constexpr RocketShot kRocket{.maxSpeed = 300, .damage = 1};

    /// Straight ahead of the player.
    Ref<Ship> target = Spawn("Target", NPCType::Pirate, 0, -400, ShipType::FALCON);
    // Reads target, so it has to stay declared after it: members are initialised in order of
    // declaration.
    double health = Health(*target);
};

TEST_F(WeaponsTest, EveryShotHitsItsTargetAndNothingOnTheWay) {
    // Stands halfway along the line of fire, so a shot that hit whatever it met first would take
    // health here.
    const auto bystander = Spawn("Bystander", NPCType::Pirate, 0, -200);
    const double untouched = Health(*bystander);
    using P = ParticalsManager;

    for (const auto fire : {&P::AddBullet, &P::AddShiftBullet, &P::AddRailgunBullet, &P::AddLaserBullet,
                            &P::AddZenBullet, &P::AddPlasmaBullet}) {
        (Particles().*fire)(Player(), *target, kBolt);
        Run(3);
        EXPECT_GT(DamageDone(), 0);
    }
    for (const bool torpedo : {false, true}) {
        Particles().AddRocket(Player(), *target, {.maxSpeed = 300, .damage = 1, .isTorpedo = torpedo});
        Run(3);
        EXPECT_GT(DamageDone(), 0);
    }
    EXPECT_TRUE(Live<Projectile>().empty());
    EXPECT_EQ(Health(*bystander), untouched);
}

TEST_F(WeaponsTest, BoltsLeadTargetsUnlessTheyMoveFastRightOrDown) {
    const auto headingAt = [&](double speedX) {
        target->speedX = speedX;
        Particles().AddBullet(Player(), *target, {.speed = 600, .leadTime = 2.0 / 3});
        // No time passes between the two calls, so the first bolt is still live at the second;
        // back() picks the newest.
        return Live<BulletParticle>().back()->_direction;
    };
    // The target is 400 ahead, so 45 degrees to the left means an aim point 400 to the side: 40
    // times the speed of 10.
    EXPECT_NEAR(headingAt(-10), 1.25 * kPi, 1e-9);
    // Moving right at 3 gives no lead: the bolt goes straight up, which is 1.5 pi because y grows
    // downwards.
    EXPECT_NEAR(headingAt(3), 1.5 * kPi, 1e-9);
}

TEST_F(WeaponsTest, ASlugAtTheAimPointFliesItsRangeAndLeavesATrail) {
    Particles().AddRailgunBullet(Player(), *ShipsManager::hiddenTarget, kBolt);
    Run(1.45);
    EXPECT_EQ(Live<RailgunBulletParticle>().size(), 1u);
    // The trail covers what the slug flies in 0.3 seconds, 180 units at speed 600, with one piece
    // per img_height.
    EXPECT_NEAR(Live<RailgunTailParticial>().size(), 0.3 * kBolt.speed / RailgunTailParticial::img_height, 2);
    Run(0.1);
    EXPECT_TRUE(Live<RailgunBulletParticle>().empty());
}

TEST_F(WeaponsTest, HomingShotsVanishWithTheirTarget) {
    Particles().AddZenBullet(Player(), *target, kBolt);
    Particles().AddRocket(Player(), *target, kRocket);
    Run(0.2);
    // The bolt has covered only about 120 of the 400 units by now, so the loss of the target ends
    // it, not a hit.
    target->killMe = true;
    Run(0.05);
    EXPECT_TRUE(Live<Projectile>().empty());
}

TEST_F(WeaponsTest, BeamsStrikeOnceAndAReusedOneAtOnce) {
    using P = ParticalsManager;
    for (const auto fire : {&P::AddBeamLaser, &P::AddGauss, &P::AddTitanLance, &P::AddHook}) {
        (Particles().*fire)(Player(), *target, kBeam);
        Run(0.02);
        EXPECT_GT(DamageDone(), 0);
        Run(2);
        EXPECT_EQ(DamageDone(), 0);

        (Particles().*fire)(Player(), *target, kBeam);
        // No Run comes before this check: the second shot has to deal its damage within the firing
        // call itself.
        EXPECT_GT(DamageDone(), 0);
        Run(2);
    }
    EXPECT_TRUE(Live<Beam>().empty());
}

TEST_F(WeaponsTest, BeamsOutOfRangeOrTooShortDealNothing) {
    Particles().AddBeamLaser(Player(), *target, {.damage = 1, .distanceFactor = 0.5});
    Run(1);
    // At 30 units the target is too close for the next two beams, while the first one failed for
    // lack of reach.
    Park(*target, 0, -30);
    Particles().AddHook(Player(), *target, kBeam);
    Particles().AddGauss(Player(), *target, kBeam);
    Run(0.02);
    EXPECT_TRUE(Live<Beam>().empty());
    EXPECT_EQ(DamageDone(), 0);
}

TEST_F(WeaponsTest, TheLanceStrikesWhenTheNoseComesRoundAndItsHumEndsWithIt) {
    const engine::Sound& hum = Sounds().effectsGroup->sound(EffectsSound::laserBeam2->Name());
    Player().setRotation(1.2);
    Particles().AddTitanLance(Player(), *target, kBeam);
    Run(0.5);
    EXPECT_EQ(DamageDone(), 0);
    Player().setRotation(0);
    Run(0.1);
    EXPECT_GT(DamageDone(), 0);
    EXPECT_TRUE(hum.isPlaying());

    Live<TitanLanceParticle>().at(0)->killMe = true;
    Run(0.1);
    EXPECT_FALSE(hum.isPlaying());
}

TEST_F(WeaponsTest, PointDefenceSpendsOneChargeAndStopsTheMissile) {
    ASSERT_GE(target->modules->AddToRandomSlot(DefenceTurret::TurretE), 0);
    target->info->recalc();
    target->info->RecalcAmmo();
    target->MissileDefenceActivated = true;
    const auto charges = [&] { return target->info->turretCount + target->info->turretCountT; };
    const int before = charges();
    // The result is dropped on purpose: refitting may have changed the health, and that must not
    // count as rocket damage.
    DamageDone();

    Particles().AddRocket(Player(), *target, kRocket);
    Run(4);
    EXPECT_EQ(DamageDone(), 0);
    EXPECT_EQ(charges(), before - 1);
}

TEST_F(WeaponsTest, AMineArmsAfterTwoSecondsAndSparesThePlayer) {
    Park(*target, 30, 0);
    const double playerHealth = Health(Player());
    Particles().AddMine(Player(), 1, 0, 0);
    Run(1.9);
    EXPECT_EQ(DamageDone(), 0);
    Run(0.2);
    EXPECT_GT(DamageDone(), 0);
    EXPECT_TRUE(Live<MineParticle>().empty());
    EXPECT_EQ(Health(Player()), playerHealth);
}

}  // namespace
