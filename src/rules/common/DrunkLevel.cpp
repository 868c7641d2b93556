#include "rules/common/DrunkLevel.h"

void DrunkLevel::Init() {
    // clang-format off
    BuildRows(AllTypes, {
        // row         key            from  level
        {LowDrunk,    {"LowDrunk",    0,    0}},
        {MediumDrunk, {"MediumDrunk", 30,   1}},
        {HighDrunk,   {"HighDrunk",   80,   2}},
    });
    // clang-format on
}
