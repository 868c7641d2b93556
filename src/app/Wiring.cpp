/*
 * Fills the callbacks through which the rules, world and HUD reach code above them. Each handler
 * looks up its target when it is called, not when it is wired, so WireLayers can run before the
 * HUD, map or root exists.
 */
#include "app/Wiring.h"

#include "app/GameRoot.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/input/StickControl.h"
#include "rules/save/Save.h"
#include "ui/hud/inGameUI.h"
#include "ui/maps/system/PlanetSystemMap.h"
#include "ui/menus/settings/SettingsComboScreen.h"
#include "world/Universe.h"
#include "world/ships/ShipsManager.h"

void WireLayers() {
    GalaxyMap::isJumping = [] { return ShipsManager::jumpOut || ShipsManager::warpOut || ShipsManager::warpIn; };
    Save::liveShipRecord = ShipsManager::LiveShipRecord;
    StickControl::onDeflected = [] {
        // Only a warp out is broken off, as with the arrow keys; a jump or a warp in carries on.
        if (ShipsManager::warpOut) ShipsManager::StopWarp();
    };
    Universe::hooks.switchWeaponsOff = [] {
        // Without a HUD there is nothing to switch, so the call does nothing.
        if (inGameUI::_instance) inGameUI::_instance->onSetAttack(false);
    };
    Universe::hooks.resetSystemMap = [] { PlanetSystemMap::_instance->Reset(); };
    Universe::hooks.playerShipReloaded = [] {
        if (inGameUI::_instance) inGameUI::_instance->OnPlayerShipReloaded();
    };
    Universe::hooks.worldCreated = [] { SettingsComboScreen::noSkipTutorial = false; };
    inGameUI::CreatePlanetUniverse = [](int body) { return GameRoot::instance->CreatePlanetUniverse(body); };
    Universe::hooks.destroyPlanetSurface = [] { GameRoot::instance->DestroyPlanetUniverse(); };
}
