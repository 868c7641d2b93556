/*
 * Exercises the particle effects for what all of them owe the world: finite values, an end to
 * their life, fewer of them at low quality and clean reuse of pooled objects. The tests create
 * effects through the particle manager, run it in fixed steps and look at the particles still
 * alive. Ships stay where they are put, so any change comes from the effects themselves.
 */
#include "rules/common/Rndm.h"
#include "world/particles/CargoBox.h"
#include "world/particles/Debris.h"
#include "world/particles/DestPoint.h"
#include "world/particles/ParticlesTest.h"
#include "world/particles/Smoke.h"
#include "world/particles/Sparks.h"

namespace {

using EffectsTest = ParticlesTest;

// Requests the effects around one ship in a single go. A new effect added here is covered by the
// step, range and end checks of the test below.
void AddEveryEffect(Ship& ship) {
    ParticalsManager& effects = Particles();
    const double x = ship.x;
    const double y = ship.y;
    effects.AddExplosion(ship, 0.5);
    effects.AddAsteroidExplosion(ship, 1, 0);
    effects.AddTorpedoExplosionEffect(ship, 1);
    effects.AddExplosionWaveEffect(ship, 1);
    effects.AddSimpleSmokeToPos(x, y);
    effects.AddTempShipPart(ship, 3);
    effects.AddShipPartBio(ship, 10, 0);
    effects.AddTempShipBigPart(ship, 3);
    effects.AddTempAnglerBigPart(ship, 3);
    for (int i = 0; i < 8; ++i) effects.AddAsteroidPart(x, y, 2);
    effects.AddBigShipWreck({.x = x, .y = y, .speed = 10});
    effects.AddImpact(x, y, 0xFFFFFFFF);
    effects.AddShipShieldDamagePart(ship, 1);
    effects.AddChaff(ship);
    effects.AddShieldRestore(ship);
    effects.AddShipEngineSmoke(ship, 10, 10);
    effects.AddSpark(0xFFFFFFFF, ship, ship);
    effects.AddSmoke(ship);
    effects.AddBlueSmoke(ship, 0);
    effects.AddRailgunTail(x, y, 0, 1);
    effects.AddWarpEffect(ship);
    effects.AddShipLocalWarp(ship);
    effects.AddSpaceStationWarpPrepare(&ship);
    effects.AddGateParticle(ship, x, y);
    effects.AddNeutronPart(100, 0, x, y, true);
    for (int i = 0; i < 3; ++i) effects.AddStarTailPart(0, x, y, true, 1, 0xFFFFFFFF);
    effects.AddMiningLaser(ship, x + 10, y, 0);
}

TEST_F(EffectsTest, EveryEffectSurvivesAnEmptyStepStaysFiniteAndEnds) {
    Player().enginesBoost = 2;
    // Covers a normal frame and a step of 0.1 seconds, the most that a stalled frame counts for.
    for (const double dt : {1.0 / 60, 0.1}) {
        AddEveryEffect(Player());
        const size_t requested = Live<ParticleBase>().size();
        // A step of zero must neither end nor add a particle. It also brings out any division by
        // the step, whose infinite or undefined result would show in the checks that follow.
        Particles().Update(0);
        EXPECT_EQ(Live<ParticleBase>().size(), requested);

        for (double time = 0; time < 25; time += dt) {
            Run(dt, dt);
            for (const auto* particle : Live<ParticleBase>()) {
                ASSERT_LT(GameObject::Distance(*particle, Player()), 1000);
                // An undefined scale fails these comparisons as well, because no comparison with
                // NaN is true.
                ASSERT_TRUE(std::isfinite(particle->x) && particle->scaleX >= 0 && particle->_img->scaleX >= 0);
            }
        }
        // Every particle has to end within 25 seconds, which also gives the second step size an
        // empty start.
        EXPECT_EQ(Particles().count(), 0);
    }
}

TEST_F(EffectsTest, LowQualityHalvesOrDropsTheFrequentEffects) {
    SetQuality(0);
    EXPECT_EQ(Particles().AddTempShipPart(Player()), nullptr);
    for (int call = 0; call < 4; ++call) {
        Particles().AddChaff(Player());
        Particles().AddSmoke(Player());
        // Calls 0 and 2 give nothing, calls 1 and 3 give a particle.
        EXPECT_EQ(Particles().AddSimpleSmokeToPos(0, 0) != nullptr, call % 2 == 1);
    }
    // Four calls for chaff leave two sparks, so it is halved, while the ship's smoke is dropped
    // altogether.
    EXPECT_EQ(Live<SparkStarParticle>().size(), 2u);
    EXPECT_TRUE(Live<SmokeParticle>().empty());
}

TEST_F(EffectsTest, AReusedBoxIsNewToThoseWhoHeldIt) {
    CargoBox* first = Particles().AddCargoBox(nullptr, 0, 0, "Fish", 3);
    const WeakRef<CargoBox> held = first;
    first->_droneSended = true;
    // Long enough for the box to reach the end of its life and return to the pool.
    Run(251, 0.1);
    EXPECT_TRUE(CargoBox::Boxes.empty());

    CargoBox* second = Particles().AddMaterialCargo(nullptr, 0, 0, "Iron", 1);
    Run(1);
    EXPECT_EQ(second, first);
    // The new box has the old one's address, yet the weak reference is empty. Code that held the
    // first box therefore cannot mistake the second for it.
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_TRUE(second->_isMaterial && !second->_droneSended && !second->killMe);
    EXPECT_EQ(second->textureName, "MaterialBox");
}

TEST_F(EffectsTest, AMarkerLivesWhileItIsItsShipsTarget) {
    const auto miner = Spawn("Miner", NPCType::Trader, 300, 0);
    miner->targetObject = Particles().AddDestPoint(*miner);
    Run(1);
    EXPECT_EQ(Live<DestPoint>().size(), 1u);
    // The marker outlasts a full second as a target, then goes within a tenth of a second once the
    // miner turns to another.
    miner->targetObject = &Player();
    Run(0.1);
    EXPECT_TRUE(Live<DestPoint>().empty());
}

TEST_F(EffectsTest, AStandingWreckTakes54DrawsAndStaysWhileInSight) {
    Rndm::reseed(7);
    Particles().AddShipwreck(Player().x, Player().y);
    // The number of draws is fixed because a different count would shift what is drawn later from
    // the same seed.
    EXPECT_EQ(Rndm::pointer(), 54u);
    Run(70, 0.1);
    EXPECT_EQ(Live<ShipwreckPart>().size(), 21u);
    // In sight the 21 parts outlast 70 seconds. With the player 20,000 away they are gone after
    // 61.
    Park(Player(), 20000, 0);
    Run(61, 0.1);
    EXPECT_TRUE(Live<ShipwreckPart>().empty());
}

}  // namespace
