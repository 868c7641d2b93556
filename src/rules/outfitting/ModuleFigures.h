// A module's figures as the player reads them: with its upgrade counted in, alone or beside those of a replacement.
#pragma once

#include <string>
#include <vector>

class Module;
struct BaseModule;
struct ModuleUpgradeBoost;

struct ModuleFigure {
    enum class Change { None, Better, Worse };

    std::string key;  ///< Labelled by "param_" + key.
    std::string value;
    Change change = Change::None;
};

/// The figure of that key under an upgrade, rounded down to two decimals.
double AddUpgradeBoost(const ModuleUpgradeBoost& boost, const std::string& key, double value);

std::vector<ModuleFigure> FiguresOf(const Module& module);
/// The figures of the row, each with its change against the installed module, which may be null.
std::vector<ModuleFigure> CompareFigures(const BaseModule& row, const Module* installed);
