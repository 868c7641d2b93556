// Tables whose rows are tapped, and the note that stands above a table.
#pragma once

#include <vector>

#include "ui/kit/TapRow.h"

namespace kit {

/// The cells of a `TapRow`: a text for each of the widths in `percents`. Further texts are left out.
Nodes TableCells(const Texts& texts, const std::vector<double>& percents, Ink ink);
/// The heads that line up with such rows.
Ref<TapRow> TableHead(const Texts& texts, const std::vector<double>& percents);

/// Prose on a dimmed panel.
Ref<engine::Label> Note(std::string_view words);

}  // namespace kit
