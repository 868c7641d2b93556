// A row of buttons for the nearest cargo boxes on the screen; a tap sends a drone for the box. It is centred on its
// origin. The HUD owns it and updates it about once a second.
#pragma once

#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

class CargoBox;

class CargoBoxButton : public engine::Container {
public:
    explicit CargoBoxButton(int size);

    double width() const override { return 2 * _radius; }
    void Set(CargoBox& box, const std::string& goodsName);

private:
    void Follow(const engine::TouchEvent& event);

    int _radius;
    WeakRef<CargoBox> boxLink;  ///< Weak, so that the box is let go when the pool reuses it.
    Ref<engine::Image> _img;
    Ref<engine::TextField> label_count;
    Ref<engine::TextField> label;
};

class CargoBoxPanel : public engine::Container {
public:
    /// Each update sends a drone for the nearest box. Kept for the run and never saved.
    inline static bool AutoDronesMode = false;

    /// Also sorts the registry of boxes, nearest first, and ends the empty ones.
    void Update();
    /// Stands midway between two x positions, and shrinks if a full row would not fit there.
    void FitBetween(double left, double right);

private:
    void SetButtonCount(size_t count);

    std::vector<Ref<CargoBoxButton>> buttons;
};
