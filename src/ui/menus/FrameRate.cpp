/*
 * Copies the saved rate into `screen::fps` and hands it to the engine, so that 60 keeps vertical
 * sync and 61 turns it off.
 */
#include "ui/menus/FrameRate.h"

#include "engine/core/Numbers.h"
#include "engine/platform/Engine.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/save/SettingsSave.h"

void ApplyFrameRate() {
    constexpr int kFastestSyncedRate = 60;
    screen::fps = toInt(Game::save_settings->_settings2.fps);
    engine::Engine::current().setVerticalSync(screen::fps <= kFastestSyncedRate);
    engine::Engine::current().setFrameRate(screen::fps);
}
