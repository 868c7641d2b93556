/*
 * Turns touches and passing time into one scroll offset. `follow` takes the finger's events and
 * moves the offset during a drag; `advance` is for each frame and either measures the speed of the
 * drag, glides towards a goal or coasts, in that order of precedence. The offset rests within 0
 * and the limit, but a drag or a fling may carry it beyond for a while.
 */
#include "engine/widgets/ScrollMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

/// A finger that has travelled no farther is still a tap.
constexpr double kDragThreshold = 10;
/// How much of the finger's travel the content follows beyond its ends.
constexpr double kStretch = 0.35;
constexpr double kFastestFling = 2500;
constexpr double kRestingSpeed = 8;
constexpr double kRestingDistance = 0.1;

// Rates of exponential decay, per second.
constexpr double kFriction = 3;
constexpr double kBrakingBeyondEnd = 40;
constexpr double kGlide = 14;
constexpr double kSpeedMemory = 30;

// The share that is left after some time. At a rate of 14, 0.05 seconds leave about half. Shares
// of successive frames multiply, so the decay does not depend on the frame rate.
double remaining(double rate, double seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollMotion::setLimit(double limit) {
    if (std::exchange(limit_, limit) == limit) return;
    if (goal_) goal_ = clamped(*goal_);
    // Content under a finger may be stretched beyond its ends, so it is left alone; the next move
    // applies the new limit.
    if (!dragging_) offset_ = clamped(offset_);
}

void ScrollMotion::jumpTo(double offset) {
    offset_ = clamped(offset);
    velocity_ = 0;
    goal_.reset();
}

void ScrollMotion::glideTo(double offset) {
    goal_ = clamped(offset);
    velocity_ = 0;
}

bool ScrollMotion::follow(const TouchEvent& event, const DisplayObject& view, double Point::*axis) {
    // The finger already followed comes first. A new one is taken only when the event does not
    // hold that finger.
    const Touch* touch = finger_ ? event.touchById(*finger_) : nullptr;
    if (!touch) touch = event.touch(view, TouchPhase::Began);
    if (!touch) return false;

    const double position = touch->locationIn(view).*axis;
    if (touch->phase == TouchPhase::Began) {
        finger_ = touch->id;
        fingerOrigin_ = position;
        dragging_ = false;
        // Landing stops a fling at once. A glide goes on until the finger has travelled far enough
        // to drag.
        velocity_ = 0;
    } else if (touch->phase == TouchPhase::Moved) {
        drag(position);
    } else if (touch->phase == TouchPhase::Ended) {
        finger_.reset();
        return std::exchange(dragging_, false);
    }
    return false;
}

void ScrollMotion::drag(double position) {
    if (!dragging_) {
        const double travel = position - fingerOrigin_;
        if (std::abs(travel) <= kDragThreshold) return;
        dragging_ = true;
        goal_.reset();
        // Leaves the threshold out of the drag so that the content does not jump. A finger that
        // went from 100 to 112 gets the origin 110 and moves the content by 2.
        fingerOrigin_ += std::copysign(kDragThreshold, travel);
        offsetOrigin_ = offsetLastFrame_ = offset_;
    }
    const double wanted = offsetOrigin_ - (position - fingerOrigin_);
    // Within the ends both values are equal and the content follows exactly. A wish of -100 gives
    // -35.
    offset_ = std::lerp(clamped(wanted), wanted, kStretch);
}

bool ScrollMotion::advance(double seconds) {
    if (seconds <= 0) return false;
    const double before = offset_;
    if (dragging_) {
        const double speed = std::clamp((offset_ - offsetLastFrame_) / seconds, -kFastestFling, kFastestFling);
        // Blends the speed of this frame with the earlier ones. A finger that rests before it
        // lifts lets the velocity fade, so no fling follows.
        velocity_ = std::lerp(speed, velocity_, remaining(kSpeedMemory, seconds));
        offsetLastFrame_ = offset_;
    } else if (goal_) {
        offset_ = std::lerp(*goal_, offset_, remaining(kGlide, seconds));
        // The glide only ever approaches its goal, so the last bit is jumped, which also clears
        // the goal.
        if (std::abs(offset_ - *goal_) < kRestingDistance) jumpTo(*goal_);
    } else {
        coast(seconds);
    }
    return offset_ != before;
}

void ScrollMotion::coast(double seconds) {
    const bool beyondEnd = offset_ != clamped(offset_);
    velocity_ *= remaining(beyondEnd ? kBrakingBeyondEnd : kFriction, seconds);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    offset_ += velocity_ * seconds;
    // Once the hard braking has stopped the content beyond an end, `glideTo` clamps the goal to
    // that end and the content springs back.
    if (beyondEnd && velocity_ == 0) glideTo(offset_);
}

double ScrollMotion::clamped(double offset) const {
    return std::clamp(offset, 0.0, limit_);
}

}  // namespace engine
