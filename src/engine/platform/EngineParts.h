// What the Engine is made of, shared by its source files.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/display/Painter.h"
#include "engine/display/Stage.h"
#include "engine/input/Gamepads.h"
#include "engine/input/TouchProcessor.h"
#include "engine/platform/DrawingWarmup.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Window.h"
#include "engine/text/GlyphAtlas.h"

union SDL_Event;

namespace engine {

struct Engine::Parts {
    Parts(Engine& owner, const EngineOptions& options);

    /// Takes in what the system has to tell, and then the changes of focus.
    void pollEvents();
    /// Hands the frame's touches, keys and controller changes to the game.
    void deliverInput();
    void paintStage(const Surface& surface);

    Engine& engine;
    const bool headless;
    const bool atlasPagesWhenShown;
    // First, because the others need its GL context to the end.
    Window window;
    Painter painter;
    GlyphAtlas glyphs;
    Assets assets;
    Ref<Stage> stage = makeRef<Stage>();
    /// Where screenshots are drawn, and without a window every frame.
    Ref<GpuTexture> offscreen;
    /// Before the window goes, since it draws with a context of the window's. It goes, and its context with the room
    /// that that holds, once it is done.
    std::unique_ptr<DrawingWarmup> warmup;
    std::set<TargetedDrawState> readied;

    TouchProcessor touches{*stage};
    std::vector<std::function<void()>> pendingInput;
    std::vector<bool> pendingFocus;
    /// By the system's ids.
    std::map<std::int64_t, int> fingers;
    std::map<int, Ref<Gamepad>> controllers;
    Ref<Gamepad> virtualController;

    bool focused = true;
    bool quitting = false;
    bool rehearseFirst = false;
    int frameRate = 60;
    DrawStats stats;

private:
    void take(const SDL_Event& event);
    void takeWindowEvent(const SDL_Event& event);
    /// Measures the window, and tells of a change of its size.
    void followWindow();
    void takeFinger(const SDL_Event& event);
    void takeController(const SDL_Event& event);
    void openController(int deviceIndex);
    Point pixelsToStage(Point pixel) const;
};

}  // namespace engine
