// The modules that the pilot triggers by hand. These only start an effect; the ship times it.
#include <algorithm>

#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/flight/Refusals.h"
#include "rules/modules/ModuleRows.h"
#include "rules/ships/ShipInfo.h"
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

/// The integrity that most triggered modules need.
constexpr double kSound = 0.7;

/// Whether a launcher is ready, loaded and idle. If it is not, the pilot is told why.
bool CanLaunch(const Ship& ship, const ModuleNeed& need, int charges, bool running) {
    if (!need.Require(*ship.modules)) return false;
    if (charges >= 1 && !running) return true;
    need.Refuse(charges < 1 ? "NoAmmo" : "AlreadyActivated");
    return false;
}

void EjectHeatsink(Ship& ship) {
    const ModuleNeed need{ModuleSubType::Heatsink, kSound, "noHeatsink"};
    if (!CanLaunch(ship, need, ship.info->heatCount, ship.HeatsinkActivated)) return;
    ship.info->ActivateExternal(need.category);
    ship.HeatsinkActivated = true;
}

void ToggleMissileDefence(Ship& ship) {
    const ModuleNeed need{ModuleSubType::DefenceTurret, kSound, "noMissDef"};
    if (CanLaunch(ship, need, ship.info->turretCount, false)) {
        ship.MissileDefenceActivated = !ship.MissileDefenceActivated;
    }
}

void FireChaff(Ship& ship) {
    const ModuleNeed need{ModuleSubType::ChaffLauncher, kSound, "noChaff"};
    if (!CanLaunch(ship, need, ship.info->chaffCount, ship.ChaffActivatedTime > 0)) return;
    ship.ChaffActivatedTime = ShipsManager::currentTime;
    ship.info->ActivateExternal(need.category);
}

void UseShieldCell(Ship& ship) {
    const ModuleNeed need{ModuleSubType::ShieldCellBank, kSound, "noShieldCell"};
    if (!CanLaunch(ship, need, ship.info->cellsCount, ship.ShieldCellActivatedTime > 0)) return;
    if (ship.info->ShieldIsBroken() || ship.info->ShieldMax < 1) {
        return Refuse(text("NoActiveShields"), need.messageKind);
    }
    const auto& bank = ship.modules->First(need.category)->row<ShieldCellBank>();
    ship.ShieldCellDurationTime = bank.duration;
    ship.ShieldRegPerSec = bank.shieldPerSec;
    ship.ShieldCellActivatedTime = ShipsManager::currentTime;
    ship.info->ActivateExternal(need.category);
}

void LaunchOrRecallFighters(Ship& ship) {
    const ModuleNeed need{ModuleSubType::FighterHangar, kSound, "noHeatsink"};
    Module* hangar = ship.modules->First(need.category);
    if (hangar) {
        // Fighters launch from the reserve, so any that a reload has moved forward go back there.
        if (hangar->ammo > 0) hangar->totalAmmo += std::exchange(hangar->ammo, 0);
        hangar->totalAmmo = std::min(hangar->totalAmmo, hangar->Type()->fullAmmo);
    }
    if (!need.Require(*ship.modules) || !hangar) return;
    if (!ship.SlaveShips.empty()) {
        ShowMessage(text("fHangarReturn"), 2, TextColor::Blue, "fHangar");
        ship.ReturnFightersToMasterShip();
    } else if (hangar->totalAmmo < 1) {
        Refuse(text("fHangarNoAvailable"), "fHangar");
    } else {
        ShowMessage(text("fHangarDeploy"), 2, TextColor::Blue, "fHangar");
        ship.SendFighters();
    }
}

void ToggleAutoDrones(Ship& ship) {
    if (!ModuleNeed{ModuleSubType::CargoDroneController, 0.1, "scanErr"}.Require(*ship.modules)) return;
    const bool on = CargoBoxPanel::AutoDronesMode = !CargoBoxPanel::AutoDronesMode;
    ShowMessage(text(on ? "DronesAutoOn" : "DronesAutoOff"), 2, on ? TextColor::Blue : TextColor::Red, "dronesAuto");
    Game::SoundManager->play_effect(on ? EffectsSound::moduleOn : EffectsSound::PowerOff);
}

void ToggleSilentMode(Ship& ship) {
    const bool silent = ship.silentMode = !ship.silentMode;
    // Only a shield generator is switched off; a ship without one has no shields to break.
    const int shieldSlot = ship.info->ShieldsId();
    const Module* generator = shieldSlot > 0 ? ship.modules->At(shieldSlot) : nullptr;
    if (silent && generator && generator->as<Shields>()) {
        ship.info->SetShield(0);
        ship.info->SetShieldIsBroken(true);
    }
    ShowMessage(text(silent ? "SilentModeActive" : "SilentModeDeactive"), 2, silent ? TextColor::Red : TextColor::Green,
                "silent");
    Game::SoundManager->play_effect(silent ? EffectsSound::PowerOff : EffectsSound::moduleOn);
}

}  // namespace

void inGameUI::BindModuleActions() {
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

void inGameUI::ToggleSpectrum() {
    const Ship* ship = ShipsManager::LivePlayer();
    if (spectrum->IsRaised()) {
        spectrum->Lower();
    } else if (!ship || ModuleNeed{ModuleSubType::SpectrumAnalyzer, kSound, "noSpectrum"}.Require(*ship->modules)) {
        spectrum->Raise();
    }
    externalMenu->Hide();
}

void inGameUI::OpenRepairScreen() {
    const Ship* ship = ShipsManager::LivePlayer();
    if (!ship) return;
    if (ModuleNeed{ModuleSubType::RepairModule, 0.3, "noRepair"}.Require(*ship->modules)) {
        GameMenu::_instance->Open(GameMenu::SCREEN_REPAIR_MODULE_ID);
        shipMenu->Hide();
    }
    planetMenu->Hide();
}
