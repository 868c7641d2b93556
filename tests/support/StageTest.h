// A fixture with a small engine that has no window: one stage unit is one pixel, and the stage is black.
#pragma once

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/PixelBuffer.h"
#include "engine/display/Stage.h"
#include "engine/platform/Engine.h"
#include "support/TempDataFolder.h"

class StageTest : public testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    void step() { app.step(1.0 / 60); }
    /// A coloured rectangle, put on top of `parent`.
    static Ref<engine::Quad> addQuad(engine::Container& parent, const engine::Rect& rect,
                                     engine::Color color = engine::kWhite);
    /// Draws the stage and compares one pixel, within rounding.
    testing::AssertionResult shows(int x, int y, engine::Color rgb);

    /// Also the assets folder.
    TempDataFolder folder;
    engine::Engine app{{.width = kWidth,
                        .height = kHeight,
                        .headless = true,
                        .atlasPagesWhenShown = true,
                        .assetsFolder = folder.path()}};
    engine::Stage& root = engine::stage();
};
