// What the layout of the screens depends on, one row of a table of tests that look at where things stand: a shape of
// screen, a lettering and, for the HUD, the way of steering.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/TextField.h"
#include "playtest/Playtest.h"

struct LayoutCase {
    int width;
    int height;
    const char* lang;
    bool pads = false;  ///< Steering by the two engine pads, not by the stick.

    PlaytestOptions options() const { return {.width = width, .height = height, .lang = lang}; }
};

inline void PrintTo(const LayoutCase& layout, std::ostream* out) {
    *out << layout.width << "x" << layout.height << " " << layout.lang << (layout.pads ? " pads" : "");
}

/// Names a row as "1280x720en", so that the test's name stays short.
inline std::string LayoutName(const testing::TestParamInfo<LayoutCase>& row) {
    const LayoutCase& layout = row.param;
    return std::to_string(layout.width) + "x" + std::to_string(layout.height) + layout.lang +
           (layout.pads ? "Pads" : "");
}

/// Where the letters of a sighted text lie on the stage, which may be less than its field.
inline engine::Rect LettersOf(const Sighting& seen, const engine::TextField& field) {
    // The field's own scale is in its width but not in its letters' bounds.
    const double scale = seen.bounds.width * field.scale() / field.width();
    const engine::Rect letters = field.textBounds();
    return {seen.bounds.x + letters.x * scale, seen.bounds.y + letters.y * scale, letters.width * scale,
            letters.height * scale};
}
