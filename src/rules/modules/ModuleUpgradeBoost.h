// What an engineer's upgrade does to one module. Every field is a fractional change, applied by its reader as
// figure * (1 + field). Each Module holds one by value, all zero until it is upgraded.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// A boost as display lines, with a colour for each line.
struct ModuleUpgradeBoostInfo {
    std::vector<std::string> params;
    std::vector<uint32_t> colors;
};

struct ModuleUpgradeBoost {
    static constexpr unsigned kMaxLevel = 25;

    double power = 0;
    double mass = 0;
    double maxFuel = 0;
    double optimalMass = 0;
    double bootTime = 0;
    double damage = 0;
    double speedfire = 0;
    double temperatureIncr = 0;
    double powerDraw = 0;
    double durability = 0;  ///< Divides the wear of a shot.
    double weaponrange = 0;
    double bulletSpeed = 0;
    double reg_broken = 0;
    double reg = 0;
    double shieldStrength = 0;
    double powerGen = 0;
    double distance = 0;
    double shipMassOptimal = 0;
    double powerDistribWep = 0;
    double powerDistribSys = 0;
    double powerDistribEng = 0;

    /// The share of a top-level boost that a level reaches.
    static ModuleUpgradeBoost GetUpgradeByLevel(const ModuleUpgradeBoost& upgradeMax, unsigned level);

    /// One line for each field that is not zero, such as "Mass +1.2%", green for a gain and red for a loss.
    ModuleUpgradeBoostInfo GetParams() const;
    /// Every field under the key by which the catalogue rows show the figure that it scales.
    std::map<std::string, double> GetParamsDictionary() const;
};
