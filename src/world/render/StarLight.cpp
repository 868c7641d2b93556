/*
 * Turns the star's place and brightness into a glow on the screen and into the stage's lamps.
 * `SetStar` comes first: until then `paint` draws only the children. `Follow` then aims the lamps
 * and starts a tween of `spot`, whose current fields `paint` reads, so the glow trails behind the
 * star.
 */
#include "world/render/StarLight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/display/Painter.h"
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

StarLight::StarLight() : backdrop(add<SpaceBackground>()) {
    backdrop->blend = Blend::Add;
}

void StarLight::disposing() {
    // The tween writes through pointers into `spot`, so it must end before those fields go.
    tweens().remove(spot);
    stage().lights = {};
}

void StarLight::SetStar(const BG_Data& star) {
    bgSpot = Point{static_cast<double>(star.X), static_cast<double>(star.Y)};
    bg_brightness = star.Brightness;
    color = star.Color;
    lit = true;
    stage().lights = {.on = true};
}

double StarLight::Follow(Point origin, double viewScale) {
    const Point half{screen::width / 2.0, screen::height / 2.0};
    const Point toStar = origin + bgSpot - half;
    const Point side{toStar.x / half.x, toStar.y / half.y};
    const double nearness = std::max(1 - toStar.length() / kDarkBeyond, 0.0);
    // At 15000 from the star nearness is 0.5: a `bg_brightness` of 2 gives its square root, about
    // 0.71, and one of 0.5 gives its square, 0.25, for an ambient of 0.7.
    const double brightness = std::clamp(std::pow(nearness, 1 / bg_brightness), 0.0, 1.0);

    stage().lights.rotation = MathE::CalcAngle(0, -side.x, 0, -side.y) + kPi / 2.5;
    stage().lights.ambientBrightness = std::lerp(kMinAmbient, 1.0, brightness);

    // Maps -1 to 0, 0 to 0.5 and 1 to 1; a star beyond the screen, at 3 say, holds the glow at the
    // edge.
    const auto onScreen = [](double offset) { return (std::clamp(offset, -1.0, 1.0) + 1) / 2; };
    MoveSpot(Point{onScreen(side.x), onScreen(side.y)} * viewScale, brightness);
    return brightness;
}

void StarLight::paint(Painter& painter) {
    if (!lit) return Container::paint(painter);
    const Rect screenArea{0, 0, 1.0 * screen::width, 1.0 * screen::height};
    const Rect pixels = painter.matrix().apply(screenArea);
    Spotlight light = spot->lightOver(pixels);
    // The tint's channels run to 255, so this scales them to 1 and folds in the alpha. The tint
    // goes into a copy, and `spot` keeps the plain brightness that the tween drives.
    const double perShade = painter.alpha() / 255;
    const auto [red, green, blue, unused] = light.color;
    light.color =
        vec4(red * redOf(color) * perShade, green * greenOf(color) * perShade, blue * blueOf(color) * perShade);
    // Where the backdrop covers all that the glow lights, it is laid over the glow as it is drawn, which fills the
    // screen once. While the scene shakes, the glow leaves a strip at the edge. A pixel is lit where its centre is.
    if (pixels.inflated(0.5).contains(painter.batcher().canvas().scissor) && backdrop->Covers(screenArea)) {
        return painter.paintOver(light, [&] { Container::paint(painter); });
    }
    painter.paintOver(light, [&] { painter.rectangle(screenArea, nullptr, {}, Smoothing::None, 0, 0); });
    Container::paint(painter);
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
