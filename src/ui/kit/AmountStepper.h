// A stepper for whole amounts whose step grows while a button is held.
#pragma once

#include "engine/widgets/Ranges.h"

namespace kit {

class AmountStepper : public engine::Stepper {
public:
    explicit AmountStepper(int maximum = 99);

    int amount() const { return static_cast<int>(value()); }

private:
    void accelerate();

    double lastTimeStepperChange = 0;
    /// How many changes in a row came quickly.
    int lastTimeStepperChangeStep = 0;
};

}  // namespace kit
