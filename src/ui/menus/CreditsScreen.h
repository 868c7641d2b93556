// The title menu's credits.
#pragma once

#include "ui/kit/MenuScreen.h"

class CreditsScreen : public MenuScreen {
protected:
    void initialize() override;
};
