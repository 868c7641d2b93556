// The world's frame.
#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/career/Karma.h"
#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "rules/common/globalSettings.h"
#include "rules/save/Save.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/ShipInfo.h"
#include "world/Universe.h"
#include "world/render/Render.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/Sounds.h"
#include "world/story/DialogManager.h"
#include "world/story/StoryManager.h"

namespace {

// A longer frame counts as 0.1 seconds, so after a stall the game falls behind real time rather
// than taking one huge step.
constexpr double kLongestStep = 0.1;
constexpr double kSlowMotionDivisor = 10;
constexpr double kBaseZoom = 0.7;
constexpr double kRespawnSeconds = 5;
constexpr int kMarketsRunAfterStep = 18;
constexpr unsigned kFramesPerSlowCheck = 60;
constexpr double kHyperspaceSpeed = 5;
constexpr int kDistanceStep = 200;  ///< System units.

// KeepTime calls this about once per second of frame time, so marketUpdateSec is a number of such
// calls. The counter lives in the save and carries on from there.
void AdvanceMarketClock() {
    const std::uint32_t clock = ++Game::save->_extra.marketCounter;
    if (clock % globalSettings::marketUpdateSec == 0) Game::UpdateMarkets();
}

void SoberUp() {
    int& drunk = Game::save->_extra.drunk;
    drunk = std::clamp(drunk - 1, 0, 100);
    // The limits are strict and see the lowered value: 81 drops to 80 and sways by 2. The max
    // below keeps a stronger shake that is already set.
    const double sway = drunk > 80 ? 3 : drunk > 40 ? 2 : drunk > 10 ? 1 : 0;
    Render::SHAKE = std::max(Render::SHAKE, sway);
}

}  // namespace

void Universe::onEnterFrame(double seconds) {
    if (!inited) return;
    // KeepTime advances the counter, so the first frame passes no time, however long it took to
    // arrive.
    const double dt = updateCounter == 0 ? 0 : std::min(seconds, kLongestStep);
    if (paused) {
        dialogManager->Update(dt);
        for (StoryManager* story : sideStoryManagers()) story->Update(dt);
        return;
    }
    // The exchange clears the request before the hook runs, so one request runs it once. A request
    // made during a pause waits until play resumes.
    if (std::exchange(destroyPlanet, false)) hooks.destroyPlanetSurface();
    if (Main::PAUSE_GLOBAL) return;

    KeepTime(dt);
    dialogManager->Update(dt);
    WatchPlayer(dt);
    // Slow motion touches the simulation alone: a 0.05 second frame moves it by 0.005, while play
    // time, dialogs and the respawn timer get the full 0.05.
    Simulate(InSlowMotion() ? dt / kSlowMotionDivisor : dt);
}

void Universe::KeepTime(double dt) {
    const double playTime = Game::save->_progress.timeSpentInGame += dt;
    Karma::WearOff(playTime, prevTimeKarmaStabilize);

    ++updateCounter;
    ++perfomanceCounter;
    perfomanceTimer += dt;
    mainStoryID = storyManager->storyQuestID;
    if (perfomanceTimer < 1) return;

    screen::calc_fps = std::clamp(perfomanceCounter, 10, 120);
    perfomanceCounter = 0;
    perfomanceTimer = 0;
    for (StoryManager* story : sideStoryManagers()) story->Update(1);
    if (mainStoryID > kMarketsRunAfterStep) AdvanceMarketClock();
}

void Universe::WatchPlayer(double dt) {
    const Ship* player = ShipsManager::player_ship;
    if (!player) {
        playerShipDestroyedTime += dt;
        if (playerShipDestroyedTime > kRespawnSeconds) Respawn();
        return;
    }
    playerShipDestroyedTime = 0;
    musicCheckTime += dt;
    if (musicCheckTime <= 1) return;
    musicCheckTime = 0;
    if (player->info->MASS_LOCK.empty()) {
        Sounds().PlayNormalMusic();
    } else {
        Sounds().PlayBattleMusic();
    }
}

bool Universe::InSlowMotion() const {
    return DialogView::_isOpened || storyManager->slowMo ||
           std::ranges::any_of(sideStoryManagers(), &StoryManager::slowMo);
}

void Universe::Simulate(double dt) {
    Render::viewScaleDest = kBaseZoom + Game::save_settings->_settings.gameplay_zoom;
    for (ManagerBase* manager : MANAGERS) manager->Update(dt);
    RENDER->Update(dt);

    // This counts frames, not time: at 30 frames per second it runs every two seconds, and slow
    // motion does not stretch it.
    if (const Ship* player = ShipsManager::player_ship; player && updateCounter % kFramesPerSlowCheck == 0) {
        if (player->speed > kHyperspaceSpeed && ShipsManager::inWarpTime > 0) movementSeed = updateCounter;
        SoberUp();
        AnnounceDistance(*player);
    }
    Sounds().Update(dt);
}

void Universe::AnnounceDistance(const Ship& player) {
    // A distance of 600 units gives step 3 and an action ending in 600. Nothing more is sent until
    // the step changes, in either direction.
    const int step = toInt(player.position().length() / screen::systemScale / kDistanceStep);
    if (std::exchange(prevPlayerStepPosition, step) != step)
        SendAction(ButtonNames::BUTTON_ACTION_PLAYER_DIST_ + std::to_string(step * kDistanceStep));
}
