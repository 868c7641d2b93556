// Seeded random play: taps, drags, held keys and loads, for as long as asked. It looks for crashes, hangs, faults and
// impossible numbers, not for progress.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Faults.h"
#include "engine/display/Stage.h"
#include "engine/input/Keyboard.h"
#include "engine/platform/Engine.h"
#include "playtest/Playtest.h"
#include "rules/common/WorldState.h"
#include "rules/save/Save.h"
#include "world/Universe.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

constexpr int kMonkeyFinger = 7;
constexpr engine::Key kKeys[] = {engine::Key::Left,  engine::Key::Right, engine::Key::Up,    engine::Key::Down,
                                 engine::Key::Space, engine::Key::Back,  engine::Key::Enter, engine::Key::Backspace};

/// Fails when the player's ship has flown off into numbers that are no numbers.
void checkTheShip() {
    const Ship* ship = ShipsManager::LivePlayer();
    // No ship is a normal state here and not a failure.
    if (!ship) return;
    for (const double value : {ship->x, ship->y, ship->speedX, ship->speedY, ship->rotation()}) {
        // Infinity is caught as well as NaN.
        if (!std::isfinite(value)) throw PlaytestFailure("the player's ship has a position or speed that is no number");
    }
}

}  // namespace

// All choices come from one generator that starts from the seed on each call, so a second call
// begins with the same draws. An added or removed draw shifts the ones after it, and an old seed
// then plays differently.
void Playtest::monkey(double seconds) {
    std::mt19937_64 draw(seed_);
    const auto chance = [&](double share) { return std::uniform_real_distribution<double>(0, 1)(draw) < share; };
    const auto between = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(draw);
    };
    const auto anywhere = [&] {
        return engine::Point{between(0, engine::stage().stageWidth()), between(0, engine::stage().stageHeight())};
    };

    const double end = playedSeconds() + seconds;
    while (playedSeconds() < end) {
        // Play can end up back on the title. A new game is then begun, with the lessons declined
        // about half the time.
        if (!Universe::getInstance()) {
            newGame(chance(0.5));
            continue;
        }
        // Each share applies to what the branches above left over: 45% of the turns tap a button,
        // about 16.5% tap anywhere, 11.6% drag, 10.8% hold a key, under 1% load, and the remaining
        // 15% or so just wait.
        if (chance(0.45)) {
            std::vector<Sighting> buttons;
            for (Sighting& seen : sightings()) {
                if (seen.isName) buttons.push_back(std::move(seen));
            }
            // A finger misses what is covered or off the screen, so try a few until one is reached.
            std::shuffle(buttons.begin(), buttons.end(), draw);
            // At most six tries, and a tap that fails is simply passed over. If none succeeds the
            // turn ends without an action.
            for (size_t tried = 0; tried < std::min<size_t>(buttons.size(), 6); ++tried) {
                try {
                    tap(*buttons[tried].object);
                    break;
                } catch (const PlaytestFailure&) {
                }
            }
        } else if (chance(0.3)) {
            tap(anywhere());
        } else if (chance(0.3)) {
            drag(anywhere(), anywhere(), between(0.05, 0.8));
        } else if (chance(0.4)) {
            // The distribution includes both its ends, hence the size less one.
            const engine::Key key = kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(draw)];
            engine().injectKey(key, true);
            wait(between(0.02, 1.5));
            engine().injectKey(key, false);
            // Lets the game take in the release before the next action.
            frame();
        } else if (chance(0.05) && !ShipsManager::warpOut && !ShipsManager::warpIn) {
            // Numbers the automatic and manual slots in one run from 0. A load is not tried while
            // a warp is under way.
            const int slot = std::uniform_int_distribution<int>(0, Save::kAutoSlots + Save::kManualSlots - 1)(draw);
            // The loaded save must be the live one before the world is rebuilt, since ReLoadGame
            // takes no save of its own.
            Save::MakeLive(Save::LoadGame(slot));
            Universe::getInstance()->ReLoadGame();
            frame();
        } else {
            wait(between(0.1, 2));
        }
        // Checked after each action, so that a failure shows up close to what caused it.
        checkTheShip();
        for (const std::string& fault : takeFaults()) {
            // Missing things may be let through by choice; another kind of fault ends the run.
            if (!tolerateMissing || !fault.starts_with("missing")) throw PlaytestFailure(fault);
        }
    }
}
