// The rows of the own station's screen. Each shows the live game's station as it is when the row is made; a storage
// or guard row reports a tap on the bus with its index.
#pragma once

#include "ui/kit/Dialogs.h"
#include "ui/kit/TapRow.h"

struct StationSubsystem;
struct TradeRouteInfo;
enum class SubsystemRefusal;

/// The assistant's reminder that nothing works until the station is repaired.
void ShowNeedRepair();

/// A subsystem with its level. A tap offers the next one.
class OwnStationSubSystemPanel : public kit::TapRow {
public:
    explicit OwnStationSubSystemPanel(const StationSubsystem& shown);

private:
    void Update();
    void processUpgradePrepare();
    void processUpgrade();
    void Explain(SubsystemRefusal refusal) const;

    const StationSubsystem& subsystem;
};

/// One kind of stored goods, with the check box that offers it for sale.
class OwnStationCargo : public engine::LayoutGroup {
public:
    explicit OwnStationCargo(int entry);
};

class OwnStationGuardsPanel : public kit::TapRow {
public:
    explicit OwnStationGuardsPanel(int guard);
};

class OwnStationTradeRoute : public kit::TapRow {
public:
    explicit OwnStationTradeRoute(const TradeRouteInfo& route);
};
