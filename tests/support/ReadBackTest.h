// The fixture of tests that save a game and read it back: the starter ship's record is the live ship's.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "rules/save/Save.h"
#include "rules/save/ShipData.h"
#include "support/RulesTest.h"

class ReadBackTest : public RulesTest {
protected:
    ReadBackTest() { Save::liveShipRecord = ShipData::StartShip; }

    /// What loading the slot says on stderr: nothing when the game reads back whole.
    static std::string LoadingSays(int slot) {
        testing::internal::CaptureStderr();
        Save::MakeLive(Save::LoadGame(slot));
        return testing::internal::GetCapturedStderr();
    }
};
