/*
 * Checks by table which crafting material a scanned kill yields for a pair of ship model and role,
 * and that a kill is worth one unit.
 */
#include "rules/ships/PhaseScan.h"

#include <gtest/gtest.h>

#include "rules/goods/CraftMaterial.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipType.h"
#include "support/RulesTest.h"

namespace {

using PhaseScanTest = RulesTest;

TEST_F(PhaseScanTest, AKillYieldsOneUnitOfWhatItsModelAndRoleTeach) {
    struct Case {
        const ShipType* model;
        const NPCType* role;
        const CraftMaterial* yield;
    };
    // Neither key decides alone. VIKING gives firmware as LawForces but shield data as Pirate or
    // Trader, while AUTOMATON gives its own data even as LawForces. A null yield means the kill
    // teaches nothing, as with SARF_SCOUT flown by a Pirate.
    const Case cases[] = {
        {ShipType::AUTOMATON, NPCType::LawForces, CraftMaterial::AutomatonData},
        {ShipType::VIKING, NPCType::LawForces, CraftMaterial::SecurityFirmware},
        {ShipType::SARF_SCOUT, NPCType::LawForces, CraftMaterial::SecurityFirmware},
        {ShipType::SARF_SCOUT, NPCType::Pirate, nullptr},
        {ShipType::ANGLER_MOTHER, NPCType::Pirate, nullptr},
        {ShipType::VIKING, NPCType::Pirate, CraftMaterial::ShieldsAnalysis},
        {ShipType::VIKING, NPCType::Trader, CraftMaterial::ShieldsAnalysis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model->_typeName);
        EXPECT_EQ(PhaseScan::Yield(c.model, c.role), c.yield);
    }
    EXPECT_EQ(PhaseScan::UnitsPerKill(), 1);
}

}  // namespace
