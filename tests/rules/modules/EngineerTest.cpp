/*
 * Buys module upgrades from engineers and checks the verdict, the materials spent, the boosts and
 * the level reached. BuyUpgrade is given the ship along with the module, because a better module
 * changes the ship's own figures, such as its jump range. Materials are taken from the save, so a
 * test stocks them there first. The last test walks the tables of upgrades and engineers to show
 * that each upgrade has a name and someone who sells it.
 */
#include <algorithm>

#include "rules/modules/Engineer.h"

#include "rules/common/TextColor.h"
#include "rules/common/lang.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/modules/ModuleUpgrades.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

class Engineering : public RulesTest {
protected:
    static const ModuleUpgrade& Upgrade(const ModuleSubType* category, int position) {
        return *ModuleUpgrades::For(category).at(position);
    }

    /// Buys levels until the engineer refuses.
    UpgradeVerdict BuyAll(const char* station, Module& module, const ModuleUpgrade& upgrade) {
        // Refilled at each call, so that the refusal comes from a level limit and not from a
        // shortage.
        save()._extra.materials.fill(50);
        UpgradeVerdict verdict = UpgradeVerdict::Allowed;
        while (verdict == UpgradeVerdict::Allowed)
            verdict = Engineer::AtStation(station)->BuyUpgrade(module, upgrade, *ship);
        return verdict;
    }

    Ref<ShipInfo> ship = StarterShip();
    // Refers into the ship, so ship must stay declared above it: members are initialised in order
    // of declaration.
    Module& drive = ship->modules->Core(Slot::DeepSpaceDrive);
};

TEST_F(Engineering, ALevelCostsItsMaterialsAndImprovesTheShip) {
    const ModuleUpgrade& range = Upgrade(ModuleSubType::DeepSpaceDrive, 0);
    auto& materials = save()._extra.materials;
    materials[CraftMaterial::WarpAnalysis->_id] = 1;
    EXPECT_EQ(Engineer::DrLandau->BuyUpgrade(drive, range, *ship), UpgradeVerdict::MissingMaterials);

    // Adds the sulphur alone, so the next purchase succeeds only if the refused one left the
    // analysis in place.
    materials[CraftMaterial::Sulphur->_id] = 1;
    EXPECT_EQ(Engineer::DrLandau->BuyUpgrade(drive, range, *ship), UpgradeVerdict::Allowed);
    EXPECT_EQ(std::ranges::max(materials), 0);
    // 1041 is 1024 + 16 + 1: the priority sits in the low four bits, with level and upgrade type
    // above it.
    EXPECT_EQ(drive.priority_and_level, 1041u);
    EXPECT_NEAR(ship->JumpMaxFullFuel, 7.75, 0.05);
    EXPECT_EQ(drive.upgrade.GetParams().params,
              (std::vector<std::string>{"Optimal mass +2.2%", "Mass +1.2%", "Power use +0.6%"}));

    EXPECT_EQ(range.GetMaterialsByLevel(5)[0], CraftMaterial::WarpAnalysis);
    EXPECT_EQ(range.GetMaterialsByLevel(6)[0], CraftMaterial::MicroResistors);
    EXPECT_EQ(range.GetMaterialsByLevel(30)[0], CraftMaterial::AutomatonComponent);
}

TEST_F(Engineering, LevelsStopAtTheWorkshopsCapAndRestartWithAnotherUpgrade) {
    const auto cannon = Module::setModule(FragmentCanonWeapon::FirstD);
    const ModuleUpgrade& sturdy = Upgrade(ModuleSubType::FragmentCannonWeapon, 0);
    EXPECT_EQ(BuyAll("Shahta Outpost", *cannon, sturdy), UpgradeVerdict::BeyondEngineer);
    EXPECT_EQ(cannon->level(), 10u);
    BuyAll("Avanpost Hub", *cannon, sturdy);
    EXPECT_EQ(cannon->level(), 15u);

    EXPECT_EQ(BuyAll("Frontier Lab", drive, Upgrade(ModuleSubType::DeepSpaceDrive, 0)), UpgradeVerdict::AtTopLevel);
    Engineer::DrLandau->BuyUpgrade(drive, Upgrade(ModuleSubType::DeepSpaceDrive, 1), *ship);
    EXPECT_EQ(drive.level(), 1u);
    // The new upgrade replaces the boosts of the former one and does not add to them.
    EXPECT_EQ(drive.upgrade.power, 0);
}

TEST_F(Engineering, BoostLinesRoundDownAndAreColouredByBenefit) {
    const auto lines =
        ModuleUpgradeBoost::GetUpgradeByLevel({.mass = 0.5, .bootTime = -0.8, .speedfire = 0.35}, 5).GetParams();
    // Level 5 gives a fifth of each value, so 0.5 becomes 10%. Rounding goes down to a tenth, also
    // below zero, which is why about -16 shows as -16.1 and about 7 as 6.9.
    EXPECT_EQ(lines.params, (std::vector<std::string>{"Time in hyperspace -16.1%", "Rate of fire +6.9%", "Mass +10%"}));
    const uint32_t green = TextColorScreens::Green->_color;
    EXPECT_EQ(lines.colors, (std::vector{green, green, TextColorScreens::Red->_color}));
}

TEST_F(Engineering, EveryUpgradeIsNamedAndOnOfferSomewhere) {
    EXPECT_EQ(ModuleUpgrades::upgrades.size(), 31u);
    for (const ModuleUpgrade& upgrade : ModuleUpgrades::upgrades) {
        EXPECT_NE(upgrade.Name(), upgrade._upgradeTypeName);
        EXPECT_FALSE(upgrade._upgradeMax.GetParams().params.empty());
        EXPECT_TRUE(std::ranges::any_of(
            Engineer::enum_, [&](const Engineer* engineer) { return engineer->LevelCap(upgrade._moduleType) > 0; }));
    }
    for (const Engineer* engineer : Engineer::enum_) {
        // The lookup must lead back to the same engineer, so no two may share a system.
        EXPECT_EQ(Engineer::InSystem(engineer->SystemName), engineer);
        EXPECT_EQ(engineer->Text().starts_with(text("RemoteEngineer")), engineer->remote);
    }
}

}  // namespace
