#include "app/Wiring.h"

#include "rules/input/StickControl.h"
#include "rules/save/Save.h"
#include "world/ships/ShipsManager.h"

void WireLayers() {
    Save::liveShipRecord = ShipsManager::LiveShipRecord;
    StickControl::onDeflected = [] {
        if (ShipsManager::warpOut) ShipsManager::StopWarp();
    };
}
