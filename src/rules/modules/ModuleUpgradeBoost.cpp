/*
 * Scales an engineer's upgrade to its level and lists the result for the screens or for lookup by
 * key. All three methods walk kFields, which pairs each member with its display key and the
 * direction that counts as a gain. A member left out of that table would stay zero after scaling
 * and would never be shown.
 */
#include "rules/modules/ModuleUpgradeBoost.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/common/TextColor.h"
#include "rules/common/lang.h"

namespace {

enum Better { Higher, Lower };

// The pointer to member lets one loop read or write the same figure in any boost.
struct Field {
    double ModuleUpgradeBoost::*value;
    const char* key;
    Better better;
};

using B = ModuleUpgradeBoost;
// In display order: what an upgrade is for comes before what it costs.
// clang-format off
constexpr Field kFields[] = {
    {&B::optimalMass,     "optimalMass",     Higher},
    {&B::maxFuel,         "maxFuel",         Higher},
    {&B::bootTime,        "bootTime",        Lower},
    {&B::damage,          "damage",          Higher},
    {&B::speedfire,       "speedfire",       Higher},
    {&B::durability,      "durability",      Higher},
    {&B::weaponrange,     "weaponrange",     Higher},
    {&B::bulletSpeed,     "bulletSpeed",     Higher},
    {&B::shieldStrength,  "shieldStrength",  Higher},
    {&B::reg,             "reg",             Higher},
    {&B::reg_broken,      "reg_broken",      Higher},
    {&B::powerGen,        "powerGen",        Higher},
    {&B::distance,        "distance",        Higher},
    {&B::shipMassOptimal, "shipMassOptimal", Higher},
    {&B::powerDistribWep, "powerDistWep",    Higher},
    {&B::powerDistribSys, "powerDistSys",    Higher},
    {&B::powerDistribEng, "powerDistEng",    Higher},
    {&B::temperatureIncr, "temperatureIncr", Lower},
    {&B::powerDraw,       "powerDraw",       Lower},
    {&B::mass,            "mass",            Lower},
    {&B::power,           "power",           Lower},
};
// clang-format on

}  // namespace

ModuleUpgradeBoost ModuleUpgradeBoost::GetUpgradeByLevel(const ModuleUpgradeBoost& upgradeMax, unsigned level) {
    // The cast keeps the fraction; integer division would give 0 below level 25. Level 10 gives
    // 0.4, so a top boost of 0.5 becomes 0.2.
    const double share = static_cast<double>(level) / kMaxLevel;
    ModuleUpgradeBoost boost;
    for (const Field& field : kFields) boost.*field.value = upgradeMax.*field.value * share;
    return boost;
}

ModuleUpgradeBoostInfo ModuleUpgradeBoost::GetParams() const {
    ModuleUpgradeBoostInfo info;
    for (const Field& field : kFields) {
        const double change = this->*field.value;
        if (change == 0) continue;
        // Floors to a tenth of a percent: 0.0125 shows as 1.2, while -0.0125 shows as -1.3.
        const std::string percent = numberText(std::floor(change * 1000) / 10) + "%";
        info.params.push_back(text(std::string("param_") + field.key) + (change > 0 ? " +" : " ") + percent);
        // Zero was skipped above, so not positive means negative: a mass of -0.1 is a gain because
        // lower is better.
        const bool gain = (change > 0) == (field.better == Higher);
        info.colors.push_back((gain ? TextColorScreens::Green : TextColorScreens::Red)->_color);
    }
    return info;
}

// Unlike GetParams(), this keeps the zero fields, and the map sorts by key, so display order is
// lost.
std::map<std::string, double> ModuleUpgradeBoost::GetParamsDictionary() const {
    std::map<std::string, double> changes;
    for (const Field& field : kFields) changes[field.key] = this->*field.value;
    return changes;
}
