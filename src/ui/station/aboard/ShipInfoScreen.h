// In flight: the ship's specifications beside the pilot's statistics, both as of the opening, and self-destruction.
#pragma once

#include "ui/kit/MenuScreen.h"

class ShipInfoScreen : public MenuScreen {
protected:
    void initialize() override;

private:
    Ref<engine::PushButton> LinkButton(std::string_view key, std::string_view screenId);
    void OfferSelfDestruction();
};
