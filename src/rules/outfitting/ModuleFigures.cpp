/*
 * Turns a module's parameters into text for display, either alone or against an installed module.
 * ParamsOf picks the parameters, AddUpgradeBoost counts the upgrade in, and CompareNumbers adds
 * the change and judges it. Parameters are numbers or words, and only numbers get a boost, a unit
 * or a verdict.
 */
#include "rules/outfitting/ModuleFigures.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

#include "engine/core/Numbers.h"
#include "rules/common/lang.h"
#include "rules/modules/Module.h"

namespace {

// For these keys a fall counts as better; for the others a rise does.
constexpr std::string_view kLowerIsBetter[] = {"mass",      "power",    "temperatureIncr",
                                               "powerDraw", "bootTime", "massMultiplier"};
// These keys are shown without their boost, though still rounded down.
constexpr std::string_view kShownUnboosted[] = {"shipMassOptimal", "powerDistWep", "powerDistSys", "powerDistEng"};

// Rounds towards minus infinity, so -0.123 becomes -0.13.
double FloorToHundredths(double value) {
    return std::floor(value * 100) / 100;
}

/// A figure that the catalogue works out may end in the noise of binary arithmetic.
std::string InFull(double value) {
    return numberText(std::round(value * 10'000) / 10'000);
}

std::string UnitSuffix(const std::string& key) {
    const std::string* unit = lang::Find("Unit_" + key);
    return unit ? " " + *unit : "";
}

// This booster's figures are read from the module itself, those of other modules from the
// catalogue row of their type.
ModuleParams ParamsOf(const Module& module) {
    return module.Is(ModuleSubType::Experimental2Booster) ? module.GetParamsIndividual() : module.Type()->GetParams();
}

// From 10 to 12 reads "12 (+20%)". An old value of zero allows no division, so a positive offer
// counts as 100 per cent and others as no change.
ModuleFigure CompareNumbers(const std::string& key, double offered, double old) {
    const double fromNothing = offered > 0 ? 100 : 0;
    const double percent = old == 0 ? fromNothing : (offered - old) / old * 100;
    const std::string value =
        numberText(offered) + (percent > 0 ? " (+" : " (") + numberText(std::floor(percent)) + "%)" + UnitSuffix(key);
    if (percent == 0) return {key, value};
    // Better means that a fall meets a lower-is-better key, or a rise meets another key.
    const bool better = (percent < 0) == (std::ranges::count(kLowerIsBetter, key) > 0);
    return {key, value, better ? ModuleFigure::Change::Better : ModuleFigure::Change::Worse};
}

}  // namespace

double AddUpgradeBoost(const ModuleUpgradeBoost& boost, const std::string& key, double value) {
    // The boost is a fraction of the value: 0.25 turns 20 into 25.
    const double change = std::ranges::count(kShownUnboosted, key) > 0 ? 0 : boost.GetParamsDictionary()[key];
    return FloorToHundredths(value * (1 + change));
}

std::vector<ModuleFigure> FiguresOf(const Module& module) {
    std::vector<ModuleFigure> figures;
    for (const auto& [key, value] : ParamsOf(module)) {
        if (const double* number = std::get_if<double>(&value)) {
            figures.push_back({key, numberText(AddUpgradeBoost(module.upgrade, key, *number)) + UnitSuffix(key)});
        } else {
            figures.push_back({key, std::get<std::string>(value)});
        }
    }
    return figures;
}

// The offered row decides which figures appear, so a key that only the installed module has is
// left out. A shared key must hold the same kind of value on both sides, as std::get throws
// otherwise.
std::vector<ModuleFigure> CompareFigures(const BaseModule& row, const Module* installed) {
    const ModuleParams oldParams = installed ? ParamsOf(*installed) : ModuleParams{};
    std::vector<ModuleFigure> figures;
    for (const auto& [key, value] : row.GetParams()) {
        const ModuleParam* old = FindParam(oldParams, key);
        if (const auto* words = std::get_if<std::string>(&value)) {
            figures.push_back({key, old ? std::get<std::string>(old->value) + " -> " + *words : *words});
        } else if (old) {
            const double boosted = AddUpgradeBoost(installed->upgrade, key, std::get<double>(old->value));
            // The old figure is already cut to hundredths, so the offered one is cut too.
            // Otherwise 1.239 against its own 1.23 would show as a gain.
            figures.push_back(CompareNumbers(key, FloorToHundredths(std::get<double>(value)), boosted));
        } else {
            figures.push_back({key, InFull(std::get<double>(value)) + UnitSuffix(key)});
        }
    }
    return figures;
}
