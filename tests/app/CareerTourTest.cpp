// A career away from the story, played through the game by input: each test one of a pilot's trades. Money, ships
// and standing with a station are arranged where they are not what is tried.
#include <gtest/gtest.h>

#include "playtest/GameTest.h"
#include "playtest/Pilot.h"
#include "rules/career/MissionCard.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/galaxy/DBs.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/CargoData.h"
#include "rules/save/Save.h"

namespace {

using namespace ButtonNames;

class Career : public GameTest {
protected:
    Pilot pilot{game};
};

Pilot::CardFilter Kind(const MissionType* kind, std::string_view target = {}) {
    return [kind, target = std::string(target)](const MissionCard& card) {
        return card.Type == kind && (target.empty() || card.TargetStation->Name == target);
    };
}

std::int64_t Balance() {
    return Game::save->_cargo->balance;
}

TEST_F(Career, ErrandsAreRunBetweenSolAndSirius) {
    game.set("reputation.Thunder Station", "30");
    game.set("balance", "2000000");
    game.set("ship", "Delver");

    pilot.visit("Thunder Station", BUTTON_SCREEN_PORT_MISSIONS);
    for (const MissionType* kind : {MissionType::FindGoods, MissionType::MoneyHelp}) pilot.takeCard(Kind(kind));
    pilot.takeCard(Kind(MissionType::Courier, "Fort Bessel"));
    pilot.visit("Gagarin Port", BUTTON_SCREEN_PORT_MISSIONS);
    pilot.takeCard(Kind(MissionType::TransferGoods, "Fort Bessel"));
    ASSERT_EQ(Game::save->_progress.missions.size(), 4U);

    pilot.visit("Fort Bessel", BUTTON_SCREEN_PORT_MISSIONS);
    pilot.handInCard(Kind(MissionType::Courier));
    pilot.handInCard(Kind(MissionType::TransferGoods));
    const MissionCard& wanted = *Game::save->_progress.missions.at(0);
    ASSERT_EQ(wanted.Type, MissionType::FindGoods);
    pilot.buyGoods("Fort Bessel", *wanted.TargetGoods, wanted.TargetGoodsCount);

    pilot.visit("Thunder Station", BUTTON_SCREEN_PORT_MISSIONS);
    const std::int64_t before = Balance();
    pilot.handInCard(Kind(MissionType::MoneyHelp));
    const std::int64_t given = before - Balance();
    EXPECT_GT(given, 0);
    pilot.handInCard(Kind(MissionType::FindGoods));
    EXPECT_GT(Balance(), before - given);
    EXPECT_EQ(Game::save->_cargo->GetCargoTypeCount(GoodsType::BasicMedicines), 0);
    EXPECT_TRUE(Game::save->_progress.missions.empty());
}

}  // namespace
