/*
 * Builds ready-made widgets from small calls that nest inside one another. The text makers go
 * through MakeLabel and differ in the fit they pass, while the arrangements mostly go through
 * Group, which appends the nodes to a new LayoutGroup. Helpers that take a control return that
 * same control, so a header is a label that was padded and then given a ground. Button and tab
 * captions are looked up by language key.
 */
#include "ui/kit/Compose.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "rules/common/Game.h"
#include "rules/common/StringSupport.h"
#include "rules/common/lang.h"
#include "world/sound/SoundLite.h"

using namespace engine;

namespace kit {

namespace {

constexpr double kCellGap = 3;
constexpr double kCellsPadding = 2;
constexpr Insets kBandPadding{5, 8};

std::string Cased(std::string_view words, bool capitals) {
    return capitals ? toUpperCase(words) : std::string(words);
}

// Capitals are applied to the words here, so a text set on the label later must be cased again, as
// CellRow::setTexts does. Only wrapping text gets extra leading.
Ref<Label> MakeLabel(std::string_view words, const TextStyle& style, Label::Fit fit) {
    TextFormat format = theme::text(style.align, style.size, style.color.color);
    format.bold = style.bold;
    format.leading = fit == Label::Fit::Wrap ? 1 : 0;
    auto label = makeRef<Label>(Cased(words, style.capitals), format, fit);
    label->setAlpha(style.alpha);
    return label;
}

Ref<LayoutGroup> Group(const Layout& layout, const Insets& padding, const Nodes& nodes) {
    auto group = makeRef<LayoutGroup>(layout, padding);
    group->append(nodes);
    return group;
}

}  // namespace

void Play(const EffectsSound* sound) {
    // A null sound or a missing sound manager makes this do nothing, so callers can pass an
    // optional sound without a check.
    if (sound && Game::SoundManager) Game::SoundManager->play_effect(sound);
}

std::string Price(std::int64_t credits) {
    return StringSupport::PriceAddDots(credits, " CR");
}

std::string Whole(double figure) {
    // Floor goes towards minus infinity: 12.9 gives 12, but -0.5 gives -1.
    return numberText(std::floor(figure));
}

std::string Tenths(double figure) {
    // 12.57 becomes 125.7, is floored to 125 and comes out as 12.5.
    return numberText(std::floor(figure * 10) / 10);
}

// Works on a copy, as the two below do, so a shared constant such as kCaption can be the start of
// a variant.
TextStyle TextStyle::centered() const {
    TextStyle style = *this;
    style.align = HAlign::Center;
    return style;
}

TextStyle TextStyle::colored(Ink ink) const {
    TextStyle style = *this;
    style.color = ink;
    return style;
}

TextStyle TextStyle::sized(double points) const {
    TextStyle style = *this;
    style.size = points;
    return style;
}

Ref<Label> Line(std::string_view words, const TextStyle& style) {
    return MakeLabel(words, style, Label::Fit::Shrink);
}

Ref<Label> OneLine(std::string_view words, const TextStyle& style) {
    return MakeLabel(words, style, Label::Fit::OneLine);
}

LineSize SameSize(const LineSize& over) {
    return makeRef<SizeGroup>(over);
}

Ref<Label> OneLine(std::string_view words, const TextStyle& style, const LineSize& together) {
    auto label = OneLine(words, style);
    label->setSizeGroup(together);
    return label;
}

Ref<Label> Paragraph(std::string_view words, const TextStyle& style) {
    return MakeLabel(words, style, Label::Fit::Wrap);
}

Ref<Label> SectionHeader(std::string_view words, std::string_view ground) {
    const TextStyle style{.size = 11, .align = HAlign::Center, .capitals = true};
    return OnGround(Ground(ground), Padded(kBandPadding, Line(words, style)));
}

Ref<Label> GroupHeader(std::string_view words) {
    return OnGround(Ground("bg_tab_bg_white"),
                    Padded(kBandPadding, Line(words, {.size = 11, .align = HAlign::Center})));
}

Ref<LayoutGroup> Column(const Nodes& nodes, double gap, const Insets& padding) {
    return Group(Layout::column(gap), padding, nodes);
}

Ref<LayoutGroup> Row(const Nodes& nodes, double gap, const Insets& padding) {
    return Group(Layout::row(gap), padding, nodes);
}

Ref<LayoutGroup> Cells(const Nodes& nodes) {
    auto cells = Group({}, kCellsPadding, nodes);
    // The columns are counted after the append, because null nodes are left out: two controls and
    // a null make two columns, not three.
    cells->setLayout(Layout::columns(cells->numChildren(), kCellGap));
    return cells;
}

Ref<LayoutGroup> Grid(int columns, const Nodes& nodes) {
    return Group(Layout::columns(columns, kCellGap, Align::Justify), kCellsPadding, nodes);
}

Ref<LayoutGroup> Labeled(std::string_view label, Ref<DisplayObject> control) {
    // A label too long for its half wraps at the size of its neighbours; shrunk, it would read as less important.
    return Cells({Padded({0, 8}, Paragraph(label, {.size = theme::kTextSize})), std::move(control)});
}

Ref<LayoutGroup> Centered(Ref<DisplayObject> node) {
    return Group(Layout::row(0, Align::Center), {}, {std::move(node)});
}

Ref<Control> Spacer(double size) {
    auto spacer = makeRef<Control>();
    // The size counts in both directions, so the same spacer serves in a row or a column.
    spacer->setMinSize({size, size});
    return spacer;
}

CellRow::CellRow(const Texts& texts, const TextStyle& style, std::string_view cellGround,
                 const std::vector<double>& percents)
    : LayoutGroup(Layout::row(kCellGap, Align::Start, Align::Justify), {1, kCellsPadding}), capitals_(style.capitals) {
    for (const std::string& words : texts) {
        // A cell too long for its column wraps, where shrunk it would be set smaller than the rest of its row.
        const auto cell = append(Padded({5, 6}, Paragraph(words, style)));
        // cells_.size() is the index of this cell, as it is stored only below. With percents {50}
        // and three texts the shares are 50, 100 and 100.
        cell->setPercentWidth(cells_.size() < percents.size() ? percents[cells_.size()] : 100);
        // ValueRow passes an empty name, so its cells get no ground.
        if (!cellGround.empty()) cell->setBackground(Ground(cellGround));
        cells_.push_back(cell);
    }
}

void CellRow::setTexts(const Texts& texts) {
    // Fewer texts than cells leave the rest unchanged; one too many makes at() throw
    // std::out_of_range.
    for (size_t i = 0; i < texts.size(); ++i) cells_.at(i)->setText(Cased(texts[i], capitals_));
}

Ref<CellRow> CaptionRow(const Texts& texts, const TextStyle& style, std::string_view ground,
                        const std::vector<double>& percents) {
    return makeRef<CellRow>(texts, style, ground, percents);
}

Ref<CellRow> ValueRow(const Texts& texts, const TextStyle& style, const std::vector<double>& percents) {
    return makeRef<CellRow>(texts, style, "", percents);
}

Ref<PushButton> TextButton(std::string_view key, Action onPress, PushButton::Style style) {
    auto button = makeRef<PushButton>(text(key), style);
    // The name is the key and not the looked-up label, so it does not change with the language.
    button->name = key;
    // An empty action stays unconnected, since calling an empty std::function throws.
    if (onPress) button->triggered.connect(std::move(onPress));
    return button;
}

Ref<PushButton> MainButton(std::string_view key, Action onPress) {
    return TextButton(key, std::move(onPress), PushButton::Style::CallToAction);
}

Ref<PushButton> InCapitals(Ref<PushButton> button) {
    button->setLabel(toUpperCase(button->label()));
    return button;
}

Ref<TabBar> Tabs(const std::vector<std::string_view>& keys, int selected, std::function<void(int)> onChange) {
    Texts labels;
    for (const std::string_view key : keys) labels.push_back(text(key));
    auto tabs = makeRef<TabBar>(labels, selected);
    // Connected after the bar has been built with its selection, so the starting tab is not
    // reported.
    tabs->changed.connect(std::move(onChange));
    return tabs;
}

}  // namespace kit
