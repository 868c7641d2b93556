/*
 * Turns key events into play: a press that passes the guards in OnPressed becomes a held control,
 * a zoom flag, a tap on a HUD button or, in debug mode, a cheat. Releases take a separate path
 * that only ends holds. Engine and trigger holds carry Source::Key, so a press and its release
 * must name the same source.
 */
#include "app/PlayerInput.h"
#include "engine/input/Keyboard.h"
#include "engine/widgets/TextInput.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/quests/QuestSettings.h"
#include "rules/save/Save.h"
#include "ui/hud/CanvasButton.h"
#include "ui/maps/system/PlanetSystemMap.h"
#include "world/Universe.h"
#include "world/ships/FlightInput.h"
#include "world/ships/ShipsManager.h"
#include "world/story/StoryManager.h"

using engine::Key;
using FlightInput::Side;
using FlightInput::Source;

namespace {

/// Sends every action that the side stories from `firstSlot` on are waiting for.
void SkipSideSteps(size_t firstSlot) {
    // Slots count from 0, so a start at 1 leaves the first story alone. A story without a current
    // step is passed over.
    const auto stories = Universe::getInstance()->sideStoryManagers();
    for (size_t slot = firstSlot; slot < stories.size(); ++slot) {
        const StoryPart* step = stories[slot]->CurrentStep();
        if (!step) continue;
        // Walks a copy, so that an action that changes the step's own list cannot upset the loop.
        for (const auto& action : std::vector(step->buttons_task)) SendAction(action);
    }
}

// Replaces the save's whole quest list, so records of later quests are dropped too. The limit is
// inclusive: quest 100029 is marked complete, while 100030 gets no record.
void CompleteEarlyQuests() {
    constexpr std::uint32_t kLastEarlyQuest = 100029;
    constexpr int kPastTheEnd = 10000;
    auto& records = Game::save->_quests.Quests;
    records.clear();
    for (const QuestSettings& quest : Game::eQuestsSettings) {
        if (quest.ID <= kLastEarlyQuest) records.push_back({.ID = quest.ID, .isCompleted = true, .step = kPastTheEnd});
    }
}

void Cheat(char key) {
    constexpr std::uint32_t kFortune = 1'900'000'000;
    switch (key) {
        case 'G': return SkipSideSteps(0);
        case 'H': return SkipSideSteps(1);
        case 'J': return SkipSideSteps(2);
        case '0': return CompleteEarlyQuests();
        case '1':
        case '2':
        // The digit becomes a slot counted from 0: '3' minus '1' gives 2, the third story.
        case '3': return Universe::getInstance()->sideStoryManagers()[key - '1']->CheckBtns(true);
        case 'V': Game::save->_cargo->balance = kFortune; return;
        default: return;
    }
}

void PressLetter(char key) {
    switch (key) {
        case 'P': return CanvasButton::Tap(ButtonNames::BUTTON_SCREEN_ACTION_MAP_ROUTE);
        case 'M': return CanvasButton::Tap(ButtonNames::BUTTON_SCREEN_GALAXY_MAP);
        case 'Q': return PlanetSystemMap::_instance->SetZoom(PlanetSystemMap::_instance->zoom() * 2);
        case 'A': return PlanetSystemMap::_instance->SetZoom(PlanetSystemMap::_instance->zoom() / 2);
        default:
            // P, M, Q and A are taken above in every mode, so a cheat put on one of them would
            // never run.
            if (Main::isDebug) Cheat(key);
    }
}

void PressEngine(Side side) {
    if (ShipsManager::warpOut) ShipsManager::StopWarp();
    FlightInput::SetEngine(Source::Key, side, true);
}

/// A key that stands for a HUD button works it as a finger would. The arrows and Space hold what the engine pads and
/// the trigger hold, through `FlightInput`; the zoom keys stand for a pinch of the maps, which no button makes.
void OnPressed(const engine::KeyEvent& event) {
    // Dropping repeats makes M tap its button once, however long it is held. The test for a
    // universe must precede the call to pause(), which goes through it.
    if (event.repeat || event.handled || !Universe::getInstance() || engine::TextInput::anyFocused()) return;
    if (Universe::getInstance()->pause()) return;  // The keys steer the rover.
    switch (event.key) {
        case Key::Left: return PressEngine(Side::Left);
        case Key::Right: return PressEngine(Side::Right);
        case Key::Space: return FlightInput::SetFire(Source::Key, true);
        case Key::Up: GalaxyMap::zoomIn = true; return;
        case Key::Down: GalaxyMap::zoomOut = true; return;
        case Key::Backspace: return CanvasButton::Tap(ButtonNames::BUTTON_ACTION_BOOST);
        default: return PressLetter(static_cast<char>(event.key));
    }
}

// The guards for presses are left out here: a key let go during a pause or in a text field must
// still end its hold.
void OnReleased(const engine::KeyEvent& event) {
    if (event.key == Key::Left) FlightInput::SetEngine(Source::Key, Side::Left, false);
    if (event.key == Key::Right) FlightInput::SetEngine(Source::Key, Side::Right, false);
    if (event.key == Key::Space) FlightInput::SetFire(Source::Key, false);
}

}  // namespace

void ListenToPlayKeys(Subscriptions& subscriptions) {
    subscriptions += engine::keyboard().pressed.on(OnPressed);
    subscriptions += engine::keyboard().released.on(OnReleased);
}
