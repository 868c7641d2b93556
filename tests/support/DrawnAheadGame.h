#pragma once

#include <gtest/gtest.h>

#include "playtest/Playtest.h"

/// A new game as the game itself runs, with every atlas page drawn ahead while the title stands and each frame drawn,
/// which is when bands of pictures go to the card.
class DrawnAheadGame : public testing::Test {
protected:
    void SetUp() override {
        constexpr double kLongestDrawingSeconds = 60;
        ASSERT_TRUE(game.waitForTitlePictures(kLongestDrawingSeconds));
        game.newGame(true);
        Play(1);
    }

    void Play(double seconds) { game.playDrawn(seconds); }

    Playtest game{{.atlasPagesAtStart = true}};
};
