// The HUD's pointer to a target that is off the screen: an arrow on an ellipse just inside the screen's edges, with
// two lines of text. The HUD puts its origin at the centre of the screen.
#pragma once

#include <span>
#include <string>

#include "engine/display/Container.h"

namespace engine {
class Image;
class TextField;
}  // namespace engine

class PlanetArrowInactive : public engine::Container {
public:
    PlanetArrowInactive();
    ~PlanetArrowInactive() override;

    /// Points along `angle` (radians, clockwise from the right), `bottomShift` further from the top and bottom edges.
    /// The lines keep clear of `taken`, in the arrow's own units, where controls and other text are shown.
    void Set(double angle, const std::string& line1, const std::string& line2, int bottomShift,
             std::span<const engine::Rect> taken = {});
    /// Hides the arrow and leaves the first line to `SetPos`.
    void SetText(const std::string& line1, const std::string& line2);
    /// Centres the first line on a point, but only after `SetText`.
    void SetPos(double lineX, double lineY);

private:
    void KeepLinesClear(bool belowArrow, std::span<const engine::Rect> taken);

    Ref<engine::Image> arrow;
    Ref<engine::TextField> text, text2;
    bool manualPos = false;
};
