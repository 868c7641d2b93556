#include "engine/widgets/Navigator.h"

#include <algorithm>
#include <optional>

#include "engine/core/Faults.h"
#include "engine/display/Tweens.h"
#include "engine/platform/Engine.h"

namespace engine {

void Screen::fire(std::string_view id) {
    if (auto* navigator = dynamic_cast<Navigator*>(parent())) navigator->request(*this, id);
}

Navigator::Navigator(std::vector<ScreenRoute> routes, double crossFadeSeconds)
    : routes_(std::move(routes)), crossFadeSeconds_(crossFadeSeconds) {}

void Navigator::returnToRoot() {
    if (!active_ || activeId() == rootId()) return;
    // The window is put away: whatever opens it next starts anew.
    trail_.clear();
    show(routes_.front());
}

void Navigator::initialize() {
    if (!routes_.empty()) show(routes_.front());
}

void Navigator::arrange(const Rect& content) {
    for (const auto& screen : children()) placeNode(*screen, content);
}

void Navigator::request(const Screen& sender, std::string_view id) {
    if (&sender != active_ || std::ranges::count(activeRoute_->leadsTo, id) == 0) return;
    const auto target = std::ranges::find(routes_, id, &ScreenRoute::id);
    if (target != routes_.end()) show(*target);
}

void Navigator::show(const ScreenRoute& route) {
    // Going back to a screen of the trail returns to it as it was left; any other move adds the one left.
    std::optional<double> scrolled;
    if (const auto back = std::ranges::find(trail_, route.id, &LeftScreen::id); back != trail_.end()) {
        scrolled = back->scrolled;
        trail_.erase(back, trail_.end());
    } else if (active_) {
        trail_.push_back({activeRoute_->id, active_->scrolled()});
    }

    const Ref<Screen> previous = std::exchange(active_, route.make());
    activeRoute_ = &route;
    if (scrolled) active_->scrollTo(*scrolled);
    // A screen that fails half-built still replaces the old one, so that its way back works.
    guarded(route.id, [this] { addChild(active_); });
    if (Engine::exists()) Engine::current().rehearseBeforeNextDraw();
    if (!previous) return;
    if (crossFadeSeconds_ > 0) return crossFadeFrom(previous);
    previous->dispose();
}

void Navigator::crossFadeFrom(const Ref<Screen>& previous) {
    // A move during a cross-fade cuts that one short, unannounced.
    tweens().remove(this);
    if (leaving_) leaving_->dispose();
    leaving_ = previous;
    leaving_->touchable = false;

    const auto blend = [this](double progress) {
        leaving_->setAlpha(1 - progress);
        active_->setAlpha(progress);
    };
    blend(0);
    tweens().run(this, crossFadeSeconds_, blend, Ease::Out, [this] {
        std::exchange(leaving_, nullptr)->dispose();
        transitionCompleted.emit();
    });
}

}  // namespace engine
