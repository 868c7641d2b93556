/*
 * Composes the blocks of a module sheet: introduction, facts, figures and the two halves that hold
 * them. Each function builds new nodes from its arguments and keeps nothing, so a screen must
 * build them anew to show a change in a module.
 */
#include "ui/outfitting/fitting/ModuleSheet.h"

#include <cstdint>
#include <utility>

#include "rules/common/lang.h"
#include "rules/modules/BaseModule.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/Tables.h"
#include "ui/outfitting/ModuleLooks.h"

using namespace kit;

namespace {

constexpr double kSheetIconSide = 48;

engine::Color ColorOf(ModuleFigure::Change change) {
    if (change == ModuleFigure::Change::None) return 0xADE1F9;
    return change == ModuleFigure::Change::Better ? 0xACEA9E : 0xEC5555;
}

}  // namespace

Ref<engine::LayoutGroup> ModuleSheet::Introduction(const BaseModule& row, const BaseModule* replaced) {
    const auto icons = Row({}, 14, 8);
    if (replaced) {
        icons->append({ModuleIcon(replaced, kSheetIconSide, {}, 0.6),
                       Icon(InterfacePicture("moduleSwap"), kSheetIconSide, {}, 0.6)});
    }
    icons->append(ModuleIcon(&row, kSheetIconSide, TextColorScreens::Blue));
    return Column({SectionHeader(row.ModuleSubTypeName()), Centered(icons), Note(row.category->Description())});
}

// The cast drops the fraction of a credit, so a price of 1250.75 is shown from 1250.
ModuleSheet::Facts ModuleSheet::FactsOf(std::string caption, const BaseModule& row, double integrity, double price) {
    return {std::move(caption), ModuleMention(row), IntegrityText(integrity), Price(static_cast<std::int64_t>(price))};
}

Ref<engine::LayoutGroup> ModuleSheet::FactsTable(const std::vector<Facts>& columns) {
    // One row of the table: the heading, then the chosen field of each column, picked by a pointer
    // to the member. Two modules give three cells, and the rows cannot differ in length.
    const auto cells = [&](std::string heading, std::string Facts::*fact) {
        Texts texts{std::move(heading)};
        for (const Facts& column : columns) texts.push_back(column.*fact);
        return texts;
    };
    // The caption row starts with a blank cell to stay in line with the headings below.
    return Column({CaptionRow(cells("", &Facts::caption)),
                   TableRow(cells(text("ModuleTypeOverviewHeader"), &Facts::type)),
                   TableRow(cells(text("OldModuleSolid"), &Facts::integrity)),
                   TableRow(cells(text("MarketSellBuyPrice"), &Facts::price))});
}

Ref<engine::LayoutGroup> ModuleSheet::FiguresTable(const std::vector<ModuleFigure>& figures) {
    auto table = Column(
        {SectionHeader(text("ModuleParameters")), CaptionRow({text("ModuleProperty"), text("ModulePropertyValue")})});
    for (const ModuleFigure& figure : figures) {
        // Cell 1 is the value; the property's name in cell 0 keeps its own colour.
        table->append(TableRow({text("param_" + figure.key), figure.value}))->cell(1).setColor(ColorOf(figure.change));
    }
    return table;
}

Ref<engine::LayoutGroup> ModuleSheet::Halves(const Nodes& first, const Nodes& second) {
    return ColumnsLayout::ForScreen({Column(first, 4, {0, 2}), Column(second, 4, {0, 2})});
}
