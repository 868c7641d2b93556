#include "app/Wiring.h"

#include "rules/input/StickControl.h"
#include "world/ships/ShipsManager.h"

void WireLayers() {
    StickControl::onDeflected = [] {
        if (ShipsManager::warpOut) ShipsManager::StopWarp();
    };
}
