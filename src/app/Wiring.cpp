#include "app/Wiring.h"

#include "rules/galaxy/GalaxyMap.h"
#include "rules/input/StickControl.h"
#include "rules/save/Save.h"
#include "world/ships/ShipsManager.h"

void WireLayers() {
    GalaxyMap::isJumping = [] { return ShipsManager::jumpOut || ShipsManager::warpOut || ShipsManager::warpIn; };
    Save::liveShipRecord = ShipsManager::LiveShipRecord;
    StickControl::onDeflected = [] {
        if (ShipsManager::warpOut) ShipsManager::StopWarp();
    };
}
