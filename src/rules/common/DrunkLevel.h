// The bands of the bar's drunkenness gauge. Each reaches up to the next one's bound, the last to 100.
#pragma once

#include <string>

#include "rules/common/Catalogue.h"

struct DrunkLevel {
    std::string _typeName;
    int _percent;  ///< The band's lower bound.
    int _level;

    const std::string& Name() const { return _typeName; }

    static void Init();

    inline static Rows<DrunkLevel> AllTypes;
    inline static const DrunkLevel *LowDrunk, *MediumDrunk, *HighDrunk;
};
