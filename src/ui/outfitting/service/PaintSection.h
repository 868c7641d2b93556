// The service screen's paint shop: four sliders and the preset colours. It is free, and shows at once on the ship
// and its wingmen. A ship without a paint layer gets only the header.
#pragma once

#include <array>
#include <cstdint>

#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Ranges.h"

class Ship;
class ShipPaintBrush;

class PaintSection : public engine::LayoutGroup {
public:
    explicit PaintSection(Ship& ship);
    ~PaintSection() override;

private:
    Ref<engine::LayoutGroup> Presets();
    /// What the sliders say: RGB below the opacity in 256ths.
    std::uint32_t Paint() const;
    void ChoosePreset(std::uint32_t paint);
    void setShipColor();

    Ref<Ship> ship_;
    /// Red, green, blue and opacity.
    std::array<Ref<engine::Slider>, 4> sliders_;
    Ref<ShipPaintBrush> ColorBrushImg;
};
