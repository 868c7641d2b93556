/*
 * Sums the thread's processor time over outermost scopes, using a shared nesting depth that is
 * kept even while counting is off.
 */
#include "engine/display/DriverTime.h"

#include <ctime>

namespace engine {
namespace {

bool driverCounting = false;
int driverDepth = 0;
double driverCounted = 0;

double driverThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void DriverTime::setCounting(bool on) {
    driverCounting = on;
}

double DriverTime::milliseconds() {
    return driverCounted;
}

DriverTime::Scope::Scope() {
    if (driverDepth++ == 0 && driverCounting) start_ = driverThreadMilliseconds();
}

DriverTime::Scope::~Scope() {
    // A start of -1 marks a scope opened while counting was off; it adds nothing, even if counting
    // began meanwhile.
    if (--driverDepth == 0 && start_ >= 0) driverCounted += driverThreadMilliseconds() - start_;
}

}  // namespace engine
