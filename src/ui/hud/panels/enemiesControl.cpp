/*
 * Fills the sliding list with the ships that matter to the player and marks the one targeted.
 * UpdateInfo chooses between the ships in MASS_LOCK and, when there are none, the nearest
 * strangers, then hands each to FillRow. Rows are created on demand, reused and never removed;
 * surplus ones are hidden. Tick, driven by SideList::Update, moves the selection mark to match the
 * rows as they stand.
 */
#include "ui/hud/panels/enemiesControl.h"

#include <algorithm>

#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"
#include "ui/hud/HudParts.h"
#include "world/Universe.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

constexpr size_t kMaxRows = 4;
constexpr double kFadePerRow = 0.15;
constexpr engine::Color kHostile = 0xFFD62020, kPolice = 0xFF20A0D6, kNeutral = 0xFF92B221;

engine::Color ColorOf(const NPCType* role) {
    if (role == NPCType::LawForces) return kPolice;
    const bool hostile =
        role == NPCType::Enemy || role == NPCType::Pirate || role == NPCType::Angler || role == NPCType::Automaton;
    return hostile ? kHostile : kNeutral;
}

/// The ships within sensor range that are not on the player's side, nearest first.
std::vector<Ref<Ship>> NearStrangers(const Ship& player) {
    if (!Game::save_settings->_settings2.showNearShips) return {};
    const double range = player.info->SensorsDistance * screen::systemScale;
    // A copy, so erasing and sorting leave the manager's own list alone.
    std::vector<Ref<Ship>> ships = Universe::getInstance()->shipsManager->shipsNPC;
    std::erase_if(ships, [&](const Ship* ship) {
        // distanceFromCamRAW is compared with a squared range, so a range of 50 admits values up
        // to 2500.
        return !ship->info || ship->distanceFromCamRAW > range * range || ship->behaivor == NPCType::Mercenary ||
               ship->behaivor == NPCType::Ally || ship->MasterShip == &player;
    });
    // Stable, so ships at equal distances keep their order and their rows do not swap.
    std::ranges::stable_sort(ships, {}, [](const Ship* ship) { return ship->distanceFromCamRAW; });
    return ships;
}

}  // namespace

enemiesControl::enemiesControl(int listWidth)
    : SideList(listWidth, Main::SHIFT_LEFT, -listWidth - 2), selection(hud::Bar("barBGSelection", {0, 0, 30, 28})) {
    selection->visible = false;
    // Added before any row, so the mark lies behind them.
    addChild(selection);
}

void enemiesControl::UpdateInfo(Ship* player) {
    // Hide leaves the rows filled, so they stay readable while the list slides out.
    if (ShipsManager::warpIn || ShipsManager::warpOut || !player || !player->info) return Hide();
    const bool engaged = !player->info->MASS_LOCK.empty();
    const std::vector<Ref<Ship>> ships = engaged ? player->info->MASS_LOCK : NearStrangers(*player);
    if (ships.empty()) return Hide();
    SlideIn();

    const size_t count = std::min(ships.size(), kMaxRows);
    while (bars.size() < count) AddRow(2, false);
    // Hiding all rows first clears those left from a longer list; a ship skipped below leaves its
    // row empty.
    for (const auto& row : bars) row->visible = false;
    for (size_t i = 0; i < count; ++i) {
        Ship* ship = ships[i];
        if (!ship || !ship->info) continue;
        if (engaged) {
            FillRow(i, *player, *ship, kHostile, 1);
        } else {
            // Strangers fade with their rank: 0.8, 0.65, 0.5, 0.35.
            FillRow(i, *player, *ship, ColorOf(ship->behaivor), 0.8 - kFadePerRow * static_cast<double>(i));
        }
    }
}

// Needs an existing row with two lines, since img2 is used without a test, and a ship with info.
// UpdateInfo sees to both.
void enemiesControl::FillRow(size_t index, Ship& player, Ship& shown, engine::Color color, double opacity) {
    const ShipInfo& info = *shown.info;
    const bool masked = shown.ChaffActivatedTime > 0 || shown.silentMode;
    ProgrssBarWithText& row = *bars.at(index);
    row.parentShip = &player;
    row.targetShip = &shown;
    // A masked ship loses only its name; its bars still show the real hull and shields.
    row.SetValue(masked ? text("AimError") : shown.type->Name(), hud::Share(info.Hull(), info.HullMax),
                 hud::Share(info.Shield(), info.ShieldMax), color);
    row.img2->setAlpha(info.ShieldIsBroken() ? 0.4 : 1);
    row.setAlpha(opacity);
    row.visible = true;
}

void enemiesControl::Tick() {
    const Ship* player = ShipsManager::player_ship;
    const Ship* target = player && player->rendered ? player->TargetShip() : nullptr;
    const auto row = std::ranges::find_if(
        bars, [target](const auto& each) { return target && each->visible && each->targetShip == target; });
    selection->visible = row != bars.end();
    if (!selection->visible) return;
    selection->y = (*row)->y;
    // The distance from the first row is the row's index, so the mark fades in step: 1, 0.85, 0.7,
    // 0.55.
    selection->setAlpha(1 - kFadePerRow * static_cast<double>(row - bars.begin()));
}
