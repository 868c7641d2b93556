/*
 * Draws each bar twice: a black one at 0.8 alpha, which stays full because nothing sets it after
 * it is built, and over it a white or blue one that Show changes.
 */
#include "ui/hud/panels/PowerGauge.h"

#include "engine/core/Numbers.h"
#include "ui/hud/panels/ProgressBar.h"

namespace {

constexpr int kMaxPips = 4;
constexpr int barsMaxValue = 10;
constexpr int kSegmentGap = -4;

}  // namespace

PowerGauge::PowerGauge(double barWidth) {
    touchable = false;
    constexpr engine::Color kShadow = 0xFF000000;
    AddBar(kMaxPips, 0, barWidth, kShadow)->setAlpha(0.8);
    AddBar(barsMaxValue, kBarPitch, barWidth, kShadow)->setAlpha(0.8);
    // Added after the shadows, so that the live bars are drawn above them.
    priorityBar_ = AddBar(kMaxPips, 0, barWidth, 0xFFFFFFFF);
    powerBar_ = AddBar(barsMaxValue, kBarPitch, barWidth, 0xFF57C6FF);
}

void PowerGauge::Show(int priority, double power) {
    priorityBar_->SetValue(priority);
    // A power of 0.5 lights 5 of the 10 segments.
    powerBar_->SetValue(toInt(power * barsMaxValue));
}

Ref<ProgressBar> PowerGauge::AddBar(int segments, double top, double barWidth, engine::Color color) {
    auto bar = add<ProgressBar>(ProgressBar::_imgProgrBarGlowVer, false, segments, kSegmentGap);
    bar->setSize(barWidth, kBarHeight);
    bar->setPosition(-barWidth / 2, top);
    bar->setColor(color);
    return bar;
}
