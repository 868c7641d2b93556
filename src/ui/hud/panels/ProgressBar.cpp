/*
 * Draws a bar as a run of copies of one picture, rebuilt when the value changes.
 */
#include "ui/hud/panels/ProgressBar.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "ui/kit/Pictures.h"

using engine::Matrix;
using engine::Rect;

ProgressBar::ProgressBar(std::string_view picture, bool vertical, int maxValue, int gap)
    : segment_(kit::SpritePicture(picture)), _isVertical(vertical), _maxValue(maxValue), margin(gap) {
    touchable = false;
    // Forced, so that the bar is drawn even if _value already equals maxValue.
    SetValue(maxValue, true);
}

void ProgressBar::SetValue(double value, bool force) {
    if (value == _value && !force) return;
    value = std::clamp<double>(value, 0, _maxValue);
    _value = toInt(value);

    const double segmentLength = _isVertical ? segment_->height() : segment_->width();
    const int pitch = toInt(segmentLength) + margin;
    clear();
    for (int k = 0; k < value; ++k) {
        // The last copy is cut for a fraction: a value of 2.5, with a pitch of 10 and a segment 14
        // long, gives lengths of 14, 14 and 5.
        const double length = std::min(segmentLength, (value - k) * pitch);
        const Rect shown = _isVertical ? Rect{0, 0, segment_->width(), length} : Rect{0, 0, length, segment_->height()};
        addTexture(segment_->part(shown),
                   _isVertical ? Matrix::translation(0, k * pitch) : Matrix::translation(k * pitch, 0));
    }
}
