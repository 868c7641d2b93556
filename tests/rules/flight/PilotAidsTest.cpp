/*
 * Covers the checks and displays that help the pilot: refusals for modules, launchers, boost,
 * cargo and drones, then the zoom and the target pointer. Refusals return a message key or
 * nothing, except ModuleNeed, which posts its message itself. The automatic zoom and the pointer
 * carry state from one report to the next, so their tests depend on the number of calls.
 */
#include "rules/common/lang.h"
#include "rules/flight/Refusals.h"
#include "rules/flight/TargetRange.h"
#include "rules/flight/Zoom.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

using PilotAidsTest = RulesTest;

TEST_F(PilotAidsTest, AModuleIsRefusedForItsFirstFault) {
    const auto ship = StarterShip();
    const ModuleNeed need{ModuleSubType::ChaffLauncher, 0.5, "noChaff"};
    const auto expectRefusal = [&](std::string_view key) {
        ASSERT_FALSE(need.Require(*ship->modules));
        EXPECT_EQ(messages.back().msg, text(key) + need.category->Name());
    };
    expectRefusal("NoModule");

    // The launcher is switched off and damaged at once, so the first message shows that power is
    // checked before integrity.
    ship->modules->AddToSlotNew(ChaffLauncher::ChaffE, IonSlot::External);
    Module& launcher = *ship->modules->At(IonSlot::External);
    launcher.integrity = launcher.integrityMax * 0.4;
    launcher.SetIsOnManual(false);
    expectRefusal("NoPower");
    launcher.SetIsOnManual(true);
    expectRefusal("DamagedModule");
    // The required share is inclusive: 0.5 of the maximum passes where 0.4 did not.
    launcher.integrity = launcher.integrityMax * 0.5;
    EXPECT_TRUE(need.Require(*ship->modules));
}

TEST_F(PilotAidsTest, ALauncherNeedsAChargeAndAnIdleTubeAndAShieldCellAStandingShield) {
    EXPECT_EQ(LaunchRefusal(0, false), "NoAmmo");
    // With no charge and a busy tube, the missing charge is the fault named.
    EXPECT_EQ(LaunchRefusal(0, true), "NoAmmo");
    EXPECT_EQ(LaunchRefusal(2, true), "AlreadyActivated");
    EXPECT_EQ(LaunchRefusal(1, false), std::nullopt);
    EXPECT_EQ(HangarRefusal(0), "fHangarNoAvailable");
    EXPECT_EQ(HangarRefusal(1), std::nullopt);

    const auto ship = StarterShip();
    ship->SetShieldIsBroken(false);
    ship->ShieldMax = 100;
    EXPECT_EQ(ShieldCellRefusal(*ship), std::nullopt);
    // A maximum below one counts as no shield, and a broken shield is refused even when its
    // maximum is 100.
    ship->ShieldMax = 0.5;
    EXPECT_EQ(ShieldCellRefusal(*ship), "NoActiveShields");
    ship->ShieldMax = 100;
    ship->SetShieldIsBroken(true);
    EXPECT_EQ(ShieldCellRefusal(*ship), "NoActiveShields");
}

TEST_F(PilotAidsTest, HandTriggeredModulesNeedTheirOwnIntegrity) {
    EXPECT_DOUBLE_EQ(TriggerNeed(ModuleSubType::Heatsink).minIntegrity, 0.7);
    EXPECT_DOUBLE_EQ(TriggerNeed(ModuleSubType::RepairModule).minIntegrity, 0.3);
    EXPECT_DOUBLE_EQ(TriggerNeed(ModuleSubType::PlanetaryVehicle).minIntegrity, 0.1);
    EXPECT_STREQ(TriggerNeed(ModuleSubType::FighterHangar).messageKind, "noHeatsink");
    // Thrusters aren't triggered by hand, so the lookup has no entry for them and throws.
    EXPECT_THROW(TriggerNeed(ModuleSubType::Thrusters), std::out_of_range);
}

TEST_F(PilotAidsTest, TheAfterburnerWantsEnginePowerAndRoomToSpeedUp) {
    EXPECT_FALSE(TooFastToBoost(40, 30, 1.5));
    // The limit is 30 x 1.5 = 45, so 40 leaves room and 45.1 doesn't.
    EXPECT_TRUE(TooFastToBoost(45.1, 30, 1.5));
    // Both faults are present here, and the lack of energy is named first.
    EXPECT_EQ(BoostRefusal(0.5, 1, true), "BoostNoEnergy");
    EXPECT_EQ(BoostRefusal(1, 1, true), "BoostToFast");
    EXPECT_EQ(BoostRefusal(1, 1, false), std::nullopt);
}

TEST_F(PilotAidsTest, CargoWantsRoomInTheHoldAndDronesWantADroneAtHand) {
    EXPECT_EQ(CollectRefusal(0, false), "NoFreeSpaceToTakeCargo");
    EXPECT_EQ(CollectRefusal(0, true), std::nullopt);
    EXPECT_EQ(CollectRefusal(1, false), std::nullopt);
    EXPECT_EQ(DroneRefusal(0, 2), "DronesStateNoDrones");
    // Three drones are owned but none is free, which gives a different message from owning none.
    EXPECT_EQ(DroneRefusal(3, 0), "DronesStateBusy");
    EXPECT_EQ(DroneRefusal(3, 1), std::nullopt);
}

TEST_F(PilotAidsTest, TheZoomButtonStepsOutAndComesRound) {
    std::vector<int> shown;
    // Seven presses go all the way round: after 0 percent the next step is 100, and then 80 again.
    for (double zoom = 0.25; shown.size() < 7;) {
        zoom = NextZoomStep(zoom).value();
        shown.push_back(ZoomPercent(zoom));
    }
    EXPECT_EQ(shown, (std::vector{80, 60, 40, 20, 0, 100, 80}));
    // A zoom between the steps has no next one, so the caller gets an empty result.
    EXPECT_FALSE(NextZoomStep(0.31));
}

TEST_F(PilotAidsTest, TheAutomaticZoomBacksAwayGentlyFromAFarShip) {
    AutoZoom automatic;
    automatic.SetGoal(1, false);
    EXPECT_DOUBLE_EQ(automatic.Ease(0), 0.05);
    double zoom = 0.2;
    for (int report = 0; report < 60; ++report) {
        // The new zoom is worked out from the old value before exchange stores it, and the old one
        // comes back for comparison. No report may move the zoom by more than about 0.02.
        const double before = std::exchange(zoom, automatic.FollowShip(zoom, false));
        EXPECT_LE(std::abs(zoom - before), 0.0201);
    }
    EXPECT_NEAR(zoom, -0.2, 0.03);
}

TEST_F(PilotAidsTest, ThePointerHoldsItsModeAndAveragesTheTimeOfArrival) {
    // The pointer changes mode only after repeated reports, so one stray distance can't make it
    // flicker. The count starts at 1 to include the call that finally answers near, the seventh.
    TargetRange range;
    while (!range.IsFar(500, 100)) continue;
    int reports = 1;
    while (range.IsFar(50, 100)) ++reports;
    EXPECT_EQ(reports, 7);

    // The arrival time stays blank until ten reports have been averaged. Ten slower ones later the
    // time has gone again.
    for (int report = 0; report < 9; ++report) EXPECT_EQ(range.Describe("Mars", 2410, 10), "Mars 120ls ");
    EXPECT_EQ(range.Describe("Mars", 2410, 10), "Mars 120ls 12s");
    for (int report = 0; report < 9; ++report) range.Describe("Mars", 2410, 1);
    EXPECT_EQ(range.Describe("Mars", 2410, 1), "Mars 120ls ");
}

}  // namespace
