/*
 * Checks how a blow is split into shield, hull, heat, drag and wear, and how the blows themselves
 * are sized. ShieldHit and HullHit take the same kind, damage, heat and armour, and their results
 * are compared field by field with a table of expected hits. The remaining tests cover the cap on
 * wear, the scaling factors and the ready-made blows.
 */
#include <gtest/gtest.h>

#include "rules/modules/ModuleRows.h"
#include "rules/ships/DamageTable.h"
#include "rules/ships/DamageType.h"

namespace {

/// Armour that lets through 0.5 of the heat, 0.8 of a kinetic blow and 0.4 of a blast.
Hull Armour() {
    // The three factors differ so that a kind using the wrong one gives a wrong number.
    Hull armour;
    armour.thermalResistKoef = 0.5;
    armour.KineticResistKoef = 0.8;
    armour.ExplosionResistKoef = 0.4;
    return armour;
}

// Fields that a row leaves out keep Hit's defaults and are compared too, so an unexpected effect
// fails the test.
struct Case {
    const DamageType* kind;
    Hit onShield, onHull;
};

TEST(DamageTableTest, EachKindOfBlowHasItsShareOfShieldHullHeatAndWear) {
    using enum Hit::Wear;
    // A blow of 120 with 30 of heat.
    const Case cases[] = {
        {DamageType::Kinetic, {.shield = 60}, {.hull = 96}},
        {DamageType::ThermoKinetic, {.shield = 84, .hull = 28.8}, {.hull = 48}},
        {DamageType::Thermo, {.shield = 120, .heat = 5}, {.hull = 30, .heat = 10}},
        {DamageType::Plasma, {.shield = 120}, {.hull = 39, .wearOn = Core, .wear = 0.05}},
        {DamageType::Gauss, {.shield = 120}, {.hull = 42, .wearOn = Core, .wear = 1.0 / 12}},
        {DamageType::Hook, {.hull = 96, .drag = 0.5}, {.hull = 96, .drag = 0.5}},
        {DamageType::Explosion, {.shield = 60, .hull = 4.8}, {.hull = 48, .wearOn = Any, .wear = 1.0 / 30}},
    };
    // A kinetic blow on the hull gives 120 x 0.8 = 96. A thermokinetic one on the shield leaves 84
    // there and passes the other 36 on, of which 36 x 0.8 = 28.8 reaches the hull.
    const Hull armour = Armour();
    for (const Case& c : cases) {
        for (const auto& [hit, expected] : {std::pair{ShieldHit(c.kind, 120, 30, armour), c.onShield},
                                            std::pair{HullHit(c.kind, 120, 30, armour), c.onHull}}) {
            SCOPED_TRACE(c.kind->Name() + (&expected == &c.onShield ? " on the shield" : " on the hull"));
            EXPECT_DOUBLE_EQ(hit.shield, expected.shield);
            EXPECT_DOUBLE_EQ(hit.hull, expected.hull);
            EXPECT_DOUBLE_EQ(hit.heat, expected.heat);
            EXPECT_DOUBLE_EQ(hit.drag, expected.drag);
            EXPECT_EQ(hit.wearOn, expected.wearOn);
            EXPECT_DOUBLE_EQ(hit.wear, expected.wear);
        }
    }
}

TEST(DamageTableTest, APiercingHitWearsInProportionUpToItsFullHit) {
    const Hull armour = Armour();
    // Full wear is 1/12. Plasma at 100 does half of it, so it peaks at 200, and 400 gains nothing
    // more; Gauss at 60 is already at half.
    EXPECT_DOUBLE_EQ(HullHit(DamageType::Plasma, 100, 0, armour).wear, 1.0 / 24);
    EXPECT_DOUBLE_EQ(HullHit(DamageType::Plasma, 400, 0, armour).wear, 1.0 / 12);
    EXPECT_DOUBLE_EQ(HullHit(DamageType::Gauss, 60, 0, armour).wear, 1.0 / 24);
}

TEST(DamageTableTest, BlowsAreScaledAndAnAutomatonsGaussHitsHarder) {
    EXPECT_DOUBLE_EQ(BlowDamage(100, true), 75);
    EXPECT_DOUBLE_EQ(BlowDamage(100, false), 0);
    EXPECT_DOUBLE_EQ(AttackerFactor(DamageType::Gauss, true), 1.5);
    EXPECT_DOUBLE_EQ(AttackerFactor(DamageType::Gauss, false), 1);
    EXPECT_DOUBLE_EQ(AttackerFactor(DamageType::Plasma, true), 1);
}

TEST(DamageTableTest, ASeismicBlastGrowsWithTheDistanceUpToItsReach) {
    const auto at = [](int distance) { return Blows::SeismicBlast(distance, 1'000); };
    // Distance 0 still yields a blow, one of no damage, whereas 150 yields none, so callers must
    // test the result before using it. In between the damage is distance / 150 x 250: at 75 it is
    // 125.
    ASSERT_TRUE(at(0));
    EXPECT_EQ(at(0)->damage, 0);
    EXPECT_DOUBLE_EQ(at(75)->damage, 125);
    EXPECT_DOUBLE_EQ(at(149)->damage, 149.0 / 150 * 250);
    EXPECT_EQ(at(149)->kind, DamageType::Explosion);
    EXPECT_FALSE(at(150));
}

TEST(DamageTableTest, TheBlowsThatEndAShipAreBeyondAnyHull) {
    for (const Blow& blow : {Blows::Suffocation(), Blows::Orphaned(), Blows::LeftBehind()}) {
        // Only a lower bound is fixed here, so the exact damage may change as long as it stays at
        // 10,000 or more.
        EXPECT_GE(blow.damage, 10'000);
        EXPECT_EQ(blow.kind, DamageType::Explosion);
    }
    EXPECT_EQ(Blows::Scuttling().damage, 500'000);
    EXPECT_EQ(Blows::Lightning().heat, 60);
}

}  // namespace
