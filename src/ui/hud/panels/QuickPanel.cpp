/*
 * Lays out a centred row of buttons from one constant table and refreshes their counters and
 * colours from a ship. The constructor walks the table once and stores a cell per entry, in table
 * order. Show relies on that order: it pairs cell i with entry i, so the two must stay the same
 * length and sequence.
 */
#include "ui/hud/panels/QuickPanel.h"

#include "rules/common/ButtonNames.h"
#include "rules/common/Main.h"
#include "rules/ships/ShipInfo.h"
#include "ui/hud/HudParts.h"
#include "ui/kit/Pictures.h"
#include "world/ships/Ship.h"

using namespace engine;
using namespace ButtonNames;

namespace {

constexpr int kQuickButtonSize = 20;
constexpr double kIconWidth = 16;
constexpr Color iconActiveColor = 0xFF3DCEFF, iconNonActiveColor = 0xFFFFFFFF;

// Ties a button to the two questions Show asks about it. The lambdas capture nothing, so they
// convert to plain function pointers and the table can be constexpr.
struct Measure {
    ActionName action;
    std::string_view icon;
    int (*charges)(const ShipInfo&);
    bool (*running)(const Ship&);
};

// clang-format off
constexpr Measure kMeasures[] = {
    {BUTTON_ACTION_CHAFF_LAUNCHER, "icon_chaffLauncher2",
     [](const ShipInfo& info) { return info.chaffCount + info.chaffCountT; },
     [](const Ship& ship) { return ship.ChaffActivatedTime > 0; }},
    {BUTTON_ACTION_MISSILE_DEF, "icon_missileDefence",
     [](const ShipInfo& info) { return info.turretCount + info.turretCountT; },
     [](const Ship& ship) { return ship.MissileDefenceActivated; }},
    {BUTTON_ACTION_FIGHTERS, "icon_fighter",
     [](const ShipInfo& info) { return info.fightersCountT; },
     [](const Ship& ship) { return !ship.SlaveShips.empty(); }},
    {BUTTON_ACTION_SHIELD_CELL, "icon_shieldcellbank",
     [](const ShipInfo& info) { return info.cellsCount + info.cellsCountT; },
     [](const Ship& ship) { return ship.ShieldCellRunning(); }},
    {BUTTON_ACTION_HEATSINK, "icon_heatSink",
     [](const ShipInfo& info) { return info.heatCount + info.heatCountT; },
     [](const Ship& ship) { return ship.HeatsinkActivated; }},
};
// clang-format on

}  // namespace

QuickPanel::QuickPanel() {
    constexpr double kButtonsAboveBottom = 28, kCountersAboveBottom = 12;
    setPosition((Main::SHIFT_LEFT + screen::width - Main::SHIFT_RIGHT) / 2, screen::height - Main::SHIFT_BOTTOM);
    // Taken from the first icon and used for all of them, so the others come out 16 wide only if
    // their pictures are as wide as that one.
    const double iconScale = kIconWidth / kit::SpritePicture(kMeasures[0].icon)->width();
    // Five entries give the places -2, -1, 0, 1 and 2, centred on the panel's origin. The 1.0
    // turns the unsigned size into a double before it is negated.
    double place = -(std::size(kMeasures) - 1.0) / 2;
    for (const Measure& measure : kMeasures) {
        const auto button =
            add<CanvasButton>(measure.action, kQuickButtonSize, measure.icon, iconScale, "", CanvasButton::smallBTN);
        const double pitch = 0.8 * button->width();
        button->setAlpha(1);
        button->setPosition(place++ * pitch, -kButtonsAboveBottom);

        const auto counter = hud::TextLine(pitch, hud::ConsoleFormat(7, kWhite, HAlign::Center));
        counter->setText("00");
        counter->setAlpha(0.8);
        // The line is one pitch wide with centred text, so starting half a pitch to the left
        // centres the number on the button's x.
        counter->setPosition(button->x - pitch / 2, -kCountersAboveBottom);
        addChild(counter);
        cells_.push_back({button, counter});
    }
}

// Reads ship.info without a test, so the ship must have one.
void QuickPanel::Show(const Ship& ship) {
    for (size_t i = 0; i < cells_.size(); ++i) {
        cells_[i].counter->setText(std::to_string(kMeasures[i].charges(*ship.info)));
        cells_[i].button->_img->setColor(kMeasures[i].running(ship) ? iconActiveColor : iconNonActiveColor);
    }
}
