// Lists the escape pods in the hold and turns them all into credits, as the rescue service or as the black market.
#pragma once

#include "ui/kit/MenuScreen.h"

class RescueAndBlackMarketScreen : public MenuScreen {
public:
    /// Set by the dock hub.
    inline static bool isBlackMarket = false;

protected:
    void initialize() override;

private:
    void DrawInfo();
    void Sell();
};
