// How scrolled content moves along one axis: it follows a finger, coasts after a fling, springs back from beyond its
// ends and glides to a goal. Scroll views own one each.
#pragma once

#include <optional>

#include "engine/input/Touch.h"

namespace engine {

class ScrollMotion {
public:
    double offset() const { return offset_; }
    double limit() const { return limit_; }
    /// Units a second.
    double velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    /// Where the content is gliding to, or else where it is.
    double destination() const { return goal_.value_or(offset_); }

    /// The largest offset. Content that is not under a finger is brought within it.
    void setLimit(double limit);
    void jumpTo(double offset);
    void glideTo(double offset);
    /// Follows the first finger on `view` along `axis` (`&Point::x` or `&Point::y`). True when it let go after a drag.
    bool follow(const TouchEvent& event, const DisplayObject& view, double Point::*axis);
    /// True when the content moved.
    bool advance(double seconds);

private:
    void drag(double position);
    void coast(double seconds);
    double clamped(double offset) const;

    double offset_ = 0;
    double limit_ = 0;
    double velocity_ = 0;
    std::optional<double> goal_;
    std::optional<int> finger_;
    bool dragging_ = false;
    /// Where the finger and the content were when the drag began.
    double fingerOrigin_ = 0;
    double offsetOrigin_ = 0;
    double offsetLastFrame_ = 0;
};

}  // namespace engine
