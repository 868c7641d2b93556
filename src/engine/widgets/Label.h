// Text in a layout. It is never cut: where room is short it wraps and shrinks.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/text/TextField.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Theme.h"

namespace engine {

class Label;

/// Labels that are set at one size wherever they stand, as a line of every row of a list: the largest size at which
/// each of them fits its own room. A group made under another is never set larger than that one.
class SizeGroup : public RefCounted {
public:
    explicit SizeGroup(Ref<SizeGroup> over = nullptr);
    ~SizeGroup() override;
    SizeGroup(const SizeGroup&) = delete;
    SizeGroup& operator=(const SizeGroup&) = delete;

    /// The size of the letters of every member; unlimited while no member has been placed.
    double size() const;

private:
    friend class Label;

    /// A member was placed, and fits its room at `own`.
    void settle(Label& member, double own);
    void leave(const Label& member);
    /// Places again every member that may now be set otherwise, here and in the groups under this one.
    void resettle(const Label* placed, double before);

    std::vector<std::pair<Label*, double>> members_;
    Ref<SizeGroup> over_;
    std::vector<SizeGroup*> under_;
};

class Label : public Control {
public:
    enum class Fit {
        Wrap,    ///< For prose: shrinks only to keep a long word whole or to fit a set height.
        Shrink,  ///< For cells and captions: shrinks some way first, and wraps only if that is not enough.
        /// For the lines of a row that keeps one height: shrinks as far as the smallest letters and never wraps, so
        /// a text must be short enough to fit at those.
        OneLine,
    };

    explicit Label(std::string text = {}, const TextFormat& format = theme::text(), Fit fit = Fit::Wrap);

    const std::string& text() const { return field_->text(); }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    Color color() const { return rgbOf(format_.color); }
    void setColor(Color color);
    /// See `TextField::setMarkup`.
    void setMarkup(bool markup);
    /// Sets the letters at the size of the group's other members, where they are smaller than this one needs.
    void setSizeGroup(Ref<SizeGroup> group);
    ~Label() override;

protected:
    Size measureContent(double widthLimit) override;
    void arrange(const Rect& content) override;
    void removedFromStage() override;

private:
    friend class SizeGroup;

    /// Sets `field` to the largest letters that suit the room, and returns the size of its lines.
    Size fit(TextField& field, Size room) const;

    Ref<TextField> field_;
    TextFormat format_;
    Fit fit_;
    bool markup_ = false;
    Ref<SizeGroup> sizes_;
};

}  // namespace engine
