/*
 * Steadies what is shown of a target: IsFar limits how often near and far may alternate, and
 * Describe averages the travel time over ten samples. Both measure by counting their own calls, so
 * each expects one call per report.
 */
#include "rules/flight/TargetRange.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/common/Main.h"

namespace {

constexpr unsigned kFramesPerReport = 5;
constexpr double kLongestTimeShown = 100;
constexpr int kSamplesPerAverage = 10;

}  // namespace

bool TargetRange::IsFar(double distance, double screenDist) {
    // At a calc_fps of 60 the counter must pass 30. It stands at 5 after a switch, so the seventh
    // call after that is the first that can switch back.
    if (far_ != (distance >= screenDist) && arrowModeSwitchTime > 0.5 * screen::calc_fps) {
        far_ = !far_;
        arrowModeSwitchTime = 0;
    }
    arrowModeSwitchTime += kFramesPerReport;
    return far_;
}

std::string TargetRange::Describe(const std::string& name, double distance, double speed) {
    const double units = distance / screen::systemScale;
    // Without speed the previous sample is used again. A time above 100 seconds goes in as 0,
    // which lowers the average, and an average of 0 hides the time.
    if (speed > 0) secToTemp = units / speed > kLongestTimeShown ? 0 : units / speed;
    secToSum += secToTemp;
    if (++secToSkip == kSamplesPerAverage) {
        secTo = toInt(roundHalfUp(secToSum / secToSkip));
        secToSum = 0;
        secToSkip = 0;
    }
    const std::string line = fmt::format("{} {}ls ", name, toInt(units));
    return secTo > 0 ? fmt::format("{}{}s", line, secTo) : line;
}
