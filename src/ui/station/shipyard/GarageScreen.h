// The player's parked ships, here and elsewhere. One can be taken into use, sold, or brought to this station.
#pragma once

#include "ui/kit/MenuScreen.h"

class ShipData;

class GarageScreen : public MenuScreen {
protected:
    void initialize() override;

private:
    void Draw();
    void OfferActions(const Ref<ShipData>& ship);
    void Use(const Ref<ShipData>& ship);
    void OfferSale(const Ref<ShipData>& ship);
    void OfferTransfer(const Ref<ShipData>& ship);
    void Transfer(ShipData& ship, int shipTransferCost);
};
