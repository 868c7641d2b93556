/*
 * Builds a table with a row for each open arena level and answers taps on it through the event
 * bus. A row carries one of two events: the active battle leads to a question about setting off,
 * another one to a question about choosing it instead. Both handlers receive the level's
 * zero-based place in `ArenaLevel::Levels`, never the place of the row. A row's colour and event
 * are fixed when it is built, so a confirmed change has to redraw the table.
 */
#include "ui/exploration/ladder/RatingBattlesScreen.h"

#include <fmt/format.h>

#include "rules/common/Events.h"
#include "rules/encounters/ArenaLevels.h"
#include "rules/encounters/RatingLadder.h"
#include "rules/galaxy/DBs.h"
#include "rules/ships/ShipType.h"
#include "ui/kit/Tables.h"
#include "ui/menus/GameMenu.h"
#include "ui/missions/common/ShowOnMap.h"

using namespace kit;

namespace {

// Shared by the head and the rows, so that their columns line up. The three shares add up to 100.
const std::vector<double> kLadderColumns{7, 25, 68};

// Bots A and B give "[A] [B]"; a level without bots gives an empty string.
std::string Opponents(const ArenaLevel& level) {
    std::string ships;
    for (const ArenaBot& bot : level.Bots) ships += (ships.empty() ? "[" : " [") + bot.ship->Name() + "]";
    return ships;
}

// The tap handler outlives this call, so it copies the index but only refers to the event, which
// must therefore be a lasting object like those in `Events`.
Ref<TapRow> RatingBattleItem(int index, const ArenaLevel& level) {
    const auto row = [&](const TextColorScreens* ground, Ink ink, const Event<int>& tapped) {
        const std::string number = std::to_string(index + 1);
        return TappableRow(
            "battle" + number, ground, [&tapped, index] { bus.emit(tapped, int{index}); },
            TableCells({number, level.systemName, Opponents(level)}, kLadderColumns, ink));
    };
    switch (RatingLadder::StandingOf(index)) {
        case RatingLadder::Standing::Active:
            return row(TextColorScreens::Blue, TextColorScreens::Blue, Events::RATING_BATTLE_ITEM);
        case RatingLadder::Standing::Open:
            return row(TextColorScreens::Green, TextColor::Green, Events::RATING_BATTLE_ITEM_CHANGE);
        case RatingLadder::Standing::Locked: break;
    }
    return row(TextColorScreens::Red, TextColor::Red, Events::RATING_BATTLE_ITEM_CHANGE);
}

// The player counts from 1: index 0 reads as "№1". `at` throws on an index outside the list.
std::string BattleQuestion(std::string_view key, int index) {
    return fmt::format("{} №{} [{}]", text(key), index + 1, ArenaLevel::Levels.at(index).systemName);
}

}  // namespace

void RatingBattlesScreen::initialize() {
    setTitle(text("Arena_Header"));
    setBackButton("MenuReturn", goTo(GameMenu::SCREEN_INFO_ID), nullptr);
    listen(Events::RATING_BATTLE_ITEM, [this](int index) { onBattleSelected(index); });
    listen(Events::RATING_BATTLE_ITEM_CHANGE, [this](int index) { onBattleSelected_Change(index); });
    DrawShipsList();
}

void RatingBattlesScreen::DrawShipsList() {
    clear();
    append(TableHead({"№", text("RatingBattleScrSystem"), text("RatingBattleScrShips")}, kLadderColumns));
    for (int index = 0; index < std::ssize(ArenaLevel::Levels); ++index) {
        const ArenaLevel& level = ArenaLevel::Levels[index];
        // The index also counts the levels skipped here, so with the second of three closed the
        // rows are numbered 1 and 3.
        if (level.IsOpen()) append(RatingBattleItem(index, level));
    }
}

void RatingBattlesScreen::onBattleSelected(int index) {
    const auto setOff = [this, index] {
        leave();
        // A system that the database does not know still closes the screen, but opens no map.
        if (const RealStar* star = DBs::GetSystem(ArenaLevel::Levels.at(index).systemName)) ShowOnMap(*star);
    };
    Play(EffectsSound::button);
    choose(text("RatingBattleActionH"), BattleQuestion("RatingBattleActionQ", index),
           {{"RatingBattleActionOne", setOff}, {"GarageActionCancel"}});
}

void RatingBattlesScreen::onBattleSelected_Change(int index) {
    const auto change = [this, index] {
        // Must come before the redraw, which asks the ladder for each row's standing anew.
        RatingLadder::Choose(index);
        Play(EffectsSound::button);
        DrawShipsList();
    };
    Play(EffectsSound::button);
    choose(text("RatingBatChangeH"), BattleQuestion("RatingBatChangeText", index),
           {{"RatingBatChangeH", change}, {"GarageActionCancel"}});
}
