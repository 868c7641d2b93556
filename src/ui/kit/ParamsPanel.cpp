/*
 * Shows a header beside a column of values, rebuilt from scratch by each `SetValues`. With three
 * values and one colour, the second and third take the header's colour; surplus colours are
 * ignored.
 */
#include "ui/kit/ParamsPanel.h"

using namespace engine;
using namespace kit;

ParamsPanel::ParamsPanel() : LayoutGroup(Layout::columns(2, 1), 1) {}

void ParamsPanel::SetValues(std::string_view header, Ink headerColor, const Texts& values,
                            const std::vector<Ink>& colors) {
    Nodes lines;
    for (size_t i = 0; i < values.size(); ++i) {
        lines.push_back(Line(values[i], kValue.colored(i < colors.size() ? colors[i] : headerColor)));
    }
    if (lines.empty()) lines.push_back(Line("- - -", kValue.colored(headerColor)));
    disposeChildren();
    append({Line(header, kValue.colored(headerColor)), Column(lines, 1)});
}
