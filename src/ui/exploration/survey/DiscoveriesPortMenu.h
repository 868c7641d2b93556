// The station's counter for exploration data: the systems that one sale takes, and what it pays.
#pragma once

#include "rules/exploration/DataSale.h"
#include "ui/kit/MenuScreen.h"

class DiscoveriesPortMenu : public MenuScreen {
protected:
    void initialize() override;

private:
    void SetData();
    void Sell();

    DataSale sale;
};
