// The HUD of the planet surface: six buttons, the rover's fuel and hull, the message strip and the scanner.
// It works nothing out: the surface game, which owns it, writes into it.
#pragma once

#include "world/surface/SurfaceHud.h"

class MessagePanel;
class PlanetSurfaceScanner;
class ProgressBarColored;

class PlanetUI : public SurfaceHud {
public:
    PlanetUI();

    void AddMessage(const std::string& text, double seconds, const TextColor* color, const std::string& kind) override;
    void ShowScan(std::span<const int> cells, double altitude, double gravity) override;
    void ShowSpeed(int speed) override;
    void Update(double dt, double fuel, double hull) override;

private:
    void AddButtons();
    void AddBars();

    Ref<MessagePanel> messages;
    Ref<PlanetSurfaceScanner> Scanner;
    Ref<ProgressBarColored> progressFuel;
    Ref<ProgressBarColored> progressHull;
};
