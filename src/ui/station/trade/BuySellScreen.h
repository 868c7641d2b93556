// Trades the goods chosen on the market list. The buy tab and the sell tab share one amount and one button.
#pragma once

#include "rules/goods/MarketSource.h"
#include "ui/kit/AmountStepper.h"
#include "ui/kit/MenuScreen.h"

class BuySellScreen : public MenuScreen {
protected:
    void initialize() override;

private:
    /// In the order of the tabs.
    enum class Side { Buy, Sell };

    void AddTables();
    void AddControls();
    void UpdateView();
    void UpdateTotal();
    void Apply();

    MarketSource offer;
    Side Mode = Side::Buy;
    Ref<kit::CellRow> goodsValues;
    Ref<kit::CellRow> accountCaptions;
    Ref<kit::CellRow> accountValues;
    Ref<kit::AmountStepper> stepper;
    Ref<engine::PushButton> applyButton;
};
