// The last screen of the title menu. It says that the game is loading and, once it has faded in, starts the load.
#pragma once

#include <functional>

#include "ui/kit/MenuScreen.h"

class LoadingScreen : public MenuScreen {
public:
    /// Set by the application: disposes the title menu and builds the world from `SaveSlotsScreen::selectedSave`.
    inline static std::function<void()> LoadUniverse;
    /// Set by the application: readies what the world shows first, while the screen fades in.
    inline static std::function<void()> Opening;

protected:
    void initialize() override;

private:
    void onSwipeEnd();

    bool started_ = false;
};
