#include "ui/outfitting/ModuleLooks.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/modules/Modules.h"

std::string ModuleTitle(const BaseModule& row) {
    return row.ModuleClassName() + " " + row.ModuleSubTypeName();
}

std::string ModuleMention(const BaseModule& row) {
    return fmt::format("[{}] {}", row.ModuleClassName(), row.ModuleSubTypeName());
}

std::string SlotLabel(const Modules& modules, int slot) {
    const BaseModule& row = *modules.ModulesBlocks.at(slot)->Type();
    return fmt::format("[{}] {} {}", modules.ModulesSizeMax.at(slot), row.ModuleSubTypeName(), row.ModuleClassName());
}

std::string IntegrityText(const Module& module) {
    return fmt::format("{}%", toInt(module.integrityPercent() * 100));
}

Ref<kit::FittedIcon> ModuleIcon(const BaseModule* row, double side, kit::Ink tint, double alpha) {
    return kit::Icon(kit::InterfacePicture(row ? row->category->_typeName : "moduleNone"), side, tint, alpha);
}

Ref<kit::CellRow> TableRow(const kit::Texts& texts) {
    const kit::TextStyle style{.align = engine::HAlign::Center, .capitals = true};
    return kit::OnGround(kit::RowGround(TextColorScreens::White, 0.12), kit::ValueRow(texts, style));
}
