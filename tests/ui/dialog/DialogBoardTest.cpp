/*
 * Checks how dialog text is broken into lines, and how the board behaves in a running game. The
 * wrapping test calls the function alone. The others start a `Playtest`, send lines over the bus
 * with SHOW_DIALOG, let game time pass, and then look at the screen, at the board's state or at
 * the events that come back. The last fixture repeats its test on several screen shapes and
 * languages, because there the places of things matter.
 */
#include "ui/dialog/DialogBoard.h"

#include <gtest/gtest.h>

#include <tuple>

#include "playtest/LayoutCase.h"
#include "playtest/Playtest.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Main.h"
#include "ui/hud/inGameUI.h"
#include "ui/hud/panels/enemiesControl.h"

namespace {

// Columns are not bytes: "раз два" fills 7 columns with 13 bytes. A word longer than the line
// stays whole, and a line break already in the text is kept. "星星 月" takes 4 + 1 + 2 = 7 columns,
// so "亮" moves down. "民用飞船" would fill 8 exactly, but then the comma would start the next line, so
// "船" goes down with it.
TEST(DialogWrapping, BreaksAtSpacesAndBetweenChineseCharactersAndCountsColumns) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"one two three", 7, "one two\nthree"},
        {"раз два три", 7, "раз два\nтри"},
        {"unpronounceable it", 7, "unpronounceable\nit"},
        {"ab\ncd ef", 4, "ab\ncd\nef"},
        // Chinese is twice as wide, has no blanks, and keeps its punctuation off the start of a line.
        {"星星 月亮", 7, "星星 月\n亮"},
        {"民用飞船，我们正与你联络", 8, "民用飞\n船，我们\n正与你联\n络"},
    };
    for (const auto& [words, columns, lines] : cases) EXPECT_EQ(DialogBoard::Wrap(words, columns), lines) << words;
}

class Dialogs : public testing::Test {
protected:
    Dialogs() {
        // Started before the subscription, so a dialog completed during the start is not counted.
        game.newGame(true);
        subscriptions += bus.on(Events::BUTTON_END_TOUCH, [this](const std::string& action) {
            completions += action == ButtonNames::BUTTON_ACTION_DIALOG_COMPLETE ? 1 : 0;
        });
    }

    // The closing 42 is the quest's number, which comes back as `questID` when an option is
    // chosen.
    static DialogText Line(const std::string& words, int seconds, const std::string& options = {}) {
        return {words, CharacterType::Eva, seconds, "", options, 42};
    }
    // A failed ASSERT here leaves only this helper; the test that called it goes on.
    void Say(std::vector<DialogText> lines) {
        bus.emit(Events::SHOW_DIALOG, lines);
        ASSERT_TRUE(game.waitUntil([] { return DialogBoard::_isOpened; }, 1));
    }
    void TapBoard() { game.tap(engine::Point{screen::width / 2.0, 30}); }

    Playtest game;
    // Declared after `game`, so it ends first and the handler is gone before the game is torn
    // down.
    Subscriptions subscriptions;
    int completions = 0;
};

// The first look, at 1.5 s, finds the run still under way with nothing completed. Two seconds
// later the count is back at 0 with one completion for the three entries, not one for each.
TEST_F(Dialogs, ARunOfLinesCompletesOnceEvenWhenItEndsInAnEmptyOne) {
    Say({Line("First.", 0), Line("Second.", 1), {}});
    game.wait(1.5);
    EXPECT_GT(DialogManager::dialogCount, 0);
    EXPECT_EQ(completions, 0);
    game.wait(2);
    EXPECT_EQ(DialogManager::dialogCount, 0);
    EXPECT_EQ(completions, 1);
}

// The line is given 0 seconds, yet it still stands 4 s after the first tap, so that tap must not
// dismiss it. The second one completes it within half a second.
TEST_F(Dialogs, OneTapFinishesTheTypingAndTheNextDismisses) {
    const std::string words = "Thirty characters or more take two seconds.";
    Say({Line(words, 0)});
    TapBoard();
    game.wait(4);
    EXPECT_TRUE(DialogBoard::_isOpened);
    TapBoard();
    game.wait(0.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Dialogs, AQuestionStaysUntilItIsAnswered) {
    std::vector<std::pair<int, int>> answers;
    subscriptions += bus.on(Events::DIALOG_BUTTON_END_TOUCH,
                            [&](const DialogAnswer& answer) { answers.emplace_back(answer.questID, answer.stepID); });
    // Options are `number=label` parts divided by semicolons, and the number of the chosen one
    // comes back as `stepID`: "Never" gives 6. The first part has no number, and the fourth must
    // not be offered.
    Say({Line("Well?", 0, "broken;5=Gladly;6=Never;7=Fourth;")});
    game.wait(3);
    // Neither the wait nor a tap on the board may close a question; the checks below still need
    // its answers on the screen.
    TapBoard();
    EXPECT_FALSE(game.sees("Fourth"));
    game.tap("Never");
    game.wait(0.5);
    EXPECT_EQ(answers, (std::vector{std::pair(42, 6)}));
    EXPECT_FALSE(game.sees("Gladly"));
    EXPECT_EQ(completions, 1);
}

// A fixture of its own, as the language is given when the `Playtest` is built.
class SpanishDialogs : public testing::Test {
protected:
    SpanishDialogs() { game.newGame(true); }

    Playtest game{{.lang = "es"}};
};

TEST_F(SpanishDialogs, SpeakersWithoutANameOfTheirOwnAreNamedInThePlayersLanguage) {
    const std::pair<const CharacterType*, std::string> speakers[] = {
        {CharacterType::Assistant, "Asistente"},
        {CharacterType::PoliceForces, "Seguridad del Sistema"},
        {CharacterType::Pirate4, "Pirata"},
        {CharacterType::Tourist2, "Turista"},
    };
    for (const auto& [speaker, name] : speakers) {
        bus.emit(Events::SHOW_DIALOG, std::vector{DialogText{"Hola.", speaker, 0}});
        EXPECT_TRUE(game.waitUntil([&, &name = name] { return game.sees(name); }, 3)) << speaker->Name();
        EXPECT_FALSE(game.sees(speaker->Name()));
        // Gives this speaker's line time to go before the next one is sent.
        game.wait(3);
    }
}

// The lessons open with a question whose answers stand at the left edge under the board, where the list of the ships
// nearby stands: the list steps out while they are asked and is back once one is chosen, on every shape of screen
// and in the lettering that makes them widest.
class FirstQuestion : public testing::TestWithParam<LayoutCase> {
protected:
    // `readDialogs` has to stop at the first question, as the test begins by finding its answers
    // on the screen.
    FirstQuestion() : game(GetParam().options()) {
        game.newGame(false);
        game.readDialogs();
    }

    /// The names that the list of nearby ships shows on the screen.
    int shipsListed() {
        // A name counts only if its left edge is on the screen, so a list that has slid out to the
        // left counts as none although its names still exist.
        const inGameUI& hud = *inGameUI::_instance.lock();
        int names = 0;
        for (const Ref<engine::DisplayObject>& element : hud.children()) {
            if (!dynamic_cast<const enemiesControl*>(element.get())) continue;
            for (const Sighting& seen : game.sightings()) {
                names += seen.object->isWithin(*element) && !seen.label.empty() && seen.bounds.x >= 0;
            }
        }
        return names;
    }

    Playtest game;
};

TEST_P(FirstQuestion, KeepsItsAnswersClearOfTheHudAndGivesTheShipsListBack) {
    ASSERT_TRUE(game.seesNamed("answer"));
    game.wait(2);
    const engine::Rect answers = DialogBoard::AnswersOnStage();
    // An empty rectangle meets nothing, so without this the loop below would pass with no answers
    // placed.
    ASSERT_FALSE(answers.empty());
    const inGameUI& hud = *inGameUI::_instance.lock();
    for (const Sighting& seen : game.sightings()) {
        if (seen.object->isWithin(hud)) {
            EXPECT_TRUE(seen.bounds.intersected(answers).empty()) << seen.label;
        }
    }

    // Choosing an answer ends the question; the wait gives the list time to slide back in.
    game.tap("TutorialText2.1");
    game.wait(2);
    EXPECT_GT(shipsListed(), 0) << "the list of nearby ships is back";
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstQuestion,
                         testing::Values(LayoutCase{1280, 720, "en"}, LayoutCase{1280, 720, "cn"},
                                         LayoutCase{1920, 1080, "ru"}, LayoutCase{1024, 768, "en"},
                                         LayoutCase{1024, 768, "cn"}, LayoutCase{800, 480, "cn"},
                                         LayoutCase{1280, 1024, "pt"}),
                         LayoutName);

}  // namespace
