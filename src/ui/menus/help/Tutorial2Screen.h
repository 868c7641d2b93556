// The help: one scrolling page of illustrated topics.
#pragma once

#include "ui/kit/MenuScreen.h"

class Tutorial2Screen : public MenuScreen {
protected:
    void initialize() override;
};
