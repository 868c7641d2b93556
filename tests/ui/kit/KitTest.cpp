/*
 * Checks colour conversion, tap rows, steppers, table rows, reward windows and gamepad handling,
 * mostly by driving a running game and looking at what results. Widget tests put something on the
 * stage, act on it through the fixture's game with drags, taps and waits, then read the widget or
 * what the game sees. Gamepad tests feed input at two levels: one adds pads straight to the
 * engine's registry, the other attaches virtual SDL controllers. Binds, the raw-button switch and
 * the active pad are shared state rather than members of a fixture, so the order of setup steps
 * matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/input/Gamepads.h"
#include "engine/text/TextField.h"
#include "playtest/Playtest.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Reward.h"
#include "rules/save/SettingsSave.h"
#include "ui/kit/AmountStepper.h"
#include "ui/kit/Compose.h"
#include "ui/kit/GamePad.h"
#include "ui/kit/TapRow.h"
#include "ui/kit/Tools.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture, and with it a new game, for each test.
class KitTest : public testing::Test {
protected:
    Playtest game;
};

TEST(Tools, ConvertsColoursBothWaysCuttingFractions) {
    // Half of 255 is 127.5, which is cut to 127 rather than rounded to 128.
    EXPECT_EQ(Tools::hslToRgb(0, 0, 0.5), (std::array<unsigned, 3>{127, 127, 127}));
    EXPECT_EQ(Tools::hslToRgb(0, 1, 0.5), (std::array<unsigned, 3>{255, 0, 0}));
    EXPECT_EQ(Tools::rgbToHsl(0, 0, 255), (std::array<double, 3>{2.0 / 3, 1, 0.5}));
    // Hue is a fraction of a full turn: magenta, at 300 of 360 degrees, gives 5/6.
    EXPECT_EQ(Tools::rgbToHsl(255, 0, 255), (std::array<double, 3>{5.0 / 6, 1, 0.5}));
}

TEST_F(KitTest, OnlyVerticalTravelTurnsATapIntoAScroll) {
    int taps = 0;
    const auto row = stage().add<kit::TapRow>(TextColorScreens::Blue, [&] { ++taps; });
    row->setSize(200, 200);
    // The count carries over between drags. Moving 10 down is still a tap (1), 10.5 is not (stays
    // 1), and 300 sideways, ending outside the 200-wide row, is one again (2).
    for (const auto& [end, expected] : {std::pair<Point, int>{{50, 110}, 1}, {{50, 110.5}, 1}, {{350, 100}, 2}}) {
        game.drag({50, 100}, end);
        EXPECT_EQ(taps, expected) << end.x << ", " << end.y;
        EXPECT_EQ(row->alpha(), 1);
    }
}

TEST_F(KitTest, AHeldStepperSpeedsUpAndTheNextTapCountsOne) {
    const auto stepper = stage().add<kit::AmountStepper>(1000);
    const Point plus = game.locate("plus");
    // Equal start and end points make the drag a press held in place.
    game.drag(plus, plus, 2.5);
    EXPECT_GE(stepper->step, 7);

    // Read after release, so the exact +1 below fails if the amount runs on during the wait or the
    // tap still uses the raised step.
    const int held = stepper->amount();
    game.wait(0.2);
    game.tap(plus);
    EXPECT_EQ(stepper->amount(), held + 1);
}

// The longest languages run past the columns of tables: a cell wraps rather than be set smaller than its row.
TEST_F(KitTest, ATableCellTooLongForItsColumnWrapsAtTheSizeOfItsRow) {
    const std::string longest = "Independent worlds of the outer rim";
    const auto row = kit::ValueRow({"Rank", longest, "0"}, kit::kValue, {25, 50, 25});
    row->setWidth(240);
    stage().addChild(row);
    game.wait(0.1);
    std::map<std::string, double> sizes;
    for (const Sighting& seen : game.sightings()) {
        if (const auto* field = dynamic_cast<const TextField*>(seen.object)) sizes[seen.label] = field->format().size;
    }
    EXPECT_EQ(sizes.at(longest), sizes.at("Rank"));
    // Matching the neighbouring cell is not enough, as a row shrunk as a whole would pass that
    // too.
    EXPECT_EQ(sizes.at(longest), kit::kValue.size);
    stage().removeChild(row);
}

TEST_F(KitTest, ARewardShowsItsOutcomesUntilAccepted) {
    ShowReward({.title = "Done", .reputation = -2.5, .faction = "Union", .credits = 12500});
    // The long wait shows that the window does not close by itself.
    game.wait(10);
    EXPECT_TRUE(game.sees("+12,500"));
    EXPECT_TRUE(game.sees("-2.5 reputation"));
    EXPECT_FALSE(game.sees("QuestFailureDiscrHeader"));
    game.tap("MissionAcceptReward");
    EXPECT_FALSE(game.sees("+12,500"));

    // With no gains or losses given, the failure header appears; the reward above lost reputation
    // but paid credits and did not show it.
    ShowReward({.title = "Oh dear"});
    EXPECT_TRUE(game.sees("QuestFailureDiscrHeader"));
}

TEST_F(KitTest, AGamepadSendsBoundControlsThroughTheDeadZone) {
    SettingsData3& settings = Game::save_settings->_settings3;
    settings.gamePad_Bind = {"STICK2_X=AXIS_LEFT_X", "BTN_L2=TRIGGER_LEFT"};
    settings.ProcessBinds();
    std::vector<double> values;
    std::vector<std::string> captured;
    // Declared after both vectors and so destroyed before them, since the handlers hold references
    // to them.
    Subscriptions listening;
    listening += bus.on(Events::GAMEPAD_EVENT, [&](const GamePadButtonState& state) { values.push_back(state.value); });
    listening +=
        bus.on(Events::GAMEPAD_BUTTON, [&](const GamePadButtonState& state) { captured.push_back(state.btn_raw); });

    gamepads().add(makeRef<Gamepad>("reader", "uinput-fpc"));
    EXPECT_FALSE(GamePad::Active);
    const auto pad = makeRef<Gamepad>("pad", "Test pad");
    gamepads().add(pad);
    EXPECT_EQ(GamePad::ActiveName, "Test pad");

    // The stick's -0.069 arrives as 0 and 0.07 passes unchanged, while the trigger's 0.05 passes
    // although it is smaller. BUTTON_A has no bind and raw sending is still off, so it reaches
    // neither list.
    pad->setValue("AXIS_LEFT_X", -0.069);
    pad->setValue("AXIS_LEFT_X", 0.07);
    pad->setValue("TRIGGER_LEFT", 0.05);
    pad->setValue("BUTTON_A", 1);
    GamePad::SendRawButtons = true;
    pad->setValue("BUTTON_B", 1);
    EXPECT_EQ(values, (std::vector{0.0, 0.07, 0.05}));
    EXPECT_EQ(captured, std::vector<std::string>{"BUTTON_B"});

    // The reader is still connected here, yet it does not take over as the active pad.
    gamepads().remove(pad);
    EXPECT_FALSE(GamePad::Active);
}

/// Controllers present when the game starts and then plugged in one by one, and the one that is to be current.
struct PadsCase {
    std::vector<const char*> atStart;
    std::vector<const char*> pluggedIn;
    const char* current;
};

// Has to stay in the namespace of PadsCase, where GoogleTest finds it by argument-dependent
// lookup.
void PrintTo(const PadsCase& row, std::ostream* out) {
    *out << row.atStart.size() << " at start, " << row.pluggedIn.size() << " plugged in, current " << row.current;
}

class Pads : public testing::TestWithParam<PadsCase> {
protected:
    /// As the system reports a controller of that name.
    static void Plug(const char* name) {
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        pad.name = name;
        // A failed ASSERT returns from Plug only; the calling test carries on.
        ASSERT_GE(SDL_JoystickAttachVirtualEx(&pad), 0) << SDL_GetError();
    }
};

// A pad's touch surface and a fingerprint reader are passed by whether they are there at start or come later, and
// leave the pad in hand current.
TEST_P(Pads, OnlyAControllerToSteerWithBecomesTheCurrentPad) {
    // SDL reads this hint while initialising, so it has to be set first.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    for (const char* name : GetParam().atStart) Plug(name);
    // Built here rather than in the fixture, because the first controllers must already be
    // attached when the game starts.
    Playtest game;
    for (const char* name : GetParam().pluggedIn) {
        Plug(name);
        // Lets the game notice each arrival before the next, so that "Other pad" replaces "Pad" by
        // coming later.
        game.wait(0.1);
    }
    EXPECT_EQ(GamePad::ActiveName, GetParam().current);
    EXPECT_EQ(GamePad::Active, GamePad::ActiveName != GamePad::kNoDeviceName);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, Pads, testing::Values(
    //        at start                                  plugged in                                      current
    PadsCase{{"Wireless Controller Touchpad", "Pad"},   {},                                             "Pad"},
    PadsCase{{"uinput-fpc"},                            {},                                             GamePad::kNoDeviceName},
    PadsCase{{"Pad"},                                   {"Wireless Controller Touchpad"},               "Pad"},
    PadsCase{{},                                        {"uinput-fpc", "PAD TOUCHPAD", "Pad TouchPad"}, GamePad::kNoDeviceName},
    PadsCase{{},                                        {"Pad", "Other pad"},                           "Other pad"}));
// clang-format on

}  // namespace
