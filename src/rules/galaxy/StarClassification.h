// Turns the astronomers' codes of the star catalogue into the game's star types.
#pragma once

#include <string>
#include <string_view>

#include "rules/galaxy/RealStar.h"

struct StarCodes {
    std::string name;
    std::string mainCode;  ///< The main object type, such as "WD*".
    std::string letter;    ///< The spectral class; may be empty.
    std::string allCodes;  ///< Every object type, between commas.
    std::string category;
};

/// Never null: the most specific evidence decides, and a star without any is F-White.
const PlanetType* ClassifyStar(const StarCodes& codes);

/// Reads a text such as "K,M;WD". Unknown codes add nothing, and a later group that stays empty is dropped.
CompanionList ReadCompanions(std::string_view satellites);
