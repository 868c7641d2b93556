// Tables of figures, tables whose rows are tapped, and the note that stands above a table.
#pragma once

#include <vector>

#include "engine/widgets/Ranges.h"
#include "ui/kit/TapRow.h"

namespace kit {

/// The faint stripe behind a line of figures.
Ref<engine::Image> Stripe();
/// A line of a table under a `CaptionRow`, in capitals on a stripe.
Ref<CellRow> TableRow(const Texts& texts, Ink ink = {});

/// The cells of a `TapRow`: a text for each of the widths in `percents`. Further texts are left out.
Nodes TableCells(const Texts& texts, const std::vector<double>& percents, Ink ink);
/// The heads that line up with such rows.
Ref<TapRow> TableHead(const Texts& texts, const std::vector<double>& percents);

/// How full a hold or a store is. Full at or above the capacity.
Ref<engine::ProgressBar> StockBar(int count, int capacity);

/// Prose on a dimmed panel.
Ref<engine::Label> Note(std::string_view words);

}  // namespace kit
