/*
 * Builds two tables of captions and values, one for the live ship and one from the save, and deals
 * them into a column layout. ShipLines and PilotLines only gather text, while InfoTable turns
 * either list into widgets, so a new figure needs just one more line in a list. Nothing here
 * listens for changes, so the figures stay as they were when the screen was built. The buttons
 * above lead to two other screens or, after a question, destroy the ship.
 */
#include "ui/station/aboard/ShipInfoScreen.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/core/Numbers.h"
#include "rules/common/Game.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"
#include "rules/ships/DamageTable.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"
#include "rules/station/PilotRecord.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/ParamString.h"
#include "ui/kit/ShipFigures.h"
#include "ui/menus/GameMenu.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

using namespace kit;

namespace {

// The key is a view that owns no text, which suits the literals used below. A key built at run
// time would have to outlive the list.
struct InfoLine {
    std::string_view key;
    std::string value;
};

// Expects radians: pi / 2 becomes 90 degrees.
std::string DegreesOf(double radians) {
    return Tenths(radians * 180 / std::numbers::pi);
}

/// Nothing between a ship's loss and the respawn.
std::vector<InfoLine> ShipLines(const Ship* ship) {
    // The table then consists of its caption row alone.
    if (!ship) return {};
    ShipInfo& info = *ship->info;
    using ShipFigures::WithUnit;
    // clang-format off
    return {
        {"SystemObjectsTypeShip", info.type->Name()},
        {"ModuleSubTypeHull",     ShipFigures::Hull(info)},
        {"ModuleSubTypeShields",  ShipFigures::Shields(info)},
        {"MaxJumpRange",          ShipFigures::JumpRange(info)},
        {"MarketSellBuyCargo",    ShipFigures::Cargo(info)},
        {"Acceleration",          WithUnit(Tenths(info.Acceleration), "Unit_acceleration")},
        {"MaxSpeed",              ShipFigures::Speed(info)},
        {"RotationSpeed",         WithUnit(DegreesOf(ship->rotationInertMax), "Unit_rotation")},
        {"RotationAcceleration",  WithUnit(DegreesOf(info.Rotation), "Unit_rotationAcceleration")},
        {"TotalMass",             ShipFigures::Mass(info)},
    };
    // clang-format on
}

std::vector<InfoLine> PilotLines(const Save& save) {
    const auto score = [&](const Leaderboard* board) { return std::to_string(board->scoreOf(save)); };
    // The cast cuts off the fraction instead of rounding: 1999.9 credits appear as 1999.
    const auto earned = [](double credits) { return Price(static_cast<std::int64_t>(credits)); };
    // clang-format off
    return {
        {"TimeInGame",               PilotRecord::PlayTime()},
        {"Arena_Score",              score(Leaderboard::ArenaScore)},
        {"SystemsExplored",          score(Leaderboard::ExploredSystems)},
        {"PlanetDiscovered",         score(Leaderboard::ExploredPlanets)},
        {"CurrentDataCost",          Price(PilotRecord::UnsoldDataValue())},
        {"ExplorationCost",          earned(save._progress.discoveryProgress)},
        {"CombatCost",               earned(save._progress.battleProgress)},
        {"TradeCost",                earned(save._progress.tradeProgress)},
        {"OwnStationAvailable4Sale", std::to_string(PilotRecord::UnitsForSale())},
    };
    // clang-format on
}

Ref<engine::Control> InfoTable(std::string_view titleKey, std::string_view ground, const TextColorScreens* color,
                               const std::vector<InfoLine>& lines) {
    const auto table =
        Column({CaptionRow({text(titleKey), text("ShipSpecValue")}, kCaption.colored(color).sized(11), ground)}, 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Rows alternate between two strengths so that neighbours can be told apart: the first
        // gets 0.3, the second 0.15, the third 0.3 again.
        table->add<ParamString>(text(lines[i].key), lines[i].value, color, 50, i % 2 == 0 ? 0.3 : 0.15);
    }
    return table;
}

// The blow is worked out once and dealt twice in a row with the same values. The ship itself is
// passed along with each hit, so the caller must keep it alive through both.
void Scuttle(Ship& ship) {
    const Blow blow = Blows::Scuttling();
    for (int hit = 0; hit < 2; ++hit) ship.AddDamage(blow.damage, blow.kind, &ship, blow.heat);
}

}  // namespace

void ShipInfoScreen::initialize() {
    setTitle(text("TitleShipInformation"));
    setBackButton("MenuReturn", goAway());
    setGap(4);
    append(Cells({InCapitals(TextButton("SelfDestroyBTN", [this] { OfferSelfDestruction(); })),
                  LinkButton("DiscoveredPlanetsStars", GameMenu::SCREEN_DISCOVERIES_PLANETS_ID),
                  LinkButton("Arena_LevelsBTN", GameMenu::SCREEN_RATING_BATTLES_ID)}));

    const auto columnLayout = append(ColumnsLayout::ForScreen());
    // With no live ship this still deals a table, so the pilot's figures keep their place as the
    // second one.
    columnLayout->deal(
        InfoTable("ShipSpecHeader", "bg_tab_bg_blue", TextColorScreens::Blue, ShipLines(ShipsManager::LivePlayer())));
    columnLayout->deal(InfoTable("GameStatsHeader", "bg_tab_bg", TextColorScreens::Gold, PilotLines(*Game::save)));
    PilotRecord::Report();
}

// The callback keeps a view of the id, not a copy of its text, so the id must outlive the button.
// A constant does.
Ref<engine::PushButton> ShipInfoScreen::LinkButton(std::string_view key, std::string_view screenId) {
    return InCapitals(TextButton(key, [this, screenId] {
        fire(screenId);
        Play(EffectsSound::button);
    }));
}

void ShipInfoScreen::OfferSelfDestruction() {
    const auto onYes = [this] {
        // Looked up at the answer, as the ship may be gone by then. Holding a Ref keeps the object
        // valid through both blows, even if the first one removes it from the world. The screen
        // closes whether or not there was a ship.
        if (const Ref<Ship> ship = ShipsManager::LivePlayer()) Scuttle(*ship);
        leave();
    };
    Play(EffectsSound::error);
    ask(text("SelfDestroyQuestionHeader"), text("SelfDestroyQuestion"), onYes, {.answerSound = EffectsSound::button});
}
