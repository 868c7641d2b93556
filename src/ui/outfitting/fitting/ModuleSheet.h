// The parts that the purchase screen and the sheet of an installed module have in common.
#pragma once

#include <string>
#include <vector>

#include "rules/outfitting/ModuleFigures.h"
#include "ui/kit/Compose.h"

namespace ModuleSheet {

/// The category's name, icon and description. With a `replaced` row, the icons show the exchange.
Ref<engine::LayoutGroup> Introduction(const BaseModule& row, const BaseModule* replaced = nullptr);

/// One module's column in the table of facts.
struct Facts {
    std::string caption;
    std::string type = "-";
    std::string integrity = "-";
    std::string price = "-";
};
Facts FactsOf(std::string caption, const BaseModule& row, double integrity, double price);
Ref<engine::LayoutGroup> FactsTable(const std::vector<Facts>& columns);

Ref<engine::LayoutGroup> FiguresTable(const std::vector<ModuleFigure>& figures);

/// Side by side in the landscape layout, else one above the other.
Ref<engine::LayoutGroup> Halves(const kit::Nodes& first, const kit::Nodes& second);

}  // namespace ModuleSheet
