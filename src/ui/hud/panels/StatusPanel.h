// The readouts along the bottom edge: fuel with the next jump's share, hull and shields, temperature and speed.
// The HUD owns it.
#pragma once

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

class ShipInfo;
struct TextColor;

class StatusPanel : public engine::Container {
public:
    StatusPanel();

    void Show(const ShipInfo& ship);
    void SetShieldsOffline(bool offline) { img_shields->setAlpha(offline ? 0.5 : 1); }
    bool ShieldsOffline() const { return img_shields->alpha() < 1; }
    /// The top of the hull readout, above which the action buttons stand.
    double HullTextY() const { return text_hull->y; }

private:
    Ref<engine::Image> AddBar(std::string_view picture, double left);
    Ref<engine::TextField> AddText(engine::Point place, int size, const TextColor* color, engine::HAlign align);
    void ShowFuel(const ShipInfo& ship);
    void ShowHullAndShields(const ShipInfo& ship);

    double fuelLenMax;  ///< The length of a full bar.
    double rightEnd_;
    double barTop_;
    Ref<engine::Image> img_fuel, img_fuel_jump, img_hull, img_shields;
    Ref<engine::TextField> text_fuel, text_hull, text_shields, text_temperature, text_speed;
};
