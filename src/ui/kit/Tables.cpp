#include "ui/kit/Tables.h"

namespace kit {

Nodes TableCells(const Texts& texts, const std::vector<double>& percents, Ink ink) {
    Nodes cells;
    for (size_t i = 0; i < percents.size(); ++i)
        cells.push_back(Percent(percents[i], Line(texts.at(i), {.color = ink})));
    return cells;
}

Ref<TapRow> TableHead(const Texts& texts, const std::vector<double>& percents) {
    auto head = makeRef<TapRow>(TextColorScreens::White, nullptr, TableCells(texts, percents, {}));
    head->setBackground(nullptr);
    return head;
}

Ref<engine::Label> Note(std::string_view words) {
    return OnGround(RowGround(TextColorScreens::White), Padded({8, 10}, Paragraph(words)));
}

}  // namespace kit
