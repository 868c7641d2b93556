// The stored modules that suit the selected slot. Each can be fitted, sold, or brought here from another station.
#pragma once

#include "ui/outfitting/fitting/SlotScreen.h"

struct TransferQuote;

class ModulesStorageScreen : public SlotScreen {
public:
    ModulesStorageScreen();

private:
    void Build() override;
    void DrawPanels();

    // Each takes the module's index in the storage.
    void onSlotSelected(int index);
    void UseModule(int index);
    void SellModule(int index);
    void OfferTransfer(int index);
    void Transfer(int index, const TransferQuote& quote);
};
