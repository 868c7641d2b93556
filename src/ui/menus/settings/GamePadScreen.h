// Where a controller is set up: tap a function's tile, then press the control that is to have it.
#pragma once

#include <map>
#include <string>

#include "ui/kit/ButtonPanleWithIcon.h"
#include "ui/kit/MenuScreen.h"

class ColumnsLayout;
struct GamePadButtons;
struct GamePadButtonState;

class GamePadScreen : public MenuScreen {
protected:
    void initialize() override;
    void disposing() override;

private:
    void AddOptions(ColumnsLayout& columns);
    void AddTiles(ColumnsLayout& columns);
    void OnButtonEndTouch(const std::string& action);
    void onGamePad(const GamePadButtonState& control);
    /// Makes a function wait for its control; null ends the wait.
    void Select(const GamePadButtons* button);
    void Back();

    std::map<const GamePadButtons*, Ref<ButtonPanleWithIcon>> ButtonPanels;
    const GamePadButtons* selectedButton = nullptr;
};
