// The fixture of tests that need the running game: a new game in Sol with the lessons declined, ready to fly.
#pragma once

#include <gtest/gtest.h>

#include "playtest/Playtest.h"

class GameTest : public testing::Test {
protected:
    explicit GameTest(const PlaytestOptions& options = {}) : game(options) {}

    void SetUp() override { game.newGame(true); }

    Playtest game;
};
