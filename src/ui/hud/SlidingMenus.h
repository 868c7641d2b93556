// The HUD's menus, whose buttons slide out of the menu's origin and back into it: onto a ring or into a stack.
#pragma once

#include <vector>

#include "engine/display/Container.h"

class SlidingMenu : public engine::Container {
public:
    enum class State { Closed, Closing, Opening, Open };

    void AddButton(const Ref<engine::DisplayObject>& button);
    /// One step of the slide. It moves by frames, not by time.
    void Update();
    /// Opens a closed or closing menu and closes any other.
    void ShowHide();
    void Hide();
    void Destroy() { dispose(); }

    State visibility = State::Closed;

protected:
    /// Where each button comes to rest in the open menu.
    virtual std::vector<engine::Point> Places() const = 0;
    virtual double AlphaAt(engine::Point position, engine::Point place) const = 0;
    virtual bool EndsSlide(engine::Point step) const = 0;
    virtual bool IgnoresHide() const = 0;

private:
    void SetButtonsActive(bool active);

    std::vector<engine::Point> places_;
};

/// The first button lies to the right of the centre and the others follow clockwise.
class RoundMenu : public SlidingMenu {
public:
    explicit RoundMenu(int ringRadius = 50) : radius(ringRadius) {}

    int radius;  ///< Read when a button is added.

private:
    std::vector<engine::Point> Places() const override;
    double AlphaAt(engine::Point position, engine::Point place) const override;
    bool EndsSlide(engine::Point step) const override;
    bool IgnoresHide() const override;
};

class DropDownMenu : public SlidingMenu {
public:
    /// The first button rests `padding` below the origin; the others stack downwards (1) or upwards (-1).
    explicit DropDownMenu(int padding, int stacking = 1) : dropPadding(padding), direction(stacking) {}

private:
    std::vector<engine::Point> Places() const override;
    double AlphaAt(engine::Point position, engine::Point place) const override;
    bool EndsSlide(engine::Point step) const override;
    bool IgnoresHide() const override;

    int dropPadding;
    int direction;
};
