// In flight: what the hold carries, with the means to jettison it, and on a second tab the stock of craft materials.
#pragma once

#include <vector>

#include "rules/goods/MarketSource.h"
#include "ui/kit/MenuScreen.h"

class Ship;

class CargoScreen : public MenuScreen {
protected:
    void initialize() override;

private:
    void Update();
    void DrawCargo();
    void DrawMaterials();
    void OfferDrop(int index);
    void OfferDropAll();
    /// Asks first, and draws the hold again afterwards.
    void ConfirmDrop(std::string title, std::string question, std::function<void(Ship&)> drop);

    /// The tab that is shown, kept from one opening to the next.
    inline static int View = 0;

    Ref<engine::LayoutGroup> content;
    /// The hold as it was drawn; it can change under the open screen.
    std::vector<MarketSource> rows;
};
