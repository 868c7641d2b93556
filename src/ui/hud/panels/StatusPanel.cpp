/*
 * Lays out two groups of bars at the bottom corners, with two lines of text above them, and fills
 * them from a ship's figures. The constructor fixes the common bar length, the right end and the
 * bar height on the screen, and the later methods derive widths and positions from these. Show
 * refreshes everything at once. Children are added from back to front, so the coloured fills cover
 * their dark tracks.
 */
#include "ui/hud/panels/StatusPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/common/Main.h"
#include "rules/common/TextColor.h"
#include "rules/common/lang.h"
#include "rules/ships/ShipInfo.h"
#include "ui/hud/HudParts.h"

using namespace engine;
using hud::Share;

namespace {

constexpr double img_screen_offset = 11;
constexpr double kLinePitch = 12;

int Rounded(double value) {
    return toInt(roundHalfUp(value));
}

}  // namespace

StatusPanel::StatusPanel()
    : fuelLenMax(screen::width / 2.7 - screen::width * 0.2 * 2 / 3),
      rightEnd_(screen::width - img_screen_offset - Main::SHIFT_RIGHT),
      barTop_(screen::height - hud::kBarHeight - Main::SHIFT_BOTTOM) {
    touchable = false;
    const double left = img_screen_offset + Main::SHIFT_LEFT;
    const double right = rightEnd_ - fuelLenMax;
    const double lowerLine = barTop_ - hud::kLabelledBarTop - 1;
    const double upperLine = lowerLine - kLinePitch;

    const auto background = hud::Bar("panelBG", {0, upperLine, 1.0 * screen::width, screen::height - upperLine});
    background->setAlpha(0.7);
    addChild(background);
    AddBar("barBG", left);
    img_fuel = AddBar("barGreen", left);
    // Added after the green bar, so that the jump's share is drawn over the fuel.
    img_fuel_jump = AddBar("barOrange", left);
    img_fuel_jump->setWidth(0);
    AddBar("barBG", right);
    img_hull = AddBar("barBlue", right);
    img_shields = AddBar("barWhite", right);

    text_temperature = AddText({left, upperLine}, 8, TextColor::BlueLight, HAlign::Left);
    text_speed = AddText({right, upperLine}, 8, TextColor::BlueLight, HAlign::Right);
    text_fuel = AddText({left, lowerLine}, 8, TextColor::Green, HAlign::Left);
    // Hull and shields use the same box on one line; opposite alignment keeps the two texts apart.
    text_hull = AddText({right, lowerLine}, 7, TextColor::Blue, HAlign::Right);
    text_shields = AddText({right, lowerLine}, 7, TextColor::BlueLight, HAlign::Left);
}

Ref<Image> StatusPanel::AddBar(std::string_view picture, double left) {
    auto bar = hud::Bar(picture, {left, barTop_, fuelLenMax, hud::kBarHeight});
    bar->name = picture;
    addChild(bar);
    return bar;
}

Ref<TextField> StatusPanel::AddText(Point place, int size, const TextColor* color, HAlign align) {
    auto line = hud::TextLine(fuelLenMax, hud::ConsoleFormat(size, color->_color, align));
    line->setPosition(place.x, place.y);
    addChild(line);
    return line;
}

void StatusPanel::Show(const ShipInfo& ship) {
    ShowFuel(ship);
    ShowHullAndShields(ship);
    text_temperature->setText(fmt::format("{} {} C", text("HUD_Temperature"), Rounded(ship.Temperature)));
    text_speed->setText(fmt::format("{} Ls {}", Rounded(ship.Speed), text("HUD_Speed")));
}

void StatusPanel::ShowFuel(const ShipInfo& ship) {
    const double fuel = Share(ship.Fuel(), ship.FuelMax());
    const double jump = Share(ship.FuelJump, ship.FuelMax());
    img_fuel->setWidth(fuelLenMax * fuel);
    // Fuel that does not cover the jump shows no orange at all.
    img_fuel_jump->setWidth(jump > fuel ? 0 : fuelLenMax * jump);
    // Puts the jump's share at the right end of the fuel, so both widths must be set first. With a
    // length of 200, fuel 0.6 and jump 0.2, green covers 0 to 120 and orange 80 to 120.
    img_fuel_jump->x = img_fuel->x + img_fuel->width() - img_fuel_jump->width();
    text_fuel->setText(fmt::format("{} {} %", text("HUD_Fuel"), Rounded(fuel * 100)));
}

void StatusPanel::ShowHullAndShields(const ShipInfo& ship) {
    const double hull = Share(ship.Hull(), ship.HullMax);
    const double shields = Share(ship.Shield(), ship.ShieldMax);
    // Hull and shields share one track, each taking room by its maximum. With a length of 239,
    // hull 100 and shields 200, a point is 240 / 300 = 0.8 wide, so half a hull takes 40 and full
    // shields 160.
    const double lengthPerPoint = Share(fuelLenMax + 1, ship.HullMax + ship.ShieldMax);
    img_hull->setWidth(lengthPerPoint * hull * ship.HullMax);
    img_hull->x = rightEnd_ - img_hull->width();
    img_shields->setWidth(lengthPerPoint * shields * ship.ShieldMax);
    // Shields start where the hull ends, so a shrinking hull draws them to the right and the gap
    // opens at the left.
    img_shields->x = img_hull->x - img_shields->width();
    text_hull->setText(fmt::format("{}% {}", Rounded(hull * 100), text("HUD_Hull")));
    // Capped so that the text does not pass 100%; the bar above uses the share uncapped.
    text_shields->setText(fmt::format("{} {}%", text("HUD_Shields"), toInt(std::min(shields, 1.0) * 100)));
}
