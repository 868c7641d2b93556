/*
 * Composes table lines, tappable-row cells, heads and stock bars from the kit's rows and grounds.
 * Heads and rows both take their cells from `TableCells`, so equal percents give aligned columns.
 */
#include "ui/kit/Tables.h"

#include <algorithm>

namespace kit {

Ref<engine::Image> Stripe() {
    constexpr double kStripeAlpha = 0.12;
    return RowGround(TextColorScreens::White, kStripeAlpha);
}

Ref<CellRow> TableRow(const Texts& texts, Ink ink) {
    return OnGround(Stripe(), ValueRow(texts, kCaption.colored(ink)));
}

Nodes TableCells(const Texts& texts, const std::vector<double>& percents, Ink ink) {
    Nodes cells;
    for (size_t i = 0; i < percents.size(); ++i)
        cells.push_back(Percent(percents[i], Paragraph(texts.at(i), {.color = ink})));
    return cells;
}

Ref<TapRow> TableHead(const Texts& texts, const std::vector<double>& percents) {
    auto head = makeRef<TapRow>(TextColorScreens::White, nullptr, TableCells(texts, percents, {}));
    // The constructor always sets a ground from its state, so it can only be taken away
    // afterwards.
    head->setBackground(nullptr);
    return head;
}

Ref<engine::ProgressBar> StockBar(int count, int capacity) {
    // A capacity of 0 becomes 1 to keep the bar's range from being empty. A count of 12 with a
    // capacity of 10 is shown as 10.
    const int full = std::max(capacity, 1);
    return makeRef<engine::ProgressBar>(0, full, std::min(count, full));
}

Ref<engine::Label> Note(std::string_view words) {
    return OnGround(RowGround(TextColorScreens::White), Padded({8, 10}, Paragraph(words)));
}

}  // namespace kit
