// The words that screens are written in: texts, rows, columns, headers and buttons, each made by one call.
// Lists of nodes may hold nulls, which are left out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Buttons.h"
#include "ui/kit/Pictures.h"

struct EffectsSound;

namespace kit {

using Action = std::function<void()>;
using engine::Nodes;
using Texts = std::vector<std::string>;

void Play(const EffectsSound* sound);
/// "20,000 CR".
std::string Price(std::int64_t credits);
/// Rounded down: "12".
std::string Whole(double figure);
/// Cut to one decimal: "12", "12.5".
std::string Tenths(double figure);

// Texts

struct TextStyle {
    double size = 10;
    Ink color = {};
    double alpha = 1;
    engine::HAlign align = engine::HAlign::Left;
    bool bold = false;
    bool capitals = false;

    TextStyle centered() const;
    TextStyle colored(Ink ink) const;
    TextStyle sized(double points) const;
};

/// The heads of tables, and the values under them.
inline constexpr TextStyle kCaption{.size = 10, .color = 0xFFD270, .align = engine::HAlign::Center, .capitals = true};
inline constexpr TextStyle kValue{.size = 10, .align = engine::HAlign::Center};

/// A name or a value: it shrinks before it wraps.
Ref<engine::Label> Line(std::string_view words, const TextStyle& style = {});
/// A line of a row that keeps one height whatever the language: it shrinks further than `Line` and never wraps.
Ref<engine::Label> OneLine(std::string_view words, const TextStyle& style = {});
/// One line of every row of a list: its members are set at one size, the largest at which each of them fits.
using LineSize = Ref<engine::SizeGroup>;
/// A line whose letters are never larger than those of `over`, as the details under a row's first line.
LineSize SameSize(const LineSize& over = nullptr);
/// A `OneLine` set at the size of the other lines of `together`.
Ref<engine::Label> OneLine(std::string_view words, const TextStyle& style, const LineSize& together);
/// Prose: it wraps.
Ref<engine::Label> Paragraph(std::string_view words, const TextStyle& style = {});
/// The blue band that opens a section, in capitals.
Ref<engine::Label> SectionHeader(std::string_view words, std::string_view ground = "bg_blue_small");
/// The quieter band over a group of rows.
Ref<engine::Label> GroupHeader(std::string_view words);

// Arrangements

/// Top to bottom, at full width.
Ref<engine::LayoutGroup> Column(const Nodes& nodes, double gap = 2, const engine::Insets& padding = {});
/// Left to right at their own widths, centred in height. Wrap the item that takes the rest in `Fill`.
Ref<engine::LayoutGroup> Row(const Nodes& nodes, double gap = 6, const engine::Insets& padding = {});
/// Left to right in equally wide cells.
Ref<engine::LayoutGroup> Cells(const Nodes& nodes);
/// Equally wide and equally high cells, so many to a row.
Ref<engine::LayoutGroup> Grid(int columns, const Nodes& nodes = {});
/// A label on the left half and its control on the right. A long label wraps.
Ref<engine::LayoutGroup> Labeled(std::string_view label, Ref<engine::DisplayObject> control);
/// At its own width, in the middle of a full-width row.
Ref<engine::LayoutGroup> Centered(Ref<engine::DisplayObject> node);
Ref<engine::Control> Spacer(double size = 0);

// These change a control and hand it back, for use inside a list of nodes.

/// Gives it a share of a row's width.
template <class T>
Ref<T> Percent(double percent, Ref<T> control) {
    control->setPercentWidth(percent);
    return control;
}
template <class T>
Ref<T> Fill(Ref<T> control) {
    return Percent(100, control);
}
template <class T>
Ref<T> Padded(const engine::Insets& padding, Ref<T> control) {
    control->setPadding(padding);
    return control;
}
template <class T>
Ref<T> OnGround(Ref<engine::Quad> ground, Ref<T> control) {
    control->setBackground(ground);
    return control;
}

// Tables

/// One row of a table: a text in each cell. The cells are equally wide, or as wide as `percents` says; a text too
/// long for its cell wraps.
class CellRow : public engine::LayoutGroup {
public:
    CellRow(const Texts& texts, const TextStyle& style, std::string_view cellGround = {},
            const std::vector<double>& percents = {});

    engine::Label& cell(int index) const { return *cells_.at(index); }
    /// Rewrites the cells from the left.
    void setTexts(const Texts& texts);

private:
    std::vector<Ref<engine::Label>> cells_;
    bool capitals_;
};

Ref<CellRow> CaptionRow(const Texts& texts, const TextStyle& style = kCaption, std::string_view ground = "bg_tab_bg",
                        const std::vector<double>& percents = {});
Ref<CellRow> ValueRow(const Texts& texts, const TextStyle& style = kValue, const std::vector<double>& percents = {});

// Controls

/// A button labelled with the text of a language key, which is also its name.
Ref<engine::PushButton> TextButton(std::string_view key, Action onPress,
                                   engine::PushButton::Style style = engine::PushButton::Style::Plain);
/// The same in bright blue, for the one thing that a screen is mainly for.
Ref<engine::PushButton> MainButton(std::string_view key, Action onPress);
Ref<engine::PushButton> InCapitals(Ref<engine::PushButton> button);
/// Tabs labelled with the texts of language keys. `onChange` is not called for the first selection.
Ref<engine::TabBar> Tabs(const std::vector<std::string_view>& keys, int selected, std::function<void(int)> onChange);

}  // namespace kit
