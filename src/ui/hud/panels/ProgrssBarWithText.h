// A row of the weapon list or the enemy list: a label over one or two bars, with an optional bulb on the left.
// A tap on a row that shows a ship makes that ship the target.
#pragma once

#include <string>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

class Ship;

class ProgrssBarWithText : public engine::Container {
public:
    explicit ProgrssBarWithText(int fullWidth, int lines = 1, bool bulb = false);

    void SetValue(std::string label, double fraction, double fraction2 = 1, engine::Color color = 0xFFFFFFFF);
    void SetBulb(engine::Color color);

    Ref<engine::TextField> text;
    Ref<engine::Image> img;
    Ref<engine::Image> img2;   ///< Null with one line.
    WeakRef<Ship> parentShip;  ///< Takes the target.
    WeakRef<Ship> targetShip;  ///< The ship shown.

private:
    Ref<engine::Image> AddBar(std::string_view picture, const engine::Rect& place);
    void TargetShownShip() const;

    Ref<engine::Image> img3;  ///< The bulb, or null.
    int maxValue;
};
