// Where the player manages the own station: repair, warp, upgrades, look, guards, storage and trade.
// A screen of the station window, opened only in the station's system.
#pragma once

#include "ui/kit/MenuScreen.h"

class ShipData;
struct GoodsType;

class OwnStationScreen : public MenuScreen {
protected:
    void initialize() override;
    void disposing() override;

private:
    // OwnStationScreen.cpp
    kit::Nodes RepairBlock();
    kit::Nodes WarpBlock();
    kit::Nodes GuardsBlock();
    kit::Nodes StorageBlock();
    kit::Nodes TradeBlock();
    void ShowRepairState();
    void ShowGuards();
    void ShowStorage();
    void ShowRoutes();
    void ShowAccounts();

    // OwnStationScreenOrders.cpp
    void onWarpBTN();
    void Warp();
    void onCargoSelect(int entry);
    void TakeCargo(const GoodsType& goods);
    void onGuardSelect(int guard);
    void ReturnGuard(int guard);
    void RepairGuard(int guard);

    Ref<engine::LayoutGroup> repairRows;
    Ref<engine::LayoutGroup> guardRows;
    Ref<engine::LayoutGroup> storageRows;
    Ref<engine::LayoutGroup> routeRows;
    Ref<kit::CellRow> tradeFigures;
    double updateTimer = 0;
};
