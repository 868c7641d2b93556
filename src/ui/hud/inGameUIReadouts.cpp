// The readouts and alerts that follow the ship's statistics, which arrive about three times a second.
#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "ui/hud/SlidingMenus.h"
#include "ui/hud/inGameUI.h"
#include "ui/hud/panels/PowerGauge.h"
#include "ui/hud/panels/QuickPanel.h"
#include "ui/hud/panels/StatusPanel.h"
#include "ui/hud/panels/weaponControl.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"

namespace {

// The three menus that belong to a place close above this speed; a slow drift below it leaves them
// open.
constexpr double kMenuClosingSpeed = 0.08;
constexpr double kOverheating = 96;
// Used with a pre-increment and a greater-than test, 3 lets the icon refresh on every fourth
// report, or about every 1.3 seconds.
constexpr int skipShipExternalIconUpdate = 3;

/// Outlasts the next report, so the line stays for as long as it is repeated.
void ShowStatus(std::string line, const TextColor* color, const char* kind) {
    ShowMessage(std::move(line), 0.5, color, kind);
}

void ShowFlightStatus(const ShipInfo& info) {
    if (info.FuelScoping > 0) {
        ShowStatus(fmt::format("{}{} /s", asLabel(text("HUD_FuelScoop")), toInt(roundHalfUp(info.FuelScoping * 1000))),
                   TextColor::Green, "fuel");
    }
    const Ship* ship = ShipsManager::player_ship;
    if (!ship) return;
    // A ship whose SpeedMaxWithPriority is 200 gets the warning from 190 up. Attack mode is enough
    // by itself, and its text wins when the mass lock is on as well.
    if (info.Speed >= 0.95 * info.SpeedMaxWithPriority && (ship->AttackMode || info.MASS_LOCK_enabled)) {
        ShowStatus(text(ship->AttackMode ? "MASS_LOCK_ATTACKMODE" : "MASS_LOCK"), TextColor::Red, "masslock");
    }
    if (ship->behaivor == NPCType::Trader && ship->targetObject) {
        ShowStatus(text("BTN_Autopilot"), TextColor::Blue, "autopilot");
    }
}

}  // namespace

void inGameUI::ShipInfoChanged(const ShipInfo& ship) {
    shipSpeed = ship.Speed;
    if (ship.Speed > kMenuClosingSpeed) {
        // Hide is called on each report above the threshold, so one of these three opened in
        // flight is closed by the next report. The ship, external and bottom menus are left alone.
        for (const auto& menu : {planetMenu, portMenu, ownStationMenu}) menu->Hide();
    }
    DrawInfo(ship);
}

void inGameUI::DrawInfo(const ShipInfo& ship) {
    if (++skippedShipExternalIconUpdate > skipShipExternalIconUpdate) {
        skippedShipExternalIconUpdate = 0;
        if (const Ship* player = ShipsManager::LivePlayer()) quickPanel->Show(*player);
    }
    statusPanel->Show(ship);
    ShowHeatAlert(ship.Temperature > kOverheating);
    ShowFlightStatus(ship);
    weaponsInfo->UpdateInfo(false);
    if (weaponsInfo->WeaponError) ShowStatus(text("HUD_WeaponsError"), TextColor::Red, "wpnerr");
    ShowShieldAlert(ship);
    systemGauge->Show(ship.PowerPrioritySystem(), ship.PowerSystem());
    enginesGauge->Show(ship.PowerPriorityEngines(), ship.PowerEngines());
    weaponsGauge->Show(ship.PowerPriorityWeapons(), ship.PowerWeapons());
}

void inGameUI::ShowHeatAlert(bool overheating) {
    double glow = 0;
    if (overheating) {
        ShowMessage(text("HighTemperatureAlert"), 2, TextColor::Red, "TEMPERATURE");
        Game::SoundManager->playOrContinue_effect(EffectsSound::damagedShip);
        // Twelve steps of 1/6 make 2 and twenty-four make 4, so the edges glow fully for about
        // four seconds, dimly for about four, and start again. The count is not reset when the
        // ship cools.
        redAlertVisibleTime += 1.0 / 6;
        glow = redAlertVisibleTime < 2 ? 1 : 0.4;
        if (redAlertVisibleTime >= 4) redAlertVisibleTime = 0;
    }
    for (const auto& edge : {redAlertLeft, redAlertRight}) {
        edge->setAlpha(glow);
        // prevVis holds whether the map is up, as SetVisibility last stored it, so the edges stay
        // hidden over the map while the message and the sound go on.
        edge->visible = overheating && !prevVis;
    }
}

// Compares the present state with the one that the status panel keeps from the last report, so the
// message of recovery comes once, on the change. The new state must be stored last: written
// earlier, it would hide that change.
void inGameUI::ShowShieldAlert(const ShipInfo& ship) {
    const Ship* player = ShipsManager::LivePlayer();
    const bool offline = ship.ShieldMax > 0 && player && player->rendered && player->info->ShieldIsBroken();
    if (offline) {
        ShowStatus(text("SHIELDSOFFLINE"), TextColor::Red, "shield");
    } else if (statusPanel->ShieldsOffline() && ship.ShieldMax > 0 && player) {
        ShowMessage(text("SHIELDSONLINE"), 2, TextColor::BlueLight, "shieldOnLine");
        Game::SoundManager->play_effect(EffectsSound::infoSound);
    }
    statusPanel->SetShieldsOffline(offline);
}
