// The ship's log lists each system's unpaid fine as it stands, up to a full purse.
#include <gmock/gmock.h>

#include <algorithm>

#include "playtest/GameTest.h"
#include "rules/common/Game.h"
#include "rules/common/StringSupport.h"
#include "rules/save/Save.h"
#include "rules/save/SaveBounds.h"

namespace {

class CareerFines : public GameTest {};

TEST_F(CareerFines, TheLogShowsAFineOfAFullPurseAsItStands) {
    Game::save->_progress.AddSystemFine("Sol", 1);
    // The loop changes a fine only where an entry for Sol already exists, so a fine of 1 is booked
    // first.
    for (SystemProgressData& system : Game::save->_progress.systemProgress) {
        if (system.Name == "Sol") system.Fine = SaveBounds::kMostFine;
    }
    game.run("set action BUTTON_SCREEN_MISSIONS_SHIP\nwait 1");
    std::vector<std::string> sums;
    for (const Sighting& seen : game.sightings()) {
        if (seen.label.ends_with(" CR")) sums.push_back(seen.label);
    }
    EXPECT_THAT(sums, testing::Contains(StringSupport::PriceAddDots(UINT32_MAX, " CR")));
    // A sum of UINT32_MAX squeezed through a signed 32-bit number would read -1, which this check
    // catches. Each also passes on an empty list, but Contains above has already failed in that
    // case.
    EXPECT_THAT(sums, testing::Each(testing::Not(testing::StartsWith("-")))) << "no sum shows below nothing";
}

}  // namespace
