// How the outfitting screens name and picture a module.
#pragma once

#include <string>

#include "ui/kit/Compose.h"

class Module;
class Modules;
struct BaseModule;

/// "2D Shield Generator", for headings and rows.
std::string ModuleTitle(const BaseModule& row);
/// "[2D] Shield Generator", for sentences and tables.
std::string ModuleMention(const BaseModule& row);
/// "[3] Shield Generator 2D": the size of the slot, and what it holds.
std::string SlotLabel(const Modules& modules, int slot);
/// "83%".
std::string IntegrityText(double fraction);
std::string IntegrityText(const Module& module);

/// The icon of the row's category, or for null that of an empty slot.
Ref<kit::FittedIcon> ModuleIcon(const BaseModule* row, double side, kit::Ink tint = {}, double alpha = 1);