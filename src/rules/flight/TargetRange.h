// What the HUD's pointer makes of the distance to the target, fed with every position report. Both smoothings carry
// over from one target to the next.
#pragma once

#include <string>

class TargetRange {
public:
    /// Whether the target counts as off the screen. The answer holds for a while after each change.
    bool IsFar(double distance, double screenDist);
    /// "Name 120ls 14s", from a distance in world units. The time of arrival is an average, left out while unknown.
    std::string Describe(const std::string& name, double distance, double speed);

private:
    bool far_ = false;
    unsigned arrowModeSwitchTime = 0;
    double secToTemp = 0;
    double secToSum = 0;
    int secToSkip = 0;
    int secTo = 0;
};
