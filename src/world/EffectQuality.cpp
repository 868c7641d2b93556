/*
 * Turns the saved particles setting into a Quality by number: 0 is Low, 3 VeryHigh.
 */
#include "world/EffectQuality.h"

#include "engine/core/Numbers.h"
#include "rules/common/Game.h"
#include "rules/save/SettingsSave.h"

Quality EffectQuality() {
    return static_cast<Quality>(toInt(Game::save_settings->_settings.graphics_particles));
}
