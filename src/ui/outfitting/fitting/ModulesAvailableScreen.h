// The catalogue of one slot: what can be done with the installed module, and what the station sells for the slot.
#pragma once

#include <vector>

#include "ui/outfitting/fitting/SlotScreen.h"

class ModulesAvailableScreen : public SlotScreen {
public:
    ModulesAvailableScreen();

private:
    void Build() override;
    std::vector<const BaseModule*> Offers() const;
    void AddActions();
    void AddOffers(const std::vector<const BaseModule*>& offers);

    void onModuleSelect(const BaseModule& row);
    void OfferSale();
    void Store();
};
