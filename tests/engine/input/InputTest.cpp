/*
 * Drives touch, mouse, keyboard and controller input through a test stage and checks which objects
 * hear what, in which order. Most tests place quads, subscribe loggers to them, inject input
 * through the app or SDL's queue, and then compare the text that one step adds to a shared log.
 * Events reach the target first and its ancestors after it, so the order of names in an expected
 * string is part of the check.
 */
#include <SDL.h>
#include <fmt/format.h>

#include "engine/input/Gamepads.h"
#include "engine/input/Touch.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

class Input : public StageTest {
protected:
    /// Logs each event that the object hears as its name and the first letters of its touches' phases.
    void watch(DisplayObject& object, const std::string& name) {
        object.onTouch([this, &object, name](TouchEvent& event) {
            log += name + ":";
            // The phase's numeric value picks the letter, so this string must keep the order of
            // the enum. A touch that rests while another changes is logged too: "sb" is a resting
            // finger beside one that just began.
            for (const Touch* touch : event.touches(object)) log += "hbmse"[static_cast<int>(touch->phase)];
            log += " ";
        });
    }
    std::string heard() {
        // Steps before it takes the log, and leaves the log empty, so each expectation covers just
        // the input injected since the last call.
        step();
        return std::exchange(log, {});
    }

    std::string log;
};

TEST_F(Input, TheTopmostTouchableObjectIsHitEvenWhenTransparent) {
    const auto below = addQuad(root, {0, 0, 50, 50});
    below->setAlpha(0);
    addQuad(root, {0, 0, 50, 50})->visible = false;
    addQuad(root, {0, 0, 50, 50})->setScale(0);
    const auto group = root.add<Container>();
    const auto child = addQuad(*group, {0, 0, 50, 50});
    EXPECT_EQ(root.objectAt({10, 10}), child);
    // An untouchable container takes its children out of the hit test too, so the hit falls
    // through to the transparent quad.
    group->touchable = false;
    EXPECT_EQ(root.objectAt({10, 10}), below);
}

TEST_F(Input, ATouchKeepsItsTargetAndEndsOnceEvenIfTheTargetGoes) {
    const auto list = root.add<Container>();
    const auto row = addQuad(*list, {0, 0, 50, 50});
    watch(*list, "list");
    watch(*row, "row");
    watch(*addQuad(root, {100, 0, 50, 50}), "other");
    app.injectFingerDown(0, {10, 10});
    // x = 110 lies over "other", yet the move still goes to the row where the finger went down.
    app.injectFingerMove(0, {110, 10});
    EXPECT_EQ(heard(), "row:b list:b row:m list:m ");
    row->dispose();
    app.injectFingerUp(0, {110, 10});
    // The touch has already ended, so a second release must log nothing.
    app.injectFingerUp(0, {110, 10});
    EXPECT_EQ(heard(), "list:e ");
}

TEST_F(Input, AFramesMovesComeInOneEvent) {
    watch(*addQuad(root, {0, 0, 100, 100}), "map");
    app.injectFingerDown(0, {40, 40});
    app.injectFingerDown(1, {60, 60});
    EXPECT_EQ(heard(), "map:b map:sb ");

    Point moved;
    root.onTouch([&](TouchEvent& event) { moved = event.touchById(0)->movementIn(root); });
    app.injectFingerMove(0, {35, 40});
    app.injectFingerMove(1, {70, 70});
    app.injectFingerMove(0, {30, 40});
    EXPECT_EQ(heard(), "map:mm ");
    // Both moves of finger 0 count, 40 to 35 to 30, which makes -10 and not the last step's -5.
    EXPECT_EQ(moved, (Point{-10, 0}));

    app.injectFocus(false);
    EXPECT_EQ(heard(), "map:ee ");
}

TEST_F(Input, TheMouseHoversTurnsItsWheelAndCanBeStopped) {
    const auto button = addQuad(root, {0, 0, 50, 50});
    double notches = 0;
    watch(*button, "button");
    watch(root, "stage");
    button->onTouch([&](TouchEvent& event) {
        notches += event.wheel();
        // Keeps the stage from hearing the button's events; the button's own logger still hears
        // them.
        event.stopPropagation();
    });
    app.injectMouseMove({10, 10});
    app.injectWheel(2, {10, 10});
    EXPECT_EQ(heard(), "button: button: ");
    EXPECT_EQ(notches, 2);
    app.injectMouseMove({90, 10});
    // The pointer is now over the bare stage, and the button hears once more that it was left.
    EXPECT_EQ(heard(), "stage: button: ");
}

// On a computer with a touch screen the pointer rests where it was left while a finger drags.
TEST_F(Input, AHoveringPointerIsNoTouch) {
    const auto map = addQuad(root, {0, 0, 100, 100});
    watch(*map, "map");
    std::vector<size_t> counts;
    std::string pointer;
    map->onTouch([&](TouchEvent& event) {
        counts.push_back(event.touches().size());
        const Touch* mouse = event.touchById(Touch::kMouse);
        pointer += mouse ? "hbmse"[static_cast<int>(mouse->phase)] : '-';
    });
    app.injectMouseMove({20, 20});
    app.injectWheel(1, {20, 20});
    EXPECT_EQ(heard(), "map: map: ");
    app.injectFingerDown(0, {50, 50});
    app.injectFingerMove(0, {60, 50});
    app.injectFingerUp(0, {60, 50});
    EXPECT_EQ(heard(), "map:b map:m map:e ");
    // The move and the wheel carry no touch; the finger's three events carry one, without the
    // resting mouse.
    EXPECT_EQ(counts, (std::vector<size_t>{0, 0, 1, 1, 1}));

    app.injectMouseButton(true, {20, 20});
    EXPECT_EQ(heard(), "map:b ");
    EXPECT_EQ(pointer, "hhhhhb");
}

TEST_F(Input, TheSystemsEventsReachTheStageInItsUnits) {
    // Halving the stage's units maps the click at (90, 50) to (45, 25), inside the target's 40 to
    // 50 by 20 to 30.
    root.setStageSize(kWidth / 2.0, kHeight / 2.0);
    watch(*addQuad(root, {40, 20, 10, 10}), "target");
    const Subscription keys =
        keyboard().pressed.on([&](KeyEvent& event) { log += fmt::format("key:{} ", static_cast<int>(event.key)); });

    SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 90, .y = 50}};
    SDL_PushEvent(&click);
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_p, SDLK_F5}) {
        SDL_Event press{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}};
        SDL_PushEvent(&press);
    }
    // SDLK_p is 112 but arrives as 80, the capital's code, and F5 reaches no listener.
    EXPECT_EQ(heard(), "target:b key:27 key:80 ");
}

TEST_F(Input, AControllerComesReportsAndRestsBeforeItGoes) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    step();
    ASSERT_EQ(gamepads().devices().size(), 1U);
    // Held by reference so that its controls can still be read after the device has left the list.
    const Ref<Gamepad> pad = gamepads().devices().front();
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    step();
    EXPECT_EQ(pad->control("AXIS_LEFT_Y")->value, -1);
    EXPECT_EQ(pad->control("DPAD_LEFT")->value, 1);
    EXPECT_EQ(pad->control("TRIGGER_LEFT")->value, 0);

    SDL_JoystickDetachVirtual(index);
    step();
    EXPECT_TRUE(gamepads().devices().empty());
    // The button was never released, so its return from 1 to 0 comes from the detaching alone.
    EXPECT_EQ(pad->control("DPAD_LEFT")->value, 0);
}

}  // namespace
