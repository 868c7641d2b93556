// The ratings: four tiles that ask the game services for their three boards and their list of achievements.
#pragma once

#include "ui/kit/MenuScreen.h"

class LeadersAndAchivsScreen : public MenuScreen {
protected:
    void initialize() override;
};
