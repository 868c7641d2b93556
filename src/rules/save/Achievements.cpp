#include "rules/save/Achievements.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/GameServices.h"
#include "rules/common/Game.h"
#include "rules/common/lang.h"
#include "rules/save/Save.h"

namespace {

constexpr CloudAchievements kAchievements;
constexpr CloudLeaderboards kLeaderboards;

int ExploredSystemsOf(const Save& save) {
    return static_cast<int>(save._scan.Visited.size());
}

int ExploredPlanetsOf(const Save& save) {
    int count = 0;
    for (const VisitedStarSystem& system : save._scan.Visited) count += std::popcount(system.discovered);
    return count;
}

/// Each battle won outweighs any speed; among equals, the quicker last battle leads.
int ArenaScoreOf(const Save& save) {
    constexpr std::uint32_t kTwoHours = 7200;
    const ExtraData& extra = save._extra;
    if (extra.arenaLVL == 0) return 0;
    return static_cast<int>(extra.arenaLVL * kTwoHours + kTwoHours - std::min(extra.arenaLastBattleTimeSec, kTwoHours));
}

bool BoardsAreOpen() {
    return Game::GameLeaderboardsReady && !(Game::save && Game::save->_extra.restoredUnknownSave);
}

}  // namespace

const CloudAchievements* const Game::CloudAchives = &kAchievements;
const CloudLeaderboards* const Game::CloudLeaderbords = &kLeaderboards;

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
    return text("Achievement" + _typeName);
}

std::string Achievement::Description() const {
    return text("Achievement" + _typeName + "Description");
}

void Leaderboard::Init() {
    // clang-format off
    BuildRows(all, {
        {ExploredPlanets, {"ExploredPlanets", ExploredPlanetsOf}},
        {ExploredSystems, {"ExploredSystems", ExploredSystemsOf}},
        {ArenaScore,      {"ArenaScore",      ArenaScoreOf}},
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
    if (Game::GameAchivesReady) Game::GameService->unlockAchievement(achievement->_typeName);
}

void CloudAchievements::Show() const {
    if (Game::GameAchivesReady) Game::GameService->showAchievements();
}

void CloudLeaderboards::SubmitScores() const {
    if (!Game::save || !BoardsAreOpen()) return;
    std::vector<std::pair<std::string, int>> scores;
    for (const Leaderboard* board : Leaderboard::all)
        scores.emplace_back(board->_typeName, board->scoreOf(*Game::save));
    Game::GameService->submitScores(scores);
}

void CloudLeaderboards::Show(const Leaderboard* board) const {
    if (BoardsAreOpen()) Game::GameService->showLeaderboard(board->_typeName);
}
