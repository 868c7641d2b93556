#include "ui/kit/AmountStepper.h"

#include "engine/core/Clock.h"

namespace kit {

namespace {

constexpr double kQuickChangeMilliseconds = 100;
/// After every so many quick changes the step grows by so much.
constexpr int kChangesPerSpeedUp = 10;
constexpr int kStepGrowth = 3;

}  // namespace

AmountStepper::AmountStepper(int maximum) : Stepper(0, maximum) {
    changed.connect([this](double) { accelerate(); });
    // A fresh press counts in ones, however fast the last one had become.
    pressed.connect([this] { step = 1; });
}

void AmountStepper::accelerate() {
    const double now = Clock::milliseconds();
    const bool quick = now - std::exchange(lastTimeStepperChange, now) < kQuickChangeMilliseconds;
    lastTimeStepperChangeStep = quick ? lastTimeStepperChangeStep + 1 : 0;
    const int speedUps = lastTimeStepperChangeStep / kChangesPerSpeedUp;
    step = 1 + kStepGrowth * speedUps;
}

}  // namespace kit
