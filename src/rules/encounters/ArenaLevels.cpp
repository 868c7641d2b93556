/*
 * Turns a fixed list of line-ups into arena levels and keeps the player's progress through them.
 * Init gives each level its reward, system, bots and, for the later ones, a quest that opens it,
 * all derived from its position in the list. The saved arenaLVL is such a position: it selects the
 * level that is due, and RecordWin pays for that level and moves the number on. Init needs the
 * star systems, security levels and ship tables in place, since it reads them all.
 */
#include "rules/encounters/ArenaLevels.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/common/Game.h"
#include "rules/common/SystemSafety.h"
#include "rules/galaxy/DBs.h"
#include "rules/save/Save.h"
#include "rules/save/SaveBounds.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

namespace {

constexpr std::uint32_t kFirstSeed = 23'134'234;
constexpr std::uint32_t kFirstReward = 80'000;
constexpr std::uint32_t kRewardStep = 10'000;
constexpr int kAlienLevelsQuest = 100'044;
constexpr double kArenaRadiusYears = 100;
// One day, the most that is saved as the length of the last battle.
constexpr double kLongestBattleSeconds = 86'400;

// One ship of a line-up, before Init turns it into a bot with a level and a seed.
struct Opponent {
    const ShipType* model;
    int skill;  ///< 1 (harmless) to 6 (dangerous).
};

// A row's position is its level number, which saves store. Inserting or moving a row changes which
// fight a saved number means, along with the reward, seed and system that go with it. The ShipType
// pointers are read when this runs, so they must be set by then.
std::vector<std::vector<Opponent>> LineUps() {
    using T = ShipType;
    // clang-format off
    return {
        /*  0 */ {{T::ION, 2}},
        /*  1 */ {{T::ION, 4}},
        /*  2 */ {{T::ATOM, 2}},
        /*  3 */ {{T::ION, 6}},
        /*  4 */ {{T::ATOM, 4}},
        /*  5 */ {{T::CHASER, 4}},
        /*  6 */ {{T::ATOM, 6}},
        /*  7 */ {{T::CHASER, 6}},
        /*  8 */ {{T::VERTEX, 3}},
        /*  9 */ {{T::PHOENIX, 3}},
        /* 10 */ {{T::VERTEX, 6}},
        /* 11 */ {{T::PHOENIX, 6}},
        /* 12 */ {{T::VERTEX, 4}, {T::ION, 3}},
        /* 13 */ {{T::VERTEX, 3}, {T::ATOM, 5}},
        /* 14 */ {{T::VERTEX, 4}, {T::PHOENIX, 4}},
        /* 15 */ {{T::KLA6, 4}, {T::ATOM, 4}},
        /* 16 */ {{T::PANGOLINMK2, 4}, {T::ION, 6}},
        /* 17 */ {{T::HAWK, 6}, {T::CHASER, 4}},
        /* 18 */ {{T::WASP, 5}},
        /* 19 */ {{T::FALCON, 5}},
        /* 20 */ {{T::WASP, 6}, {T::PANGOLINMK2, 3}},
        /* 21 */ {{T::PANGOLINMK2, 6}, {T::FALCON, 3}},
        /* 22 */ {{T::KLA6, 6}, {T::ATOM, 3}, {T::CHASER, 3}},
        /* 23 */ {{T::OVERSEER, 4}, {T::ION, 3}},
        /* 24 */ {{T::VALKIRIA, 4}},
        /* 25 */ {{T::GLADIATOR, 4}},
        /* 26 */ {{T::THERION, 5}},
        /* 27 */ {{T::VALKIRIA, 6}, {T::CHASER, 6}},
        /* 28 */ {{T::GLADIATOR, 6}, {T::ATOM, 5}},
        /* 29 */ {{T::THERION, 6}, {T::WASP, 5}},
        /* 30 */ {{T::SCORPION, 5}},
        /* 31 */ {{T::ZEUS, 4}},
        /* 32 */ {{T::VIKING, 5}},
        /* 33 */ {{T::SCORPION, 6}, {T::ION, 6}},
        /* 34 */ {{T::KLA8M, 4}},
        /* 35 */ {{T::AVANT, 6}},
        /* 36 */ {{T::SPECTER, 5}, {T::PHOENIX, 5}},
        /* 37 */ {{T::KRAKEN, 4}},
        /* 38 */ {{T::SCORPION, 6}, {T::THERION, 5}},
        /* 39 */ {{T::CARDINAL, 4}},
        /* 40 */ {{T::KLA9, 6}, {T::VIKING, 5}},
        /* 41 */ {{T::MANTIS, 4}},
        /* 42 */ {{T::KRAKEN, 6}, {T::ZEUS, 5}},
        /* 43 */ {{T::CARDINAL, 6}, {T::VALKIRIA, 4}, {T::ATOM, 6}},
        /* 44 */ {{T::MANTIS, 6}, {T::AVANT, 4}},
        /* 45 */ {{T::KRAKEN, 6}, {T::KLA9, 6}},
        /* 46 */ {{T::CARDINAL, 6}, {T::FALCON, 6}, {T::KLA8M, 4}},
        /* 47 */ {{T::NEMESIS, 4}, {T::WASP, 6}},
        /* 48 */ {{T::HYPERION, 3}},
        /* 49 */ {{T::MANTIS, 6}, {T::MANTIS, 6}},
        /* 50 */ {{T::NEMESIS, 6}, {T::VALKIRIA, 6}, {T::ION, 6}},
        /* 51 */ {{T::TITAN, 3}, {T::PANGOLINMK2, 6}},
        /* 52 */ {{T::MANTIS, 4}, {T::CARDINAL, 4}, {T::KRAKEN, 5}, {T::ION, 3}},
        /* 53 */ {{T::HYPERION, 5}, {T::ATOM, 6}},
        /* 54 */ {{T::TITAN, 5}, {T::SCORPION, 6}, {T::CHASER, 6}},
        /* 55 */ {{T::CARDINAL, 5}, {T::CARDINAL, 5}, {T::CARDINAL, 5}},
        /* 56 */ {{T::KRAKEN, 6}, {T::HYPERION, 6}, {T::GLADIATOR, 6}},
        /* 57 */ {{T::MANTIS, 6}, {T::GOLIATH, 6}, {T::ZEUS, 6}, {T::SCORPION, 6}},
        /* 58 */ {{T::TITAN, 6}, {T::MANTIS, 5}, {T::CARDINAL, 5}},
        /* 59 */ {{T::VALKIRIA, 6}, {T::VALKIRIA, 6}, {T::VALKIRIA, 6}, {T::KRAKEN, 6}},
        /* 60 */ {{T::MANTIS, 6}, {T::CARDINAL, 6}, {T::GOLIATH, 6}, {T::SCORPION, 6}},
        /* 61 */ {{T::TITAN, 5}, {T::HYPERION, 5}, {T::OVERSEER, 4}},
        /* 62 */ {{T::TITAN, 6}, {T::NEMESIS, 6}, {T::VIKING, 6}},
        /* 63 */ {{T::HYPERION, 5}, {T::HYPERION, 5}, {T::THERION, 5}, {T::VALKIRIA, 5}},
        /* 64 */ {{T::TITAN, 5}, {T::TITAN, 5}, {T::MANTIS, 5}, {T::ZEUS, 5}},
        /* 65 */ {{T::TITAN, 6}, {T::HYPERION, 6}, {T::NEMESIS, 6}, {T::ATOM, 6}},
        /* 66 */ {{T::TITAN, 3}, {T::TITAN, 3}, {T::TITAN, 3}, {T::SPECTER, 6}},
        /* 67 */ {{T::HYPERION, 4}, {T::HYPERION, 4}, {T::HYPERION, 4}, {T::GOLIATH, 4}, {T::CARDINAL, 4}},
        /* 68 */ {{T::MANTIS, 5}, {T::NEMESIS, 5}, {T::CARDINAL, 5}, {T::KRAKEN, 6}, {T::GOLIATH, 6}},
        /* 69 */ {{T::TITAN, 5}, {T::TITAN, 5}, {T::TITAN, 5}, {T::KRAKEN, 6}, {T::NEMESIS, 6}},
        /* 70 */ {{T::HYPERION, 6}, {T::TITAN, 6}, {T::GOLIATH, 6}, {T::MANTIS, 6}, {T::NEMESIS, 6}},
        /* 71 */ {{T::HYPERION, 6}, {T::TITAN, 6}, {T::HYPERION, 6}, {T::VALKIRIA, 6}, {T::FALCON, 6}},
        /* 72 */ {{T::TITAN, 4}, {T::TITAN, 4}, {T::TITAN, 4}, {T::TITAN, 4}, {T::OVERSEER, 6}},
        /* 73 */ {{T::HYPERION, 6}, {T::TITAN, 6}, {T::HYPERION, 4}, {T::TITAN, 4}, {T::NEMESIS, 6}},
        /* 74 */ {{T::HYPERION, 6}, {T::HYPERION, 6}, {T::HYPERION, 6}, {T::HYPERION, 6}, {T::GOLIATH, 6}},
        /* 75 */ {{T::HYPERION, 6}, {T::TITAN, 6}, {T::HYPERION, 6}, {T::TITAN, 6}, {T::HYPERION, 6}},
        /* 76 */ {{T::TITAN, 6}, {T::DISCORDIA, 6}, {T::HYPERION, 6}, {T::DISCORDIA, 6}, {T::HYPERION, 6}},
        /* 77 */ {{T::AUTOMATON, 1}, {T::AUTOMATON, 1}, {T::AUTOMATON, 1}},
        /* 78 */ {{T::SARF_GIANT, 1}, {T::SARF_SCOUT, 1}, {T::SARF_SCOUT, 1}, {T::SARF_SCOUT, 1}},
        /* 79 */ {{T::SARF_GIANT, 1}, {T::SARF_GIANT, 1}, {T::SARF_SCOUT, 1}, {T::SARF_SCOUT, 1}, {T::SARF_SCOUT, 1}},
        /* 80 */ {{T::SARF_GIANT, 1}, {T::SARF_GIANT, 1}, {T::SARF_GIANT, 1}},
        /* 81 */ {{T::SARF_GIANT, 1}, {T::SARF_GIANT, 1}, {T::SARF_GIANT, 1}, {T::AUTOMATON, 1}, {T::AUTOMATON, 1}},
        /* 82 */ {{T::SARF_GIANT, 1}, {T::SARF_GIANT, 1}, {T::SARF_GIANT, 1}, {T::SARF_GIANT, 1}, {T::SARF_GIANT, 1}},
    };
    // clang-format on
}

/// The lawless systems with a station around Sol, in the order of the station catalogue.
std::vector<std::string> ArenaSystems() {
    std::vector<std::string> systems;
    const RealStar* sol = DBs::GetSystem("Sol");
    // Without Sol there is no centre to measure from; the levels are still built, but without a
    // system name.
    if (!sol) return systems;
    for (const StationDBItem& station : DBs::STATIONS) {
        const RealStar* star = station.systemObject;
        // Stations without a star are passed over, and Sol itself is left out whatever its
        // security.
        if (!star || star->Name == sol->Name || star->security != SystemSafety::Anarchy) continue;
        // Compares squares, which spares a root: the limit is 10,000, and a star exactly 100 light
        // years away is out.
        if (star->SquaredDistanceTo(sol->x, sol->y) >= kArenaRadiusYears * kArenaRadiusYears) continue;
        // A system with several stations is listed once, at the place of its first. That order
        // decides which level is fought where.
        if (std::ranges::find(systems, star->Name) == systems.end()) systems.push_back(star->Name);
    }
    return systems;
}

}  // namespace

// Null for a negative number or one past the last level. The pointer refers into `Levels`, so it
// must not be kept across another Init.
const ArenaLevel* ArenaLevel::At(int number) {
    return number >= 0 && number < std::ssize(Levels) ? &Levels[number] : nullptr;
}

bool ArenaLevel::IsOpen() const {
    // A requestQuest of 0 means the level needs no quest; otherwise the current save must hold
    // data for that quest.
    return requestQuest == 0 || Game::save->_quests.FindQuestSaveData(requestQuest);
}

void ArenaLevels::Init() {
    const std::vector<std::string> systems = ArenaSystems();
    // Lets Init run again without doubling the levels.
    ArenaLevel::Levels.clear();
    for (const std::vector<Opponent>& lineUp : LineUps()) {
        // Taken before the new level is added, so the first one gets 0.
        const auto number = static_cast<std::uint32_t>(ArenaLevel::Levels.size());
        ArenaLevel& level = ArenaLevel::Levels.emplace_back();
        // Level 0 pays 80,000, level 7 pays 150,000 and level 82 pays 900,000.
        level.reward = kFirstReward + kRewardStep * number;
        // The systems repeat in turn: with three of them, level 4 goes to index 1. The test for an
        // empty list also prevents a division by zero.
        if (!systems.empty()) level.systemName = systems[number % systems.size()];
        // The level numbered humanBotsEnd itself still needs no quest.
        if (number > humanBotsEnd) level.requestQuest = kAlienLevelsQuest;
        for (const auto& [model, skill] : lineUp) {
            // Skills count from 1 and rows from 0, so skill 1 takes the first ship level. All bots
            // of a level share one seed: those of level 5 get 23,134,239.
            level.Bots.push_back({model, ShipLevel::AllTypes.at(skill - 1), kFirstSeed + number});
        }
    }
}

int ArenaLevels::ActiveNumber() {
    // Any forced number from 0 up overrides the saved progress; a negative one means that none is
    // forced.
    return forcedArenaLevel >= 0 ? forcedArenaLevel : Game::save->_extra.arenaLVL;
}

// Works from the saved number, not from ActiveNumber, so a forced level neither sets the reward
// nor changes which level comes next.
std::uint32_t ArenaLevels::RecordWin(double battleSeconds) {
    // A replay counts as a win of the level that is due.
    ExtraData& extra = Game::save->_extra;
    const ArenaLevel* due = ArenaLevel::At(extra.arenaLVL);
    // Read before arenaLVL moves on, or the win would pay for the following level. Once the number
    // is past the last level there is none due and the win pays 0.
    const std::uint32_t reward = due ? due->reward : 0;
    Game::save->_cargo->AddCredits(reward);
    // The number may run past the last level, up to this cap, which also keeps it from
    // overflowing.
    extra.arenaLVL = std::min(extra.arenaLVL + 1, SaveBounds::kMostRatingBattles);
    // A battle of 100,000 seconds is stored as 86,400.
    extra.arenaLastBattleTimeSec = toUint(std::min(battleSeconds, kLongestBattleSeconds));
    return reward;
}
