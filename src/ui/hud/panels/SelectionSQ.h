// The four corner brackets around the target, with two small bars above them for a ship's hull and shields.
// Its origin is the middle of the square. The target pointer owns it.
#pragma once

#include <array>
#include <optional>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "world/GameObject.h"

class SelectionSQ : public engine::Container {
public:
    SelectionSQ();

    /// Appears around an object of that size in world units, to close in on it.
    void Frame(GameObject& object, double size);
    bool IsFraming(const GameObject& object) const { return visible && tag == &object; }
    /// Eases toward the object's size on the screen.
    void Update(double dt, double viewScale);
    /// The two are fractions.
    void SetHullShieldsValues(double hullShare, double shieldsShare, bool broken);
    void SetColor(engine::Color color);

private:
    void SetSize(double size);
    void SetHullShieldsBarSize();

    std::array<Ref<engine::Image>, 4> corners_;  ///< Clockwise from the top left.
    Ref<engine::Image> imageHull;
    Ref<engine::Image> imageShields;
    WeakRef<GameObject> tag;
    double tagSize = 0;
    double CurrSizeTemp = 0;
    std::optional<unsigned> currSize;  ///< As drawn.
    double hull = 0;
    double shields = 0;
};
