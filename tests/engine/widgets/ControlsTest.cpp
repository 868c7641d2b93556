/*
 * Works the controls the way a player would, with injected fingers, wheel, keys and text, and
 * checks their values and the signals they send. The controls sit inside a scroll view, so a drag
 * can belong either to the control or to the scroller, and several tests settle which of them gets
 * it. Controls are mostly found by name, and time passes only as the tests step frames.
 */
#include "engine/widgets/Lists.h"
#include "engine/widgets/Ranges.h"
#include "engine/widgets/SoftKeyboard.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TileGrid.h"
#include "engine/widgets/WidgetTest.h"

namespace engine {
namespace {

/// Controls go into a scroll view that covers the stage.
class ControlsTest : public WidgetTest {
protected:
    // The view is a member with an initializer, so it already exists when this body sizes it.
    ControlsTest() { view->setSize(stage().stageWidth(), kStageHeight); }

    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return view->content().add<T>(std::forward<Args>(args)...);
    }
    // Far taller than the 400 units of the view, so that there is something to scroll.
    void makeScrollable() { add<Control>()->setHeight(3000); }

    Ref<ScrollView> view = stage().add<ScrollView>();
};

TEST_F(ControlsTest, AButtonFiresOnReleaseUnlessTheFingerLeftOrScrolled) {
    const auto button = add<PushButton>("Go");
    button->setHeight(200);
    makeScrollable();
    int presses = 0;
    button->triggered.connect([&] { ++presses; });

    // A faded button must still take presses.
    button->setAlpha(0.3);
    down({100, 100});
    EXPECT_TRUE(button->pressed());
    up({100, 100});
    EXPECT_EQ(presses, 1);

    // Moves only 8 units, but across the button's lower edge at 200, so the release doesn't count.
    // The next drag stays on the button and loses the press by scrolling instead, even before the
    // finger lifts.
    slide({100, 195}, {100, 203});
    up({100, 203});
    slide({100, 100}, {100, 60});
    EXPECT_FALSE(button->pressed());
    up({100, 60});
    EXPECT_EQ(presses, 1);
}

TEST_F(ControlsTest, ScrollingCoastsSpringsBackAndFollowsTheWheel) {
    makeScrollable();
    slide({100, 300}, {100, 200});
    up({100, 200});
    const double released = view->scrollOffset();
    wait(3);
    EXPECT_GT(view->scrollOffset(), released + 100);

    view->setScrollOffset(0);
    // Pulling down at the top takes the offset below zero while the finger holds it. After the
    // release it must return to exactly 0.
    slide({100, 100}, {100, 300});
    EXPECT_LT(view->scrollOffset(), 0);
    up({100, 300});
    wait(1.5);
    EXPECT_EQ(view->scrollOffset(), 0);

    engine.injectWheel(-2, {100, 100});
    wait(1);
    EXPECT_GT(view->scrollOffset(), 50);
}

TEST_F(ControlsTest, AnOffsetAskedForEarlyWaitsForTheContent) {
    // There is no content yet, so the wish has to be kept until the layout knows a height: 3000 -
    // 400 = 2600.
    view->scrollToEnd();
    makeScrollable();
    EXPECT_EQ(view->scrollOffset(), 3000 - kStageHeight);
}

TEST_F(ControlsTest, ASliderTakesSidewaysDragsAndLeavesScrollsAlone) {
    const auto slider = add<Slider>(-1, 1, -1);
    makeScrollable();
    slide({400, 20}, {400, 2});
    up({400, 2});
    EXPECT_EQ(slider->value(), -1);

    // The first drag may have scrolled the view, so the slider is brought back under the finger's
    // next start.
    view->setScrollOffset(0);
    // Goes 185 units down but 702 sideways, so the slider keeps the drag and the view stays put.
    slide({8, 15}, {710, 200});
    up({710, 200});
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(view->scrollOffset(), 0);
}

TEST_F(ControlsTest, AStepperRepeatsQuicklyAndAnnouncesOnlyChanges) {
    const auto stepper = add<Stepper>(0, 50);
    std::vector<double> values;
    stepper->changed.connect([&](double value) { values.push_back(value); });
    tap("minus");
    tap("plus");
    // The minus at the lowest value changes nothing and so is not announced.
    EXPECT_EQ(values, std::vector<double>{1});

    down(middleOf("plus"));
    wait(1.4);
    EXPECT_GT(values.size(), 11u);
    // Changed while the finger still holds the button. Steps of 7 needn't land on 50, so the value
    // has to stop at the maximum.
    stepper->step = 7;
    wait(1);
    up(middleOf("plus"));
    EXPECT_EQ(stepper->value(), 50);

    // A lower maximum pulls the value from 50 down to 20, and that counts as a change.
    stepper->setMaximum(20);
    EXPECT_EQ(values.back(), 20);
}

TEST_F(ControlsTest, ChoicesAnnounceChangesFromFingersAndFromCode) {
    std::vector<int> heard;
    const auto record = [&](int index) { heard.push_back(index); };
    const auto tabs = add<TabBar>(std::vector<std::string>{"Buy", "Sell"});
    const auto list = add<ListView>();
    list->addRow("Hull", "50%");
    tabs->changed.connect(record);
    list->changed.connect(record);
    add<CheckBox>("Mods")->changed.connect(record);

    for (const char* name : {"Buy", "Sell", "Hull", "Hull", "Mods"}) tap(name);
    tabs->setSelectedIndex(0);
    // "Buy" was selected already and the second "Hull" changes nothing, so neither is heard. What
    // remains is Sell 1, Hull 0, Mods 1 and, from code, Buy 0.
    EXPECT_EQ(heard, (std::vector{1, 0, 1, 0}));
}

TEST_F(ControlsTest, APickerOffersALongListAndTakesItAlongWhenItGoes) {
    EXPECT_EQ(makeRef<Picker>(std::vector<Picker::Item>{})->selectedItem(), nullptr);
    std::vector<Picker::Item> items;
    for (int i = 0; i <= 60; ++i) items.push_back({"Item " + std::to_string(i), std::to_string(i)});
    const auto picker = add<Picker>(items);
    picker->name = "picker";

    tap("picker");
    tap("Item 60");
    EXPECT_EQ(picker->selectedItem()->value, "60");
    EXPECT_EQ(find("Item 60"), nullptr);

    tap("picker");
    // Opened again, the list must show the chosen last item without any scrolling.
    EXPECT_LT(find("Item 60")->stageBounds().bottom(), kStageHeight);
    // The open list has to go with its picker, or it would be left behind on the stage.
    view->dispose();
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(ControlsTest, AnInputTakesBothKeyboardsUntilATapElsewhere) {
    const auto input = add<TextInput>("Search");
    // The soft keyboard knows no input; its signal hands each key on.
    add<SoftKeyboard>()->keyReleased.connect([&](const SoftKey& key) { input->type(key); });
    int entered = 0;
    input->entered.connect([&] { ++entered; });

    // Shift holds until it is tapped again, which is why it comes once before "S" and once before
    // "o".
    for (const char* key : {"Search", "shift", "S", "shift", "o", "space", "?123", "7", "enter"}) tap(key);
    engine.injectText("яж");
    press(Key::Backspace);
    // Backspace took one whole character, not one byte of it.
    EXPECT_EQ(input->text(), "So 7я");
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(TextInput::anyFocused());

    tap({300, 390});
    press(Key::Backspace);
    EXPECT_FALSE(TextInput::anyFocused());
    EXPECT_EQ(input->text(), "So 7я");
}

TEST_F(ControlsTest, TilePagesSnapAndFollowTheirDots) {
    const auto grid = add<TileGrid>();
    grid->setItems(std::vector<TileGrid::Item>(58, {"Star"}));
    ASSERT_EQ(grid->pageCount(), 4);

    slide({600, 100}, {450, 100});
    up({450, 100});
    wait(1);
    EXPECT_EQ(grid->page(), 1);
    // Dots are named from 1 and pages counted from 0, so "page4" leads to page 3.
    tap("page4");
    wait(1);
    EXPECT_EQ(grid->page(), 3);
}

}  // namespace
}  // namespace engine
