#include "world/render/StarLight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/display/Stage.h"
#include "engine/display/Tweens.h"
#include "rules/common/Main.h"
#include "rules/common/MathE.h"
#include "rules/common/Payloads.h"

using namespace engine;

namespace {

constexpr double kDarkBeyond = 30000;  ///< Display units from the star.
constexpr double kSpotRadius = 1.5;
constexpr double kSpotSeconds = 0.5;
constexpr double kMinAmbient = 0.6;

}  // namespace

StarLight::StarLight() : Quad(screen::width, screen::height) {
    visible = false;
    setFilter(spot);
}

void StarLight::disposing() {
    tweens().remove(spot);
    stage().lights = {};
}

void StarLight::SetStar(const BG_Data& star) {
    bgSpot = Point{static_cast<double>(star.X), static_cast<double>(star.Y)};
    bg_brightness = star.Brightness;
    setColor(star.Color);
    visible = true;
    stage().lights = {.on = true};
}

double StarLight::Follow(Point origin, double viewScale) {
    const Point half{screen::width / 2.0, screen::height / 2.0};
    const Point toStar = origin + bgSpot - half;
    const Point side{toStar.x / half.x, toStar.y / half.y};
    const double nearness = std::max(1 - toStar.length() / kDarkBeyond, 0.0);
    const double brightness = std::clamp(std::pow(nearness, 1 / bg_brightness), 0.0, 1.0);

    stage().lights.rotation = MathE::CalcAngle(0, -side.x, 0, -side.y) + kPi / 2.5;
    stage().lights.ambientBrightness = std::lerp(kMinAmbient, 1.0, brightness);

    const auto onScreen = [](double offset) { return (std::clamp(offset, -1.0, 1.0) + 1) / 2; };
    MoveSpot(Point{onScreen(side.x), onScreen(side.y)} * viewScale, brightness);
    return brightness;
}

void StarLight::Dim() {
    MoveSpot({}, 0);
}

void StarLight::MoveSpot(Point centre, double brightness) {
    tweens().to(spot, kSpotSeconds,
                {{&spot->centerX, centre.x},
                 {&spot->centerY, centre.y},
                 {&spot->radius, kSpotRadius},
                 {&spot->red, brightness},
                 {&spot->green, brightness},
                 {&spot->blue, brightness}});
}
