// The base of the screens behind one slot of the fitting overview: catalogue, purchase, module sheet and storage.
#pragma once

#include <string_view>

#include "rules/outfitting/SlotFitting.h"
#include "ui/outfitting/ShipScreen.h"

class SlotScreen : public ShipScreen {
protected:
    /// The back button leads to the screen `backId`.
    SlotScreen(std::string_view titleKey, std::string_view backId);

    SlotFitting fitting() const;

    /// Tells the player the reason, if there is one, and returns whether there is.
    bool Refuse(FitRefusal refusal);
    /// Names the module and its price, and on Yes calls `sell`.
    void AskToSell(const Module& module, kit::Action sell);
    void ReturnToOverview();
};
