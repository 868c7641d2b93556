// One ship model of the shop, with its figures and its default fit, and its purchase.
#pragma once

#include "ui/kit/MenuScreen.h"

class ShipShopDetailsScreen : public MenuScreen {
public:
    /// Set by the shop's list.
    inline static const ShipType* model = nullptr;

protected:
    void initialize() override;

private:
    kit::Nodes Offer();
    void CheckPurchase();
    void AskAboutOldShip(int tradeInValue);
};
