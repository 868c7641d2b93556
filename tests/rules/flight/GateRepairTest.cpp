/*
 * Checks when a gate repair is offered, accepted and paid for, using a small stand-alone story set
 * up by the fixture. Offer decides how many answers are shown, Accept takes payment and marks one
 * side repaired, and Report turns the result into text.
 */
#include "rules/flight/GateRepair.h"

#include "rules/goods/GoodsType.h"
#include "rules/quests/QuestSettings.h"
#include "rules/quests/StoryPart.h"
#include "support/RulesTest.h"

namespace {

using namespace GateRepair;

class GateRepairTest : public RulesTest {
protected:
    GateRepairTest() {
        Game::eQuests = {makeRef<StorySteps>()};
        Game::eQuestsSettings.assign(1, {});
        Game::eQuestsSettings[0].ID = kQuest;
    }
    // The quest lists are global, so they are emptied for the tests that follow.
    ~GateRepairTest() override {
        Game::eQuests.clear();
        Game::eQuestsSettings.clear();
    }

    static size_t AnswersOffered(const SideSteps& steps = {}) {
        const auto offer = Offer(save(), steps);
        return offer ? offer->Answers().size() : 0;
    }
    // The balance is set outright while the diamonds are added to what the hold contains.
    static void Fund(int repairs) {
        save()._cargo->balance = kPrice * repairs;
        save()._cargo->AddCargo(GoodsType::ZentarksDiamond, repairs);
    }
};

TEST_F(GateRepairTest, TheQuestOpensTheOfferAndTheMeansAddTheSecondAnswer) {
    EXPECT_EQ(AnswersOffered({12, 12, 12}), 0U);
    save()._quests.Quests.push_back({.ID = kQuest, .isCompleted = true});
    save()._cargo->balance = kPrice;
    EXPECT_EQ(AnswersOffered(), 1U);
    // The money alone isn't enough; a repair also takes one diamond.
    EXPECT_FALSE(Accept(save(), "Isar", {}));
    Fund(1);
    EXPECT_EQ(AnswersOffered(), 2U);
}

TEST_F(GateRepairTest, EachSideIsPaidForOnce) {
    Fund(2);
    const auto first = Accept(save(), "Isar", {});
    ASSERT_TRUE(first);
    EXPECT_TRUE(Report(*first).text.ends_with(" Wolf 1462"));
    EXPECT_FALSE(Accept(save(), "Isar", {}));
    EXPECT_FALSE(Accept(save(), "Sol", {}));
    EXPECT_EQ(save()._cargo->balance, kPrice);

    // Reloads the gates from the save, so the first side's repair must have been stored for the
    // second to report its partner as repaired.
    save()._extra2.LoadGatesData();
    EXPECT_TRUE(Accept(save(), "Wolf 1462", {}).value().partnerRepaired);
    EXPECT_EQ(save()._cargo->balance, 0U);
    EXPECT_EQ(save()._cargo->cargoTotal(), 0);
}

TEST_F(GateRepairTest, TheQuestsOwnRepairIsFree) {
    save()._quests.questsActiveID[1] = kQuest;
    EXPECT_EQ(AnswersOffered({0, 12, 0}), 2U);
    // With the quest active, step 12 shows both answers but Accept refuses; at 13 it succeeds and
    // the balance stays untouched.
    EXPECT_FALSE(Accept(save(), "Isar", {0, 12, 0}));
    EXPECT_TRUE(Accept(save(), "Isar", {0, 13, 0}));
    EXPECT_EQ(save()._cargo->balance, CargoData::kStartBalance);
}

}  // namespace
