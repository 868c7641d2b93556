#pragma once

#include <string>

/// Names the pilots of the galaxy.
class NameGenerator {
public:
    /// "Cmdr ", a given name and a family name of one nationality. Takes exactly three draws from `Rndm`.
    static std::string GetName();
};
