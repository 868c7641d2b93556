/*
 * Draws a closed, jittering ring whose radius grows with the count in each sector; SetSignal only
 * stores the counts, and the next Draw shows them.
 */
#include "ui/hud/panels/SignalCircle.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/common/Rndm.h"

SignalCircle::SignalCircle(double restRadius, double signalRadius, engine::Color lineColor)
    : radius(restRadius), radius_signal(signalRadius) {
    touchable = false;
    setAlpha(0.5);
    lineStyle(1, lineColor);
    Draw();
}

void SignalCircle::Draw() {
    std::vector<engine::Point> ring;
    double angle = 0;
    for (const unsigned count : signal) {
        // With radii 100 and 130, a count of 1 adds 30 / 1.3, about 23, to a base between 90 and
        // 110.
        const double reach = radius * Rndm::float_(0.9, 1.1) + (radius_signal - radius) * count / 1.3;
        ring.push_back({reach * std::cos(angle), reach * std::sin(angle)});
        angle += Spectroscopy::signalWaveStep * kPi / 180;
    }
    clear();
    // Starting at the last point closes the ring.
    moveTo(ring.back().x, ring.back().y);
    for (const engine::Point point : ring) lineTo(point.x, point.y);
}
