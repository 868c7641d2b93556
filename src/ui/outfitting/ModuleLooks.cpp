/*
 * Builds the names, percentages and icons from a module's static row, its slot and its condition,
 * so that the screens word them alike.
 */
#include "ui/outfitting/ModuleLooks.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/common/lang.h"
#include "rules/modules/Modules.h"

std::string ModuleTitle(const BaseModule& row) {
    return joined({row.ModuleClassName(), " ", row.ModuleSubTypeName()});
}

std::string ModuleMention(const BaseModule& row) {
    return fmt::format("[{}] {}", row.ModuleClassName(), row.ModuleSubTypeName());
}

// The slot must exist and hold a module, since at() throws on an index out of range and the block
// is dereferenced at once.
std::string SlotLabel(const Modules& modules, int slot) {
    const BaseModule& row = *modules.ModulesBlocks.at(slot)->Type();
    return joined(
        {fmt::format("[{}] ", modules.ModulesSizeMax.at(slot)), row.ModuleSubTypeName(), " ", row.ModuleClassName()});
}

// The fraction counts from 0 to 1, so 1 reads 100%.
std::string IntegrityText(double fraction) {
    return fmt::format("{}%", toInt(fraction * 100));
}

std::string IntegrityText(const Module& module) {
    return IntegrityText(module.integrityPercent());
}

Ref<kit::FittedIcon> ModuleIcon(const BaseModule* row, double side, kit::Ink tint, double alpha) {
    return kit::Icon(kit::InterfacePicture(row ? row->category->_typeName : "moduleNone"), side, tint, alpha);
}
