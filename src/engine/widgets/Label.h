// Text in a layout. It is never cut: where room is short it wraps and shrinks.
#pragma once

#include <string>

#include "engine/text/TextField.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Theme.h"

namespace engine {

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

protected:
    Size measureContent(double widthLimit) override;
    void arrange(const Rect& content) override;

private:
    /// Sets `field` to the largest letters that suit the room, and returns the size of its lines.
    Size fit(TextField& field, Size room) const;

    Ref<TextField> field_;
    TextFormat format_;
    Fit fit_;
    bool markup_ = false;
};

}  // namespace engine
