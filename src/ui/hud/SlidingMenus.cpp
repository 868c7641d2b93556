/*
 * Slides a menu's buttons out to their resting places and back, a third of the remaining way per
 * Update, fading them with their distance from the origin. ShowHide and Hide start a slide by
 * setting the state, and Update carries it out, so it has to be called on every frame. The two
 * derived menus supply the places, the fade and the test that ends the slide.
 */
#include "ui/hud/SlidingMenus.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/common/Game.h"
#include "world/sound/SoundLite.h"

using namespace engine;

namespace {

/// A step covers one part in this many of the way that is left.
constexpr double btnSpeed = 3;

/// A button that never moves along an axis must not end the slide of the others.
bool IsLastStep(double step) {
    return step != 0 && std::abs(step) < 0.1;
}

}  // namespace

void SlidingMenu::AddButton(const Ref<DisplayObject>& button) {
    button->setAlpha(0);
    button->visible = button->touchable = false;
    addChild(button);
    // The whole list is worked out again because a new button shifts the others on a ring: a
    // fourth narrows the spacing from 120 to 90 degrees.
    places_ = Places();
}

void SlidingMenu::Update() {
    if (visibility != State::Opening && visibility != State::Closing) return;
    const bool opening = visibility == State::Opening;
    bool ended = false;
    for (int i = 0; i < numChildren(); ++i) {
        DisplayObject& button = *childAt(i);
        const Point goal = opening ? places_.at(i) : Point{};
        const Point step{(goal.x - button.x) / btnSpeed, (goal.y - button.y) / btnSpeed};
        button.touchable = opening;
        button.setPosition(button.x + step.x, button.y + step.y);
        button.setAlpha(AlphaAt({button.x, button.y}, places_.at(i)));
        // One button that has arrived ends the slide for the whole menu, though the loop still
        // moves the rest by this step.
        ended = ended || EndsSlide(step);
    }
    if (!ended) return;
    visibility = opening ? State::Open : State::Closed;
    SetButtonsActive(opening);
}

void SlidingMenu::ShowHide() {
    // Relies on the order of State, where Opening and Open come last.
    if (visibility >= State::Opening) return Hide();
    SetButtonsActive(true);
    visibility = State::Opening;
    Game::SoundManager->play_effect(EffectsSound::openFadeOut);
}

void SlidingMenu::Hide() {
    if (IgnoresHide()) return;
    visibility = State::Closing;
    Game::SoundManager->play_effect(EffectsSound::openFadeIn);
}

void SlidingMenu::SetButtonsActive(bool active) {
    for (const auto& button : children()) button->visible = button->touchable = active;
}

std::vector<Point> RoundMenu::Places() const {
    std::vector<Point> places;
    for (int i = 0; i < numChildren(); ++i) {
        const double angle = i * kTwoPi / numChildren();
        places.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return places;
}

double RoundMenu::AlphaAt(Point position, Point /*place*/) const {
    // The distances are squared, so halfway out on a radius of 50 the alpha is 625 / 2500 = 0.25.
    return (position.x * position.x + position.y * position.y) / (radius * radius);
}

bool RoundMenu::EndsSlide(Point step) const {
    return IsLastStep(step.x) && IsLastStep(step.y);
}

bool RoundMenu::IgnoresHide() const {
    return visibility <= State::Closing;
}

std::vector<Point> DropDownMenu::Places() const {
    std::vector<Point> places;
    double next = dropPadding;
    for (const auto& button : children()) {
        places.push_back({0, next});
        next += button->height() * direction;
    }
    return places;
}

double DropDownMenu::AlphaAt(Point position, Point place) const {
    // A stack that rests above the origin works too, as the signs cancel: -15 on the way to -30
    // gives 0.5.
    return position.y / place.y;
}

bool DropDownMenu::EndsSlide(Point step) const {
    return IsLastStep(step.y);
}

bool DropDownMenu::IgnoresHide() const {
    return visibility == State::Closing;
}
