/*
 * Lays out the rover's HUD once, in the constructor, and afterwards only rewrites what the pieces
 * show. Update refreshes the two bars and passes the time step to the messages, while ShowScan and
 * ShowSpeed write straight into the scanner's cells and text fields. Positions come from the
 * screen size and the Main::SHIFT margins at construction, so a later change of either moves
 * nothing. Fuel and hull arrive as fractions, where 1 reads as 100%.
 */
#include "ui/surface/PlanetUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "ui/hud/CanvasButton.h"
#include "ui/hud/MessagePanel.h"
#include "ui/hud/ProgressBarColored.h"
#include "ui/surface/PlanetSurfaceScanner.h"
#include "world/surface/PlanetSurfaceManager.h"

namespace {

constexpr int buttonSize = 25;
constexpr double kButtonWidth = 58;
constexpr double btnScale = 0.5;
constexpr double btn_margin = 15;
constexpr engine::Color kScannerAmber = 0xFFFFBA00;
constexpr double kButtonInset = kButtonWidth / 2 + btn_margin;

/// Centred on the screen where it fits between the engines button and the left button; on a narrower screen it moves
/// left into that gap rather than run under the pair of buttons on the right.
double ScannerX(double width) {
    const double gapStart = Main::SHIFT_LEFT + kButtonInset + kButtonWidth / 2 + btn_margin;
    // Works back from the right edge: 44 to the centre of the outer button, 87 for half of it and
    // the whole of its neighbour, and 30 for two margins, 161 in all besides SHIFT_RIGHT.
    const double gapEnd = screen::width - Main::SHIFT_RIGHT - kButtonInset - kButtonWidth * 1.5 - btn_margin * 2;
    // With no shifts and a strip 400 wide, a screen of 800 centres it at 200, one of 700 pulls it
    // left to 139, and one of 600 stops at gapStart, 88. The outer max comes last so that the
    // engines button stays uncovered even when the gap is too small.
    return std::max(std::min((screen::width - width) / 2, gapEnd - width), gapStart);
}

/// Rounded down, but not for a mere rounding error: 0.58 is 58.
int WholeHundredths(double value) {
    // In doubles 0.58 * 100 comes to 57.99999999999999, which the nudge lifts past 58; 0.5799
    // still gives 57.
    return toInt(value * 100 + 1e-9);
}

void ShowShare(ProgressBarColored& bar, const char* labelKey, double share) {
    bar.SetValue(fmt::format("{} {}%", text(labelKey), WholeHundredths(share)), share);
}

}  // namespace

PlanetUI::PlanetUI() {
    AddButtons();
    messages = add<MessagePanel>();
    messages->y = btn_margin + Main::SHIFT_TOP;
    AddBars();
    Scanner = add<PlanetSurfaceScanner>(PlanetSurfaceManager::kSegmentsHeld, kScannerAmber);
    Scanner->setPosition(ScannerX(Scanner->width()), screen::height - Scanner->height() - Main::SHIFT_BOTTOM);
}

void PlanetUI::AddButtons() {
    using namespace ButtonNames;
    const double left = kButtonInset + Main::SHIFT_LEFT;
    const double right = screen::width - kButtonInset - Main::SHIFT_RIGHT;
    const double besideRight = right - kButtonWidth - btn_margin;
    const double top = kButtonInset + Main::SHIFT_TOP;
    const double middle = (screen::height - kButtonWidth) / 2;
    const double bottom = screen::height - kButtonInset - Main::SHIFT_BOTTOM;

    const struct {
        ActionName action;
        const char* icon;
        engine::Point center;
        bool clicks;
    } buttons[] = {
        // clang-format off
        {BUTTON_PLANET_TAKEOFF,    "icon_takeoff",       {right,       top},    true},
        {BUTTON_PLANET_RIGHT,      "icon_right",         {right,       bottom}, false},
        {BUTTON_PLANET_LEFT,       "icon_left",          {besideRight, bottom}, false},
        {BUTTON_PLANET_ENGINES,    "icon_power_engines", {left,        bottom}, false},
        {BUTTON_PLANET_MINING,     "icon_mining",        {left,        middle}, true},
        {BUTTON_PLANET_MOTOR_MODE, "icon_limit",         {right,       middle}, false},
        // clang-format on
    };
    for (const auto& [action, icon, center, clicks] : buttons) {
        add<CanvasButton>(action, buttonSize, icon, btnScale, "", CanvasButton::RoundBTN, clicks)
            ->setPosition(center.x, center.y);
    }
}

void PlanetUI::AddBars() {
    constexpr double kInset = 5, kGap = 2;
    // A third of the width in portrait, else a fifth: 600 by 1000 and 1000 by 600 both give 200.
    const int barWidth = screen::width / (screen::width < screen::height ? 3 : 5);
    progressFuel = add<ProgressBarColored>(ProgressBarColored::barOrangeName, barWidth, false);
    progressFuel->setPosition(kInset + Main::SHIFT_LEFT, kInset + Main::SHIFT_TOP);
    progressHull = add<ProgressBarColored>(ProgressBarColored::barBlueName, barWidth, false);
    // Stacked from the fuel bar's own position and height, so that bar must be placed first.
    progressHull->setPosition(progressFuel->x, progressFuel->y + progressFuel->height() + kGap);
}

void PlanetUI::AddMessage(const std::string& text, double seconds, const TextColor* color, const std::string& kind) {
    messages->AddMessage(text, seconds, color, kind);
}

void PlanetUI::ShowScan(std::span<const int> cells, double altitude, double gravity) {
    Scanner->SetData(cells);
    Scanner->text2->setText(numberText(altitude) + "m ALT");
    // Cuts gravity to two decimals, 1.239 to 1.23. The divisor must stay 100.0, as an integer one
    // would drop the fraction.
    Scanner->textUpRight->setText(numberText(WholeHundredths(gravity) / 100.0) + "G");
}

void PlanetUI::ShowSpeed(int speed) {
    Scanner->text->setText(fmt::format("{} kM/h", speed));
}

void PlanetUI::Update(double dt, double fuel, double hull) {
    ShowShare(*progressFuel, "HUD_Fuel", fuel);
    ShowShare(*progressHull, "HUD_Hull", hull);
    messages->Update(dt);
}
