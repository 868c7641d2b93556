// Shows one screen at a time. Every move, also one back, replaces the screen by a fresh one; a move back to a screen
// that led to this one finds it scrolled where it was left.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/widgets/Control.h"

namespace engine {

/// What a navigator shows. It builds its content in `initialize`, which runs before the move that made it returns.
class Screen : public Control {
public:
    /// Asks for the screen registered as `id`, which usually disposes this one before the call returns. Does nothing
    /// once this screen has been replaced, or for an id that its route does not list.
    void fire(std::string_view id);

    /// How far the content is scrolled, for a screen that scrolls.
    virtual double scrolled() { return 0; }
    /// Set before the screen is initialised, which may choose otherwise.
    virtual void scrollTo(double /*offset*/) {}
};

struct ScreenRoute {
    std::string_view id;
    std::function<Ref<Screen>()> make;
    /// The ids that the screen may fire.
    std::vector<std::string_view> leadsTo;
};

template <class ScreenClass>
ScreenRoute route(std::string_view id, std::vector<std::string_view> leadsTo) {
    return {id, [] { return Ref<Screen>(makeRef<ScreenClass>()); }, std::move(leadsTo)};
}

class Navigator : public Control {
public:
    /// The first route is the root, which is built when the navigator is put on the stage. Without a cross-fade the
    /// old screen is disposed within the move.
    explicit Navigator(std::vector<ScreenRoute> routes, double crossFadeSeconds = 0);

    /// A cross-fade has ended. The handler may dispose the navigator.
    Signal<> transitionCompleted;

    Screen* activeScreen() const { return active_; }
    std::string_view activeId() const { return activeRoute_ ? activeRoute_->id : std::string_view(); }
    std::string_view rootId() const { return routes_.at(0).id; }
    /// Whatever the active screen may fire, to a root at the top that keeps no way back. Does nothing at the root.
    void returnToRoot();

protected:
    void initialize() override;
    void arrange(const Rect& content) override;

private:
    friend class Screen;
    void request(const Screen& sender, std::string_view id);
    void show(const ScreenRoute& route);
    void crossFadeFrom(const Ref<Screen>& previous);

    struct LeftScreen {
        std::string_view id;
        double scrolled;
    };

    std::vector<ScreenRoute> routes_;
    /// The screens that led to the active one, from the root on, each as it was left.
    std::vector<LeftScreen> trail_;
    double crossFadeSeconds_;
    const ScreenRoute* activeRoute_ = nullptr;
    Ref<Screen> active_;
    Ref<Screen> leaving_;
};

}  // namespace engine
