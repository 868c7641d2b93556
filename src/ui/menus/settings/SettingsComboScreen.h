// The editor of the player's settings, on the title menu and in flight. A change holds at once. Those that need a
// restart or alter the picture quality are also stored at once, the rest when the screen is closed.
#pragma once

#include "ui/kit/MenuScreen.h"

class SettingsComboScreen : public MenuScreen {
public:
    /// True until there is a world, and so a story to skip or to reset.
    inline static bool noSkipTutorial = true;

protected:
    void initialize() override;

private:
    kit::Nodes ControlRows();
    void Close();
};
