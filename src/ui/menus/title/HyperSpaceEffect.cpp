/*
 * Gives each streak a direction, a flight time and a clock, and works out its place, size and
 * brightness afresh from the clock at each Update. Nothing else is carried from frame to frame,
 * and the owner must call Update to make anything move.
 */
#include "ui/menus/title/HyperSpaceEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "rules/common/Main.h"
#include "ui/kit/Pictures.h"

using namespace engine;

namespace {

constexpr double kQuickestFlight = 2;
constexpr double kSlowestFlight = 6;
/// A flight's length, as a share of the screen's longer side.
constexpr double kReach = 0.75;
constexpr double kStreakThickness = 0.3;

}  // namespace

HyperSpaceEffect::HyperSpaceEffect(int count, Point centre) : centre_(centre) {
    for (int i = 0; i < count; ++i) {
        const double fullTime = std::lerp(kQuickestFlight, kSlowestFlight, unseededRandom());
        // A random start within the flight spreads the streaks along their paths from the first
        // frame, instead of sending them out together.
        const double time = fullTime * unseededRandom();
        const double direction = kTwoPi * unseededRandom();
        parts.push_back({add<Image>(kit::SpritePicture("SpaceStar")), direction, fullTime, time});
        parts.back()._image->setRotation(direction);
    }
    Update(0);
}

void HyperSpaceEffect::Update(double dt) {
    for (HyperSpacePartical& part : parts) {
        part.time += dt;
        part.SetPos(centre_);
    }
}

/// Quick streaks pass closer, so they are larger and brighter.
void HyperSpaceEffect::HyperSpacePartical::SetPos(Point centre) const {
    // The remainder starts the flight again: with a full time of 4, a clock at 5 gives 0.25. The
    // clock itself is never reset.
    const double flown = std::fmod(time, fullTime) / fullTime;
    const double slowness = fullTime / kSlowestFlight;
    const double distance = kReach * screen::maxSide * flown;
    // At the end of its flight a six-second streak has size 0.8, and a two-second one about 1.13.
    const double size = 0.8 * flown + 0.5 * (1 - slowness);

    _image->setPosition(centre.x + distance * std::cos(direction), centre.y + distance * std::sin(direction));
    // The image is turned to its direction, so scaleX is the length along the flight and scaleY
    // the thickness.
    _image->scaleX = size * (0.5 + slowness);
    _image->scaleY = size * kStreakThickness;
    _image->setAlpha((0.8 * flown + 0.2) * std::min(1.5 - slowness, 1.0));
}
