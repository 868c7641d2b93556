// A swatch of paint: a grey brush under a coat of the colour, laid on the way a ship's paint is.
#pragma once

#include <cstdint>

#include "ui/kit/Pictures.h"

class ShipPaintBrush : public engine::Control {
public:
    explicit ShipPaintBrush(double side);

    /// RGB below the opacity in 256ths.
    void setColor(std::uint32_t paint);

private:
    Ref<kit::FittedIcon> ColorBrushHoverImg;
};
