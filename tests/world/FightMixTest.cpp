// A minute of a fight as it sounds through the game's own mixer: loud enough to hear, never clipped.
#include <gtest/gtest.h>

#include <cmath>

#include "playtest/Battle.h"
#include "playtest/Playtest.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/ships/NPCType.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "world/Universe.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/sound/SoundLite.h"

namespace {

// StageBattle fills the space around the player and returns the ships it placed. The player then
// attacks the second of them, so the player's own weapons are heard too.
TEST(FightMix, AMinuteOfBattleIsHeardAndNeverClipped) {
    Playtest game({.hearing = true});
    game.newGame(true);
    const std::vector<Ref<Ship>> cast = StageBattle(16);
    Ship& player = *ShipsManager::player_ship;
    const Ref<Ship>& enemy = cast.at(1);
    player.Attack(enemy);

    // The peak is the largest magnitude of the whole run, so a single sample above 1.0 in 3,600
    // frames fails the test.
    double peak = 0, energy = 0;
    size_t samples = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // Refilling the hull before each frame keeps the player in the fight. LivePlayer may
        // return null, hence the check.
        if (Ship* live = ShipsManager::LivePlayer()) live->info->SetHull(live->info->HullMax);
        game.frame();
        for (const float sample : Game::SoundManager->mixer.capture(Playtest::kFrameSeconds)) {
            peak = std::max(peak, static_cast<double>(std::abs(sample)));
            energy += static_cast<double>(sample) * sample;
            ++samples;
        }
    }
    // Ten times the logarithm of the mean square equals twenty times that of the rms, so -40 dB is
    // an rms of 0.01.
    const double rmsDecibels = 10 * std::log10(energy / static_cast<double>(samples));
    EXPECT_LE(peak, 1.0) << "clipped";
    EXPECT_GT(rmsDecibels, -40) << "too quiet to hear";
    std::printf("fight mix: peak %.3f, rms %.1f dBFS\n", peak, rmsDecibels);
}

}  // namespace
