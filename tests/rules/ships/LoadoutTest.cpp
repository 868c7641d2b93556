/*
 * Checks the modules that ApplyShipModulesByLevel gives a ship for its model, level and seed. Npc
 * builds and fits the ship, and Fit reduces it to a list of rows that can be compared. One test
 * runs through all models and levels for general rules, and the others look at chosen ships and at
 * the row lookup.
 */
#include <set>

#include "rules/common/Rndm.h"
#include "support/FittedShip.h"
#include "support/RulesTest.h"

namespace {

using Loadouts = RulesTest;

Ref<ShipInfo> Npc(const ShipType* model, const ShipLevel* level, uint32_t seed = 1) {
    auto ship = ShipInfo::Create(model);
    ship->modules->usePowerLimit = false;
    // Seeding comes right before the fitting, so the draws counted afterwards belong to the
    // fitting alone.
    Rndm::reseed(seed);
    ApplyShipModulesByLevel(*ship, level);
    return ship;
}

std::vector<const BaseModule*> Fit(const ShipInfo& ship) {
    std::vector<const BaseModule*> rows;
    // Empty slots stay in the list as nullptr, so an index here is also the slot's index in the
    // restriction and size tables.
    for (const Module* module : ship.modules->ModulesBlocks) rows.push_back(module ? module->Type() : nullptr);
    return rows;
}

TEST_F(Loadouts, RowsAreChosenByGradeBeforeSize) {
    // The lookup may settle for a smaller size or another grade than asked for, and returns
    // nullptr when no row will do, so its result must be checked.
    EXPECT_EQ(GetModuleByGrade(ModuleSubType::PulseLaserWeapon, ModuleGrade::GradeE, 3), PulseLaserWeapon::SecondE);
    EXPECT_EQ(GetModuleByGrade(ModuleSubType::FuelTank, ModuleGrade::GradeA, 3), FuelTank::ThirdC);
    EXPECT_EQ(GetModuleByGrade(ModuleSubType::RailgunWeapon, ModuleGrade::GradeD, 1), nullptr);
}

TEST_F(Loadouts, EveryModelAtEveryLevelGetsALegalFitThatItsSeedRepeats) {
    uint32_t seed = 0;
    for (const ShipType* model : ShipType::all) {
        for (const ShipLevel* level : ShipLevel::AllTypes) {
            SCOPED_TRACE(model->_typeName + " " + level->_typeName);
            // Each pair of model and level gets its own seed, and the second build with that seed
            // must choose the same rows.
            const auto ship = Npc(model, level, ++seed);
            const auto fit = Fit(*ship);
            EXPECT_EQ(fit, Fit(*Npc(model, level, seed)));
            if (level == ShipLevel::Level1 || model->onlyDefaultModules) {
                // These ships keep the fit they were created with and must use no random draws.
                EXPECT_EQ(Rndm::pointer(), 0u);
                EXPECT_EQ(fit, Fit(*ShipInfo::Create(model)));
            }
            std::set<const ModuleSubType*> fitted;
            for (size_t slot = 0; slot < fit.size(); ++slot) {
                if (!fit[slot]) continue;
                EXPECT_TRUE(ship->modules->ModulesRestriction[slot]->Accepts(fit[slot]->type));
                EXPECT_LE(fit[slot]->mClass, ship->modules->ModulesSizeMax[slot]);
                // A category may appear twice only if its rows are not marked singleton.
                EXPECT_TRUE(fitted.insert(fit[slot]->category).second || !fit[slot]->singleton);
            }
        }
    }
}

TEST_F(Loadouts, SkillAndPurposeShapeTheFit) {
    const auto novice = Npc(ShipType::VERTEX, ShipLevel::Level2)->modules;
    EXPECT_EQ(novice->FirstRow<Thrusters>(), Thrusters::ThirdD);
    EXPECT_EQ(novice->FirstRow<Shields>(), Shields::ThirdE);
    EXPECT_EQ(novice->FirstRow<ShieldsBooster>(), ShieldsBooster::BoosterC);
    EXPECT_EQ(novice->First(ModuleSubType::ShieldsBooster)->priority(), 3u);

    const auto ace = Npc(ShipType::MANTIS, ShipLevel::Level6)->modules;
    EXPECT_EQ(ace->FirstRow<Hull>(), Hull::Military);
    EXPECT_EQ(ace->FirstRow<FighterHangar>()->mClass, 6);
    EXPECT_EQ(ace->GetModulesByCategory(ModuleSubType::HullReinforcement).size(), 6u);
    // Only the least gain is checked: 0.4 x 9 / 25 = 0.144, with a tiny allowance for rounding.
    EXPECT_GE(ace->Core(Slot::Thrusters).upgrade.shipMassOptimal, 0.4 * 9 / 25 - 1e-9);

    // An index of -1 means no hangar was fitted: the same model has one at Level6 but not at
    // Level4.
    EXPECT_EQ(Npc(ShipType::MANTIS, ShipLevel::Level4)->FighterHangarIndex, -1);
    EXPECT_EQ(Npc(ShipType::DISCORDIA, ShipLevel::Level2)->fightersCountT, 5);
}

}  // namespace
