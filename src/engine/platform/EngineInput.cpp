// The system's events and injected ones, which meet in the `inject...` functions.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/platform/EngineParts.h"

namespace engine {
namespace {

using Action = TouchProcessor::Action;

std::optional<Key> keyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_UP: return Key::Up;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_DOWN: return Key::Down;
        case SDLK_DELETE: return Key::Delete;
        default: break;
    }
    // On a keyboard without Latin letters, the key's place stands for its letter.
    constexpr SDL_Keycode kLastAscii = 127;
    // Cyrillic ф has symbol 1092, so its key is looked up by its place, as A; a Latin q has 113
    // and goes by the layout's own letter.
    return keyNamed(key.sym <= kLastAscii ? SDL_GetKeyName(key.sym) : SDL_GetScancodeName(key.scancode));
}

void queueKey(Engine::Parts& parts, KeyEvent event, bool down) {
    parts.pendingInput.emplace_back(
        [event, down]() mutable { (down ? keyboard().pressed : keyboard().released).emit(event); });
}

// The id is copied into a string because the view may point at text that is gone by delivery, and
// the Ref keeps the pad alive until then.
void queueControl(Engine::Parts& parts, const Ref<Gamepad>& pad, std::string_view controlId, double value) {
    parts.pendingInput.emplace_back([pad, id = std::string(controlId), value] { pad->setValue(id, value); });
}

}  // namespace

void Engine::Parts::pollEvents() {
    // Not every change of size comes as an event: one that the system thought made already does not.
    followWindow();
    SDL_Event event;
    while (SDL_PollEvent(&event)) guarded("system event", [&] { take(event); });
    // The list is swapped out first, so a focus change injected by a handler waits for the next
    // poll instead of growing the vector under the loop.
    for (const bool now : std::exchange(pendingFocus, {})) {
        // Repeats are dropped: while focused, a pending true, false, false, true emits just false
        // and then true.
        if (std::exchange(focused, now) == now) continue;
        if (!now) {
            // Touches still held end, and input already queued is delivered, before the game hears
            // that focus is gone; otherwise a press from before the loss would arrive after it.
            touches.enqueue({Action::CancelAll});
            deliverInput();
        }
        guarded("focus change", [&] { engine.focusChanged.emit(now); });
    }
}

void Engine::Parts::deliverInput() {
    guarded("touches", [this] { touches.process(); });
    // Input that a handler injects lands in the fresh list and waits for the next delivery.
    for (const auto& deliver : std::exchange(pendingInput, {})) guarded("input handler", deliver);
}

// In a 1920x1200 window a 1280x720 picture is drawn 1920x1080 with bars of 60 above and below, so
// pixel y 600 becomes (600 - 60) / 1080, half the stage's height. A point in a bar falls outside
// the stage, below 0 or past its far edge.
Point Engine::Parts::pixelsToStage(Point pixel) const {
    const Rect area = window.pictureArea();
    return {(pixel.x - area.x) * stage->stageWidth() / area.width,
            (pixel.y - area.y) * stage->stageHeight() / area.height};
}

void Engine::Parts::take(const SDL_Event& event) {
    const auto onStage = [this](int x, int y) { return pixelsToStage(window.pointerToPixels({1.0 * x, 1.0 * y})); };
    switch (event.type) {
        case SDL_QUIT: return engine.quit();
        case SDL_WINDOWEVENT: return takeWindowEvent(event);
        case SDL_MOUSEMOTION: return engine.injectMouseMove(onStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return engine.injectMouseButton(event.type == SDL_MOUSEBUTTONDOWN, onStage(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL:
            return engine.injectWheel(event.wheel.preciseY, onStage(event.wheel.mouseX, event.wheel.mouseY));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return takeFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = keyOf(event.key.keysym))
                queueKey(*this, {*key, event.key.repeat != 0}, event.type == SDL_KEYDOWN);
            return;
        case SDL_TEXTINPUT: return engine.injectText(event.text.text);
        // Here `which` is an index into the devices present; in the other controller events it is
        // the instance id that `controllers` is keyed by.
        case SDL_CONTROLLERDEVICEADDED: return openController(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return takeController(event);
        default: return;
    }
}

void Engine::Parts::takeWindowEvent(const SDL_Event& event) {
    if (headless) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.injectFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.injectFocus(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: return followWindow();
        case SDL_WINDOWEVENT_EXPOSED:
            // While frames are stopped, a window that is uncovered has to be repainted here.
            if (frameRate == 0) engine.draw();
            return;
        default: return;
    }
}

void Engine::Parts::followWindow() {
    if (window.measure()) engine.resized.emit();
}

void Engine::Parts::takeFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad's fingers move the mouse; only a screen's are touches.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as a fraction of the window, 0 to 1, so it is multiplied by the
    // size in pixels: 0.5 across 1920 is 960.
    const Point point = pixelsToStage({finger.x * window.size().x, finger.y * window.size().y});
    if (event.type == SDL_FINGERDOWN) {
        // Takes the lowest number not in use: with 0 and 2 held, a new finger becomes 1.
        int id = 0;
        while (std::ranges::any_of(fingers, [id](const auto& entry) { return entry.second == id; })) ++id;
        return engine.injectFingerDown(fingers.try_emplace(finger.fingerId, id).first->second, point);
    }
    const auto found = fingers.find(finger.fingerId);
    // A move or lift whose press was never taken in has no number and is dropped.
    if (found == fingers.end()) return;
    if (event.type == SDL_FINGERMOTION) return engine.injectFingerMove(found->second, point);
    engine.injectFingerUp(found->second, point);
    fingers.erase(found);
}

void Engine::Parts::openController(int deviceIndex) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A controller that is announced twice is opened once, and a headless run leaves real devices
    // alone so that only virtual ones count.
    if (controllers.contains(instance) || (headless && !SDL_JoystickIsVirtual(deviceIndex))) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    std::array<char, 33> id{};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), id.data(), id.size());
    const char* name = SDL_GameControllerName(controller);
    // The pad is listed at once, ahead of any value queued for it; removal goes through the queue
    // instead, behind the values that came before.
    gamepads().add(controllers[instance] = makeRef<Gamepad>(id.data(), name ? name : "Controller"));
}

void Engine::Parts::takeController(const SDL_Event& event) {
    // Axis and button events keep their instance id in the same place as device events, so one
    // read serves them all.
    const auto found = controllers.find(event.cdevice.which);
    if (found == controllers.end()) return;
    // A copy, because erasing the map's entry leaves `found` dangling while the queued removal
    // still needs the pad.
    const Ref<Gamepad> pad = found->second;
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(found->first));
        controllers.erase(found);
        pendingInput.emplace_back([pad] { gamepads().remove(pad); });
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (event.caxis.axis >= std::size(kGamepadAxes)) return;
        // 32767 becomes 1 and 16384 about 0.5; the lowest reading, -32768, ends just past -1.
        queueControl(*this, pad, kGamepadAxes[event.caxis.axis], 1.0 * event.caxis.value / SDL_JOYSTICK_AXIS_MAX);
    } else if (event.cbutton.button < std::size(kGamepadButtons)) {
        queueControl(*this, pad, kGamepadButtons[event.cbutton.button], event.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0);
    }
}

void Engine::injectFingerDown(int id, Point point) {
    parts_->touches.enqueue({Action::Down, id, point});
}

void Engine::injectFingerMove(int id, Point point) {
    parts_->touches.enqueue({Action::Move, id, point});
}

void Engine::injectFingerUp(int id, Point point) {
    parts_->touches.enqueue({Action::Up, id, point});
}

void Engine::injectMouseMove(Point point) {
    parts_->touches.enqueue({Action::Move, Touch::kMouse, point});
}

void Engine::injectMouseButton(bool down, Point point) {
    parts_->touches.enqueue({down ? Action::Down : Action::Up, Touch::kMouse, point});
}

void Engine::injectWheel(double notches, Point point) {
    parts_->touches.enqueue({Action::Wheel, Touch::kMouse, point, notches});
}

void Engine::injectKey(Key key, bool down) {
    queueKey(*parts_, {key}, down);
}

void Engine::injectText(std::string text) {
    parts_->pendingInput.emplace_back([text = std::move(text)] { keyboard().typed.emit(text); });
}

bool Engine::injectPad(std::string_view controlId, double value) {
    Ref<Gamepad>& pad = parts_->virtualController;
    if (!pad) {
        pad = makeRef<Gamepad>("virtual", "Virtual controller");
        // Queued ahead of the first value, so the pad is listed before that value is set.
        parts_->pendingInput.emplace_back([pad] { gamepads().add(pad); });
    }
    queueControl(*parts_, pad, controlId, value);
    // Answers at once from the pad's own controls, although the value itself waits for delivery.
    return pad->control(controlId) != nullptr;
}

void Engine::injectFocus(bool focused) {
    parts_->pendingFocus.push_back(focused);
}

}  // namespace engine
