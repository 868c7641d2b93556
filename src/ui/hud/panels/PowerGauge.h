// The two segmented bars under a power button: the line's priority pips, and how full its store is. Its origin is the
// middle of its top edge. The HUD owns one for each line.
#pragma once

#include "engine/display/Color.h"
#include "engine/display/Container.h"

class ProgressBar;

class PowerGauge : public engine::Container {
public:
    static constexpr double kBarHeight = 10;
    /// How far the second bar lies below the first.
    static constexpr double kBarPitch = 15;

    explicit PowerGauge(double barWidth);

    /// `power` is a fraction.
    void Show(int priority, double power);

private:
    Ref<ProgressBar> AddBar(int segments, double top, double barWidth, engine::Color color);

    Ref<ProgressBar> priorityBar_;
    Ref<ProgressBar> powerBar_;
};
