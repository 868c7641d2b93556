// The two screens that come before the title. The game's root owns them.
#pragma once

#include "engine/display/Container.h"
#include "engine/text/TextField.h"

/// The step between the preload pack and the main queue. It draws nothing and ends while it is being made.
class logoScreen : public engine::Container {
public:
    logoScreen();
};

/// The studio's logo, and a line that counts up while the main queue loads.
class loadScreen : public engine::Container {
public:
    loadScreen();

    void SetPercent(int percent);
    void Destroy();

private:
    Ref<engine::TextField> loadText;
};
