// The modules that the pilot triggers by hand. These only start an effect; the ship times it.
#include <algorithm>

#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/flight/Refusals.h"
#include "rules/modules/ModuleRows.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/SilentRunning.h"
#include "ui/hud/SlidingMenus.h"
#include "ui/hud/inGameUI.h"
#include "ui/hud/panels/CargoBoxPanel.h"
#include "ui/hud/panels/Spectrum.h"
#include "ui/menus/GameMenu.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"

using namespace ButtonNames;

namespace {

/// Whether a launcher is ready, loaded and idle. If it is not, the pilot is told why.
bool CanLaunch(const Ship& ship, const ModuleNeed& need, int charges, bool running) {
    // The module is checked before its charges, so the pilot gets one reason at a time and hears
    // nothing about charges for a module that cannot be used.
    if (!need.Require(*ship.modules)) return false;
    const auto refusal = LaunchRefusal(charges, running);
    if (refusal) need.Refuse(*refusal);
    return !refusal;
}

// HeatsinkActivated is passed as the running state, so a second press is refused until the flag is
// cleared. Nothing in this function clears it.
void EjectHeatsink(Ship& ship) {
    const ModuleNeed need = TriggerNeed(ModuleSubType::Heatsink);
    if (!CanLaunch(ship, need, ship.info->heatCount, ship.HeatsinkActivated)) return;
    ship.info->ActivateExternal(need.category);
    ship.HeatsinkActivated = true;
}

// Passes false for running because this is a toggle: a second press has to switch the defence off,
// not be refused as already active.
void ToggleMissileDefence(Ship& ship) {
    const ModuleNeed need = TriggerNeed(ModuleSubType::DefenceTurret);
    if (CanLaunch(ship, need, ship.info->turretCount, false)) {
        ship.MissileDefenceActivated = !ship.MissileDefenceActivated;
    }
}

// The start time doubles as the running flag: any value above 0 means that chaff is active, so it
// has to return to 0 before the next launch.
void FireChaff(Ship& ship) {
    const ModuleNeed need = TriggerNeed(ModuleSubType::ChaffLauncher);
    if (!CanLaunch(ship, need, ship.info->chaffCount, ship.ChaffActivatedTime > 0)) return;
    ship.ChaffActivatedTime = ShipsManager::currentTime;
    ship.info->ActivateExternal(need.category);
}

// The shield's own condition is asked only after the launcher has passed, and its refusal uses the
// same message kind as the launcher's.
void UseShieldCell(Ship& ship) {
    const ModuleNeed need = TriggerNeed(ModuleSubType::ShieldCellBank);
    if (!CanLaunch(ship, need, ship.info->cellsCount, ship.ShieldCellRunning())) return;
    if (const auto refusal = ShieldCellRefusal(*ship.info)) return Refuse(text(*refusal), need.messageKind);
    ship.StartShieldCell();
}

// One button for both directions. The reserve is put in order before the module is checked, so
// this happens even when the check then refuses.
void LaunchOrRecallFighters(Ship& ship) {
    const ModuleNeed need = TriggerNeed(ModuleSubType::FighterHangar);
    Module* hangar = ship.modules->First(need.category);
    if (hangar) {
        // Fighters launch from the reserve, so any that a reload has moved forward go back there.
        if (hangar->ammo > 0) hangar->totalAmmo += std::exchange(hangar->ammo, 0);
        // Caps the reserve at a full load: with a fullAmmo of 4, a reserve of 3 and 2 moved back,
        // the sum of 5 becomes 4.
        hangar->totalAmmo = std::min(hangar->totalAmmo, hangar->Type()->fullAmmo);
    }
    if (!need.Require(*ship.modules) || !hangar) return;
    // Recall comes before the check of the reserve, so fighters that are out can be called back
    // even when none are left to launch.
    if (!ship.SlaveShips.empty()) {
        ShowMessage(text("fHangarReturn"), 2, TextColor::Blue, "fHangar");
        ship.ReturnFightersToMasterShip();
    } else if (const auto refusal = HangarRefusal(hangar->totalAmmo)) {
        Refuse(text(*refusal), "fHangar");
    } else {
        ShowMessage(text("fHangarDeploy"), 2, TextColor::Blue, "fHangar");
        ship.SendFighters();
    }
}

// The mode is a static of CargoBoxPanel and not part of the ship, so it carries over when the
// player's ship changes. The chained assignment flips it and keeps the new value for the message.
void ToggleAutoDrones(Ship& ship) {
    if (!TriggerNeed(ModuleSubType::CargoDroneController).Require(*ship.modules)) return;
    const bool on = CargoBoxPanel::AutoDronesMode = !CargoBoxPanel::AutoDronesMode;
    ShowMessage(text(on ? "DronesAutoOn" : "DronesAutoOff"), 2, on ? TextColor::Blue : TextColor::Red, "dronesAuto");
    Game::SoundManager->play_effect(on ? EffectsSound::moduleOn : EffectsSound::PowerOff);
}

// The mode is flipped first, and everything after it works from the new value. Nothing here raises
// a dropped shield again.
void ToggleSilentMode(Ship& ship) {
    const bool silent = ship.silentMode = !ship.silentMode;
    const int shieldSlot = ship.info->ShieldsId();
    // A slot of 0 or less counts as having no generator. The cast in the next step then makes sure
    // that the slot really holds shields.
    const Module* generator = shieldSlot > 0 ? ship.modules->At(shieldSlot) : nullptr;
    if (SilentRunning::DropsShield(silent, generator && generator->as<Shields>())) {
        // The shield is emptied and also marked as broken, so both parts of its state agree.
        ship.info->SetShield(0);
        ship.info->SetShieldIsBroken(true);
    }
    ShowMessage(text(silent ? "SilentModeActive" : "SilentModeDeactive"), 2, silent ? TextColor::Red : TextColor::Green,
                "silent");
    Game::SoundManager->play_effect(silent ? EffectsSound::PowerOff : EffectsSound::moduleOn);
}

}  // namespace

void inGameUI::BindModuleActions() {
    // Wraps a plain function so that it receives a live ship by reference and needs no null check
    // of its own. The menu closes whether the module starts, is refused or there is no ship.
    const auto trigger = [this](ActionName action, void (*use)(Ship&)) {
        On(action, [this, use] {
            if (Ship* ship = ShipsManager::LivePlayer()) use(*ship);
            externalMenu->Hide();
        });
    };
    trigger(BUTTON_ACTION_HEATSINK, EjectHeatsink);
    trigger(BUTTON_ACTION_MISSILE_DEF, ToggleMissileDefence);
    trigger(BUTTON_ACTION_CHAFF_LAUNCHER, FireChaff);
    trigger(BUTTON_ACTION_SHIELD_CELL, UseShieldCell);
    trigger(BUTTON_ACTION_FIGHTERS, LaunchOrRecallFighters);
    trigger(BUTTON_DRONE_COLLECTORS, ToggleAutoDrones);
    trigger(BUTTON_ACTION_SILENT_MODE, ToggleSilentMode);
    On(BUTTON_ACTION_SPECTRUM, [this] { ToggleSpectrum(); });
    On(BUTTON_SCREEN_REPAIR_SHIP, [this] { OpenRepairScreen(); });
}

// Lowering asks for nothing, so a raised spectrum can be put away even after the analyzer is lost.
// Raising needs the analyzer only if there is a live ship; without one the module check is
// skipped, as there are no modules to ask.
void inGameUI::ToggleSpectrum() {
    const Ship* ship = ShipsManager::LivePlayer();
    if (spectrum->IsRaised()) {
        spectrum->Lower();
    } else if (!ship || TriggerNeed(ModuleSubType::SpectrumAnalyzer).Require(*ship->modules)) {
        spectrum->Raise();
    }
    externalMenu->Hide();
}

// Without a live ship nothing happens. With one, Require decides whether the screen opens.
void inGameUI::OpenRepairScreen() {
    const Ship* ship = ShipsManager::LivePlayer();
    if (!ship) return;
    if (TriggerNeed(ModuleSubType::RepairModule).Require(*ship->modules)) {
        GameMenu::_instance->Open(GameMenu::SCREEN_REPAIR_MODULE_ID);
        shipMenu->Hide();
    }
    planetMenu->Hide();
}
