/*
 * Checks that touch pads, gamepad buttons and the stick set the flight controls while they are
 * held, and let go of them afterwards. Input is injected into the engine or run as script lines, a
 * frame is played so that the game takes it in, and then the static control state is read. Finger
 * numbers keep touches apart, so one may rest while another comes and goes.
 */
#include "engine/platform/Engine.h"
#include "playtest/GameTest.h"
#include "rules/common/Game.h"
#include "rules/input/BindButtons.h"
#include "rules/input/StickControl.h"
#include "rules/save/SettingsSave.h"
#include "rules/ships/ShipInfo.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

class FlightControlsTest : public GameTest {
protected:
    void press(int finger, std::string_view control) {
        game.engine().injectFingerDown(finger, game.locate(control));
        game.frame();
    }
    void lift(int finger) {
        // The finger goes up at the origin, not over its control, so the release has to be matched
        // by finger and not by place.
        game.engine().injectFingerUp(finger, {});
        game.frame();
    }
    void loseTheShip() {
        // Leaves the ship destroyed, and waits so that the game has dealt with it before the
        // finger is lifted.
        ShipsManager::player_ship->info->SetHull(0);
        ShipsManager::player_ship->killMe = true;
        game.wait(0.5);
    }
};

TEST_F(FlightControlsTest, APadIsHeldFromItsPressToItsReleaseAndByNothingElse) {
    game.run("set stickControl 0\nwait 0.3");
    game.engine().injectMouseMove(game.locate("BUTTON_ENGINE_LEFT"));
    game.frame();
    EXPECT_FALSE(ShipsManager::LEFT_ENGINE) << "hovering";

    press(0, "BUTTON_ENGINE_LEFT");
    press(1, "BUTTON_ENGINE_RIGHT");
    lift(1);
    // Pressing and releasing the key for the same engine must not end the hold of finger 0.
    game.run("key left down\nkey left up");
    EXPECT_TRUE(ShipsManager::LEFT_ENGINE) << "resting while other inputs come and go";
    EXPECT_FALSE(ShipsManager::RIGHT_ENGINE);

    game.run("set stickControl 1\nwait 0.3");
    // Finger 0 is still down here: the change of scheme itself has to let go of the engine.
    EXPECT_FALSE(ShipsManager::LEFT_ENGINE) << "after a change of scheme";
    lift(0);

    game.run("set stickControl 0\nwait 0.3");
    press(0, "BUTTON_ENGINE_RIGHT");
    loseTheShip();
    lift(0);
    EXPECT_FALSE(ShipsManager::RIGHT_ENGINE) << "released without a ship";
}

TEST_F(FlightControlsTest, AGamepadFunctionButtonHoldsTheBrakeAsTheHudsButtonDoes) {
    Game::save_settings->_settings2.bindedButton =
        static_cast<std::uint32_t>(BindButtons::brake - BindButtons::enum_.data());
    SettingsData3& pad = Game::save_settings->_settings3;
    pad.gamePad_Bind = {"BTN_Y=BUTTON_Y"};
    // Turns the text bindings into those in use, so it has to follow the assignment.
    pad.ProcessBinds();
    for (const char* control : {"pad BUTTON_Y", "finger BUTTON_ACTION_FN1"}) {
        SCOPED_TRACE(control);
        const bool byPad = std::string_view(control).starts_with("pad");
        if (byPad) {
            game.run("pad BUTTON_Y 1\nwait 0.2");
        } else {
            press(0, "BUTTON_ACTION_FN1");
            game.wait(0.2);
        }
        EXPECT_TRUE(ShipsManager::MANUAL_BRAKE);
        if (byPad) {
            game.run("pad BUTTON_Y 0\nwait 0.2");
        } else {
            lift(0);
            game.wait(0.2);
        }
        EXPECT_FALSE(ShipsManager::MANUAL_BRAKE);
    }
}

TEST_F(FlightControlsTest, TheStickSteersWhileTheFireButtonArmsAndFires) {
    // Finger 0 moves 30 units to the right and stays down; that is enough for full deflection, so
    // `X` is 1.
    game.run("down 0 100 300\nmove 0 130 300");
    press(1, "BUTTON_ACTION_FIRE");
    EXPECT_DOUBLE_EQ(StickControl::X, 1);
    EXPECT_TRUE(StickControl::AllowAttack);
    game.run("expect ship.armed == true");
    lift(1);
    EXPECT_FALSE(StickControl::AllowAttack);

    // Held for 0.8 s, this button disarms the ship that the fire button armed.
    press(1, "BUTTON_ACTION_ATTACK");
    game.wait(0.8);
    lift(1);
    game.run("expect ship.armed == false");

    loseTheShip();
    // The stick has to return to rest even when its finger is lifted after the ship is gone.
    lift(0);
    EXPECT_EQ(StickControl::R, 0);
}

}  // namespace
