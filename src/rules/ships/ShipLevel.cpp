/*
 * Builds the table of pilot skills and rolls on it. Roll() compares one random number with the
 * running sums that Init() stored, so Init() must come first; RollWingman() then corrects the
 * result for the ship's size.
 */
#include "rules/ships/ShipLevel.h"

#include "rules/common/Catalogue.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"

std::string ShipLevel::Name() const {
    return textOr("ShipLevel" + _typeName, _typeName);
}

void ShipLevel::Init() {
    double sum = 0;
    // Braced lists are evaluated left to right, so the sums run 0.15, 0.45, 0.7, 0.85, 0.95, 1.
    const auto level = [&sum](const char* key, double share, double reward) {
        sum += share;
        return ShipLevel{key, share, sum, reward};
    };
    // clang-format off
    BuildRows(AllTypes, {
        //                          spawns  reward
        {Level1, level("Harmless",  0.15,   0.04)},
        {Level2, level("Novice",    0.3,    0.05)},
        {Level3, level("Competent", 0.25,   0.08)},
        {Level4, level("Expert",    0.15,   0.1)},
        {Level5, level("Master",    0.1,    0.12)},
        {Level6, level("Dangerous", 0.05,   0.15)},
    });
    // clang-format on
}

const ShipLevel* ShipLevel::GetTypeByName(std::string_view name) {
    return FindRow(AllTypes, name);
}

const ShipLevel* ShipLevel::Roll() {
    const double draw = Rndm::random();
    for (const ShipLevel* level : AllTypes) {
        if (level->_percentLevel > draw) return level;
    }
    // Reached only if rounding leaves the last sum at or below the draw.
    return AllTypes.back();
}

const ShipLevel* ShipLevel::RollWingman(int shipSize) {
    const ShipLevel* level = Roll();
    // Both steps can apply: Harmless at size 3 ends as Competent.
    if (level == Level1 && shipSize > 1) level = Level2;
    if (level == Level2 && shipSize > 2) level = Level3;
    return level;
}
