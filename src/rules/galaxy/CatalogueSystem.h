// Lays out a system from the rows of the planet catalogue. Unlike a generated one it turns with the play time: its
// stars circle each other once in 3 hours and its planets go round once in 24.
#pragma once

#include <string>

#include "rules/galaxy/StarSystem.h"

/// Without rows for that name the system has no objects, but its first two draws have been taken all the same.
StarSystem MakePlanetsFromDB(const PlanetType* starType, const std::string& systemName, double playTime);
