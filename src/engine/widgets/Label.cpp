#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"

namespace engine {

namespace {

/// How far letters may shrink to stay on one line, and how far at the very most.
constexpr double kOneLineScale = 0.8;
constexpr double kSmallestScale = 0.6;
/// Sizes go down in steps, so that neighbouring labels tend to agree.
constexpr double kSizeStep = 0.5;
/// Forgives rounding in the widths that layouts hand down.
constexpr double kTolerance = 0.01;
constexpr char32_t kFirstIdeograph = 0x2E80;

/// Chinese has no words to keep whole: it may break anywhere.
double widestWord(const std::string& text, const TextFormat& format) {
    double widest = 0;
    for (const std::string& word : split(replaceAll(laidOutPart(text), "\n", " "), " ")) {
        const bool breaks = std::ranges::any_of(utf8Decode(word), [](char32_t c) { return c >= kFirstIdeograph; });
        if (!breaks) widest = std::max(widest, measureText(word, format).x);
    }
    return widest;
}

Size linesOf(const TextField& field) {
    const Rect lines = field.textBounds();
    return {lines.width, lines.height};
}

}  // namespace

SizeGroup::SizeGroup(Ref<SizeGroup> over) : over_(std::move(over)) {
    if (over_) over_->under_.push_back(this);
}

SizeGroup::~SizeGroup() {
    if (over_) std::erase(over_->under_, this);
}

double SizeGroup::size() const {
    double size = over_ ? over_->size() : kUnlimited;
    for (const auto& [member, own] : members_) size = std::min(size, own);
    return size;
}

void SizeGroup::settle(Label& member, double own) {
    const double before = size();
    const auto known = std::ranges::find(members_, &member, &std::pair<Label*, double>::first);
    if (known == members_.end()) {
        members_.emplace_back(&member, own);
    } else {
        known->second = own;
    }
    resettle(&member, before);
}

void SizeGroup::leave(const Label& member) {
    const double before = size();
    std::erase_if(members_, [&](const auto& entry) { return entry.first == &member; });
    resettle(nullptr, before);
}

void SizeGroup::resettle(const Label* placed, double before) {
    if (size() == before) return;
    for (const auto& [member, own] : members_) {
        if (member != placed) member->rearrange();
    }
    for (SizeGroup* under : under_) under->resettle(nullptr, -1);
}

Label::Label(std::string text, const TextFormat& format, Fit fit)
    : field_(add<TextField>(0, 0, std::move(text), format)), format_(format), fit_(fit) {
    field_->touchable = false;
}

void Label::setText(std::string text) {
    if (text == field_->text()) return;
    field_->setText(std::move(text));
    invalidate();
}

void Label::setColor(Color color) {
    format_.color = color;
    field_->setColor(color);
}

void Label::setMarkup(bool markup) {
    markup_ = markup;
    invalidate();
}

void Label::setSizeGroup(Ref<SizeGroup> group) {
    if (sizes_) sizes_->leave(*this);
    sizes_ = std::move(group);
    rearrange();
}

Label::~Label() {
    // The others are placed again when they are shown, not while what holds them may be going too.
    if (sizes_) std::erase_if(sizes_->members_, [this](const auto& entry) { return entry.first == this; });
}

void Label::removedFromStage() {
    // A line that is no longer shown holds the others to no size.
    if (sizes_) sizes_->leave(*this);
    Control::removedFromStage();
}

Size Label::measureContent(double widthLimit) {
    const auto trial = makeRef<TextField>(0, 0, text());
    return fit(*trial, {widthLimit, kUnlimited});
}

void Label::arrange(const Rect& content) {
    const Size kept = fit(*field_, {content.width, content.height});
    if (sizes_) {
        const double own = field_->format().size;
        sizes_->settle(*this, own);
        if (sizes_->size() < own) field_->setFontSize(sizes_->size());
    }
    // A caption set in smaller letters sits in the middle of the line it keeps.
    const double lift = std::max(0.0, std::min(kept.height, content.height) - linesOf(*field_).height) / 2;
    field_->setPosition(content.x, content.y + lift);
    field_->setSize(content.width, content.height - lift);
}

Size Label::fit(TextField& field, Size room) const {
    field.setMarkup(markup_);
    field.setFormat(format_);
    field.setWordWrap(false);
    const Size natural = linesOf(field);
    const double unwrapped = natural.width;
    const double smallest = format_.size * kSmallestScale;
    const auto sizeToFit = [&](double textWidth) {
        return std::floor(format_.size * room.width / textWidth / kSizeStep) * kSizeStep;
    };

    double size = format_.size;
    if (fit_ == Fit::OneLine && unwrapped > room.width + kTolerance) {
        size = std::max(smallest, sizeToFit(unwrapped));
        field.setFontSize(size);
    } else if (unwrapped > room.width + kTolerance) {
        if (fit_ == Fit::Shrink) size = std::max(sizeToFit(unwrapped), size * kOneLineScale);
        if (!markup_) size = std::max(smallest, std::min(size, sizeToFit(std::max(1.0, widestWord(text(), format_)))));
        field.setFontSize(size);
        field.setWordWrap(true);
        field.setWidth(room.width + kTolerance);
    }
    while (size > smallest && linesOf(field).height > room.height + kTolerance) {
        size -= kSizeStep;
        field.setFontSize(size);
    }
    // A label that had to give way keeps all its room, so that it fits the same way when it is placed. A caption
    // keeps the height of its full-size line, so that the cells of a row stay level when one of them shrinks.
    const double height = linesOf(field).height;
    const bool keepsLine = fit_ != Fit::Wrap && natural.height <= room.height + kTolerance;
    return {std::min(unwrapped, room.width), keepsLine ? std::max(height, natural.height) : height};
}

}  // namespace engine
