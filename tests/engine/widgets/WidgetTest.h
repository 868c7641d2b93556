// A stage of 711 x 400 units without a window, and fingers to use on it.
#pragma once

#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/platform/Engine.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

// Base for tests that need a stage. Each finger or key event is followed by a frame, so its effect
// can be checked right after the call.
class WidgetTest : public testing::Test {
protected:
    static constexpr double kStageHeight = 400;

    explicit WidgetTest(int pixelWidth = 1280, int pixelHeight = 720)
        : engine({.title = "", .width = pixelWidth, .height = pixelHeight, .headless = true, .assetsFolder = ""}) {
        // Multiplied as doubles first, so 400 * 1280 / 720 keeps its fraction, 711.1.
        stage().setStageSize(kStageHeight * pixelWidth / pixelHeight, kStageHeight);
    }

    void wait(double seconds) {
        // Steps whole frames, so even a wait of 0.01 runs one.
        for (; seconds > 0; seconds -= 1.0 / 60) engine.step(1.0 / 60);
    }
    void down(Point point) {
        engine.injectFingerDown(0, point);
        frame();
    }
    void up(Point point) {
        engine.injectFingerUp(0, point);
        frame();
    }
    /// Goes down and moves over so many frames, without lifting.
    void slide(Point from, Point to, int frames = 10) {
        down(from);
        for (int i = 1; i <= frames; ++i) {
            // Reckoned from the start each time, so no error adds up and the last frame lands on
            // the target.
            engine.injectFingerMove(0, from + (to - from) * (1.0 * i / frames));
            frame();
        }
    }
    void tap(Point point) {
        down(point);
        up(point);
    }
    void tap(std::string_view name) { tap(middleOf(name)); }
    void press(Key key) {
        engine.injectKey(key, true);
        engine.injectKey(key, false);
        frame();
    }

    /// The topmost node of that name, or null.
    static DisplayObject* find(std::string_view name, DisplayObject& within = stage()) {
        DisplayObject* found = within.name == name ? &within : nullptr;
        if (!within.asContainer()) return found;
        for (const auto& child : within.asContainer()->children()) {
            // A later child replaces an earlier match, since later children lie on top, and a
            // match inside a node replaces the node itself.
            if (DisplayObject* below = find(name, *child)) found = below;
        }
        return found;
    }
    static Point middleOf(std::string_view name) {
        const Ref<DisplayObject> node = find(name);
        // The name must be on the stage. Scrolling moves the node, so its bounds are read only
        // afterwards.
        scrollIntoView(*node);
        return node->stageBounds().center();
    }

    Engine engine;

private:
    void frame() { engine.step(1.0 / 60); }
};

}  // namespace engine
