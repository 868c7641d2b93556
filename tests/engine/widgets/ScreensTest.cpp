/*
 * Checks movement between screens and what lies over them, alerts and toasts. Screens ask for a
 * move by firing an event, and the navigator follows it only if the active screen's route allows
 * it. The tests keep references to screens, alerts and toasts that are on their way out, so that
 * they can still ask whether these were disposed. Fades and expiring messages advance only through
 * the frames that a test steps.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/text/TextField.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Buttons.h"
#include "engine/widgets/Navigator.h"
#include "engine/widgets/Overlay.h"
#include "engine/widgets/PanelScreen.h"
#include "engine/widgets/WidgetTest.h"

namespace engine {
namespace {

using ScreensTest = WidgetTest;

struct Page : Screen {
    bool initialized = false;
    void initialize() override { initialized = true; }
};

// The routes hold one target without a screen, "unregistered", and one screen, "b", that leads
// nowhere. With a fade of 0 the old screen is gone as soon as the move is made.
Ref<Navigator> addNavigator(double crossFadeSeconds) {
    std::vector routes{route<Page>("root", {"a", "unregistered"}), route<Page>("a", {"root", "b"}),
                       route<Page>("b", {})};
    return stage().add<Navigator>(routes, crossFadeSeconds);
}

TEST_F(ScreensTest, OnlyTheActiveScreenMovesAndOnlyAlongItsRoutes) {
    const auto navigator = addNavigator(0);
    const Ref<Screen> root = navigator->activeScreen();
    // "b" has a screen but is no target of the root, and "unregistered" is a target without a
    // screen. Neither may move the navigator.
    root->fire("b");
    root->fire("unregistered");
    EXPECT_EQ(navigator->activeId(), "root");

    root->fire("a");
    EXPECT_TRUE(root->disposed());
    EXPECT_TRUE(dynamic_cast<Page&>(*navigator->activeScreen()).initialized);
    // The root is no longer active, so its event is ignored although the active screen "a" does
    // lead to "b".
    root->fire("b");
    EXPECT_EQ(navigator->activeId(), "a");

    navigator->activeScreen()->fire("root");
    // Coming back makes a new root; the old one was disposed.
    EXPECT_NE(navigator->activeScreen(), root.get());
}

// Its content is 3000 units high, so there is room to scroll to the offsets used below.
struct TallPage : PanelScreen {
    void initialize() override {
        const auto filler = body().add<Control>();
        filler->setMinSize({0, 3000});
    }
};

TEST_F(ScreensTest, AMoveBackFindsTheScreenScrolledWhereItWasLeftAndAnyOtherMoveAtTheTop) {
    std::vector routes{route<TallPage>("root", {"list"}), route<TallPage>("list", {"root", "detail"}),
                       route<TallPage>("detail", {"list", "more"}), route<TallPage>("more", {"list", "detail"})};
    const auto navigator = stage().add<Navigator>(routes);
    navigator->setSize(stage().stageWidth(), stage().stageHeight());
    // Fires the event, checks that the move took place and gives the offset the new screen starts
    // with.
    const auto go = [&](std::string_view id) {
        navigator->activeScreen()->fire(id);
        EXPECT_EQ(navigator->activeId(), id);
        return navigator->activeScreen()->scrolled();
    };
    EXPECT_EQ(go("list"), 0);
    navigator->activeScreen()->scrollTo(500);
    EXPECT_EQ(go("detail"), 0);
    EXPECT_EQ(go("list"), 500);
    // Going back to the list dropped the detail screen, so moving forward opens it at the top.
    EXPECT_EQ(go("detail"), 0);
    navigator->activeScreen()->scrollTo(200);
    EXPECT_EQ(go("more"), 0);
    EXPECT_EQ(go("detail"), 200);
    EXPECT_EQ(go("more"), 0);
    // The way here was root, list, detail, more. The move goes back past the detail screen, and
    // the list still has its offset.
    EXPECT_EQ(go("list"), 500) << "from further on";
    EXPECT_EQ(go("root"), 0);
    // The return to the root forgot the list, so its 500 no longer counts.
    EXPECT_EQ(go("list"), 0) << "opened anew";

    EXPECT_EQ(go("root"), 0);
    navigator->activeScreen()->scrollTo(300);
    EXPECT_EQ(go("list"), 0);
    // Unlike a move back by an event, this doesn't restore the 300 at which the root was left.
    navigator->returnToRoot();
    EXPECT_EQ(navigator->activeScreen()->scrolled(), 0) << "put away and taken up again";
}

TEST_F(ScreensTest, ACrossFadeAnnouncesItsEndOnceAndMayEndTheNavigator) {
    Navigator* navigator = addNavigator(0.3);
    int notices = 0;
    navigator->transitionCompleted.connect([&] {
        ++notices;
        // Disposes the navigator from inside its own signal, which it has to survive.
        navigator->dispose();
    });
    const Ref<Screen> root = navigator->activeScreen();
    root->fire("a");
    // A third of the fade has passed, so the old screen is still on show.
    wait(0.1);
    EXPECT_FALSE(root->disposed());

    // A new move during a fade ends the old one at once, and the root goes with it.
    navigator->activeScreen()->fire("b");
    EXPECT_TRUE(root->disposed());
    wait(1);
    EXPECT_EQ(notices, 1);
}

TEST_F(ScreensTest, AlertsAreModalAndOneKeyAnswersOnlyOne) {
    std::vector<std::string> answers;
    stage().add<PushButton>("Behind")->triggered.connect([&] { answers.emplace_back("Behind"); });
    const auto record = [&](int, const std::string& label) { answers.push_back(label); };
    Alert::show({.message = "Lower", .buttons = {"OK"}}, record);
    // Button 2, "Cancel", is what the Back key answers. Its handler opens another alert at once,
    // while "Lower" still waits underneath.
    Alert::show({.message = "Upper", .buttons = {"Use", "Sell", "Cancel"}, .cancelButton = 2},
                [&](int index, const std::string& label) {
                    record(index, label);
                    Alert::show({.message = "Sure?", .buttons = {"Yes", "No"}}, record);
                });

    tap("Behind");
    press(Key::Back);
    // This reaches "Sure?", which names no cancel button, so nothing is answered, and the key must
    // not fall through to "Lower" either.
    press(Key::Back);
    tap("No");
    // Enter answers "Lower" with its only button, and then the button behind can be reached again.
    press(Key::Enter);
    tap("Behind");
    EXPECT_EQ(answers, (std::vector<std::string>{"Cancel", "No", "OK", "Behind"}));
}

// Of messages that grow a word at a time, those that would wrap to a word alone end on two words in an alert.
TEST_F(ScreensTest, AnAlertsMessageNeverEndsOnAWordAlone) {
    int alone = 0;
    std::string message = "Close both copies and start";
    for (int words = 0; words < 40; ++words) {
        message += words % 3 == 0 ? " one." : " again";
        const auto alert = Alert::show({.message = message, .buttons = {"OK"}});
        // Settles the layout without a frame, so the field's width and format are final when they
        // are read below.
        stage().validate();
        const std::vector<VisibleText> texts = stage().visibleTexts();
        const auto shown = std::ranges::find(texts, message, &VisibleText::text);
        ASSERT_NE(shown, texts.end());
        const auto& field = dynamic_cast<const TextField&>(*shown->object);
        // The same text at the same width, but with each line filled, tells whether this message
        // would have ended on one word.
        TextFormat greedy = field.format();
        greedy.noLoneLastWord = false;
        const auto lastLine = [&](const TextLayout& layout) {
            // Counted from the end of the text, which works because the messages don't end in a
            // blank.
            const std::size_t length = layout.lines.back().glyphs.size();
            return utf8Decode(layout.plainText).substr(utf8Decode(layout.plainText).size() - length);
        };
        if (lastLine(TextLayout(message, greedy, false, field.width())).find(' ') == std::u32string::npos) ++alone;
        EXPECT_NE(lastLine(TextLayout(message, field.format(), false, field.width())).find(' '), std::u32string::npos)
            << message;
        // Closes the alert so that the next message is shown without this one over or under it.
        alert->answer(0);
    }
    // Without such a case the loop would prove nothing.
    EXPECT_GT(alone, 0) << "no message tried would have ended on a word alone";
}

TEST_F(ScreensTest, ToastsStackBelowAlertsAndOnlyMessagesExpire) {
    const auto content = makeRef<PushButton>("Accept");
    const auto lasting = Toast::showContent(content);
    const auto alert = Alert::show({.message = "Hm", .buttons = {"OK"}});
    const auto passing = Toast::showMessage("Saved");
    stage().validate();
    // The newer toast stands above the older one.
    EXPECT_LT(passing->stageBounds().bottom(), lasting->stageBounds().y);
    // The alert covers the toasts, even at the place of their own button.
    EXPECT_EQ(stage().objectAt(middleOf("Accept")), alert.get());

    // Long enough for the message to expire, while the toast with content stays.
    wait(3.1);
    EXPECT_TRUE(passing->disposed());
    alert->answer(0);
    EXPECT_EQ(stage().objectAt({5, 5}), &stage());
    // The toast is closed from a signal of the button it holds, and the button is disposed with
    // it.
    content->triggered.connect([&] { lasting->close(); });
    tap("Accept");
    EXPECT_TRUE(content->disposed());
}

}  // namespace
}  // namespace engine
