// Stands before every station of a system in which the player owes a fine or holds bounty vouchers.
#pragma once

#include "ui/kit/MenuScreen.h"

class FinesBountiesPort : public MenuScreen {
protected:
    void initialize() override;

private:
    /// Returns the fine.
    int UpdateValues();
    void PayFine();
    void ClaimBounties();

    Ref<kit::CellRow> values;
};
