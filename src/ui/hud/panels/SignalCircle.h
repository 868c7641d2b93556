// The shimmering ring around the ship that spikes toward the bodies picked on the spectrum. The HUD owns it.
#pragma once

#include "rules/flight/Spectroscopy.h"
#include "world/render/LinesBatch.h"

class SignalCircle : public LinesBatch {
public:
    /// 1.3 bodies in a sector push the ring from the one radius to the other.
    SignalCircle(double restRadius, double signalRadius, engine::Color lineColor);

    void SetSignal(const Spectroscopy::Signal& counts) { signal = counts; }
    void Draw();

private:
    double radius;
    double radius_signal;
    Spectroscopy::Signal signal{};
};
