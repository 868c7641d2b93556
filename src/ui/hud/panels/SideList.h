// A list of bar rows that slides in from a side edge of the screen and out again.
#pragma once

#include <vector>

#include "engine/display/Container.h"
#include "ui/hud/panels/ProgrssBarWithText.h"

class SideList : public engine::Container {
public:
    void Hide() { destX = hiddenX_; }
    /// Once a frame.
    void Update(double dt);
    /// While `place`, on the stage, covers where the list's rows stand when it is in, the list keeps out of sight.
    void KeepClearOf(const engine::Rect& place);

protected:
    /// The list starts out of sight.
    SideList(int listWidth, double shownX, double hiddenX);

    void SlideIn() { destX = shownX_; }
    /// Rows overlap a little.
    Ref<ProgrssBarWithText> AddRow(int lines, bool bulb);
    /// Every tenth frame.
    virtual void Tick() {}

    const int listWidth_;
    std::vector<Ref<ProgrssBarWithText>> bars;

private:
    double shownX_;
    double hiddenX_;
    double destX;
    bool aside = false;
    int frameCount = 0;
};
