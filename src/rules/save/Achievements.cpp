/*
 * Fills the tables of achievements and boards, scores a save for each board and passes the results
 * to the game services. Each `Init` hands the named pointers and their rows to `BuildRows`, so it
 * has to run before those pointers are used. The reporting methods look at the readiness flags in
 * `Game` on each call and do nothing while these are unset; the boards also stay closed for a live
 * game marked `restoredUnknownSave`.
 */
#include "rules/save/Achievements.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/GameServices.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "rules/save/Save.h"
#include "rules/save/SaveBounds.h"

namespace {

constexpr CloudAchievements kAchievements;
constexpr CloudLeaderboards kLeaderboards;

/// Seconds: a rating battle won quicker scores the difference.
constexpr std::uint32_t kTwoHours = 7200;

/// Each explored system is a star of the map, whose id has room for 256 in a cell, and each has at most 32 bodies to
/// discover; the planets' most is more than a score can hold.
constexpr int kMostExploredSystems = GalaxyFrame::mapSize * GalaxyFrame::mapSize * 256;
constexpr int kMostExploredPlanets = INT32_MAX;
// Mirrors `ArenaScoreOf`: the most battles won, plus one further full two hours for a last battle
// that took 0 seconds.
constexpr int kMostArenaScore = (SaveBounds::kMostRatingBattles + 1) * static_cast<int>(kTwoHours);

int ExploredSystemsOf(const Save& save) {
    return static_cast<int>(save._scan.Visited.size());
}

int ExploredPlanetsOf(const Save& save) {
    int count = 0;
    // Each set bit of `discovered` is one body found, so a system with the bits 1011 adds 3.
    for (const VisitedStarSystem& system : save._scan.Visited) count += std::popcount(system.discovered);
    return count;
}

/// Each battle won outweighs any speed; among equals, the quicker last battle leads.
int ArenaScoreOf(const Save& save) {
    const ExtraData& extra = save._extra;
    // Without this, a game with no battle won would still score up to 7200 for its speed.
    if (extra.arenaLVL == 0) return 0;
    // Three battles won, the last in 600 seconds, give 21600 + 7200 - 600 = 28200; four with a
    // last one of three hours give 28800 + 0. The `min` keeps a battle longer than two hours from
    // eating into the points for battles won.
    return static_cast<int>(extra.arenaLVL * kTwoHours + kTwoHours - std::min(extra.arenaLastBattleTimeSec, kTwoHours));
}

bool BoardsAreOpen() {
    // With no live game the boards may still be looked at, which is why `SubmitScores` tests for a
    // save itself.
    return Game::GameLeaderboardsReady && !(Game::save && Game::save->_extra.restoredUnknownSave);
}

}  // namespace

const CloudAchievements* const Game::CloudAchives = &kAchievements;
const CloudLeaderboards* const Game::CloudLeaderbords = &kLeaderboards;

// The text in a row is both the id sent to the services and part of the language keys that `Name`
// and `Description` build, so changing it affects both.
void Achievement::Init() {
    // clang-format off
    BuildRows(all, {
        {SeeYouAgain,             {"SeeYouAgain"}},
        {NewSpaceship,            {"NewSpaceship"}},
        {BountyHunter,            {"BountyHunter"}},
        {Courier,                 {"Courier"}},
        {AnExperiencedMiner,      {"AnExperiencedMiner"}},
        {TheTransporter,          {"TheTransporter"}},
        {GreatExplorer,           {"GreatExplorer"}},
        {ExcellentFighter,        {"ExcellentFighter"}},
        {GalacticMerchant,        {"GalacticMerchant"}},
        {TheEmpireAppreciatesYou, {"TheEmpireAppreciatesYou"}},
        {PillarOfTheAlliance,     {"PillarOfTheAlliance"}},
        {FederationElite,         {"FederationElite"}},
        {AlmostLikeHome,          {"AlmostLikeHome"}},
        {ThereCouldBeLifeHere,    {"ThereCouldBeLifeHere"}},
        {FlightToDistantStars,    {"FlightToDistantStars"}},
        {NewWorld,                {"NewWorld"}},
        {AbsolutePrime,           {"AbsolutePrime"}},
        {CompleteIndependence,    {"CompleteIndependence"}},
        {ItExists,                {"ItExists"}},
        {MassiveAndDangerous,     {"MassiveAndDangerous"}},
        {AmazingStar,             {"AmazingStar"}},
        {ThereSafetyInNumbers,    {"ThereSafetyInNumbers"}},
        {SwarmHunter,             {"SwarmHunter"}},
        {AlienTech,               {"AlienTech"}},
        {RiskyRefueling,          {"RiskyRefueling"}},
        {Lawbreaker,              {"Lawbreaker"}},
        {HeavyCargo,              {"HeavyCargo"}},
        {Collector,               {"Collector"}},
    });
    // clang-format on
}

std::string Achievement::Name() const {
    // For the row "Courier" the keys are "AchievementCourier" and, below,
    // "AchievementCourierDescription".
    return text("Achievement" + _typeName);
}

std::string Achievement::Description() const {
    return text("Achievement" + _typeName + "Description");
}

// Each row pairs a score function with its highest result. `ConfiguredServices` passes that bound
// to the services, so a change to a score function needs its bound checked too.
void Leaderboard::Init() {
    // clang-format off
    BuildRows(all, {
        {ExploredPlanets, {"ExploredPlanets", ExploredPlanetsOf, kMostExploredPlanets}},
        {ExploredSystems, {"ExploredSystems", ExploredSystemsOf, kMostExploredSystems}},
        {ArenaScore,      {"ArenaScore",      ArenaScoreOf,      kMostArenaScore}},
    });
    // clang-format on
}

std::string Leaderboard::Name() const {
    return text("Leaderboard" + _typeName);
}

std::string Leaderboard::Description() const {
    return text("Leaderboard" + _typeName + "Description");
}

void CloudAchievements::Unlock(const Achievement* achievement) const {
    // The flag is tested before the pointer is used, as `Game::GameService` is null in a session
    // without a provider.
    if (Game::GameAchivesReady) Game::GameService->unlockAchievement(achievement->_typeName);
}

void CloudAchievements::Show() const {
    if (Game::GameAchivesReady) Game::GameService->showAchievements();
}

void CloudLeaderboards::SubmitScores() const {
    // The save is tested first because the score functions take it by reference. All boards then
    // go out in a single call.
    if (!Game::save || !BoardsAreOpen()) return;
    std::vector<std::pair<std::string, int>> scores;
    for (const Leaderboard* board : Leaderboard::all)
        scores.emplace_back(board->_typeName, board->scoreOf(*Game::save));
    Game::GameService->submitScores(scores);
}

void CloudLeaderboards::Show(const Leaderboard* board) const {
    if (BoardsAreOpen()) Game::GameService->showLeaderboard(board->_typeName);
}
