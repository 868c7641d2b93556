/*
 * Checks where layout groups put their items and how labels fit text into the room they get.
 * Placement is tested on a group without a stage that is validated by hand, while changes over
 * time are tested on the stage, where drawing a frame settles the layout. Most label tests look at
 * the text field that is the label's first child, since the number of lines and the final letter
 * size are read there.
 */
#include "engine/widgets/Label.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/Strings.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/WidgetTest.h"

namespace engine {
namespace {

using LayoutTest = WidgetTest;

// A control with nothing but a smallest size and, if given, a share of the width.
Ref<Control> box(Size size, double percentWidth = 0) {
    auto control = makeRef<Control>();
    control->setMinSize(size);
    control->setPercentWidth(percentWidth);
    return control;
}

// Lays the nodes out in a group of 210 x 110 with a padding of 5, which leaves 200 x 100 starting
// at (5, 5). Validating does the layout at once, without a frame. The boxes come back in the order
// of the nodes.
std::vector<Rect> arranged(const Layout& layout, const Nodes& nodes) {
    const auto group = makeRef<LayoutGroup>(layout, 5);
    group->setSize(210, 110);
    group->append(nodes);
    group->validate();
    std::vector<Rect> boxes;
    for (const auto& node : nodes) boxes.push_back(node->bounds());
    return boxes;
}

TEST_F(LayoutTest, PlacesItemsByFlowAndAlignment) {
    using Boxes = std::vector<Rect>;
    // The control is stretched to the full 200, but the quad keeps its 40 and is centred: 5 + (200
    // - 40) / 2 = 85.
    EXPECT_EQ(arranged(Layout::column(10), {box({20, 30}), makeRef<Quad>(40, 10)}),
              (Boxes{{5, 5, 200, 30}, {85, 45, 40, 10}}));
    // The items and the gap take 30 + 10 + 20 = 60 of 100, so they start 20 down, at 25. Half of
    // 200 makes the second one 100 wide.
    EXPECT_EQ(arranged(Layout::column(10, Align::End, Align::Center), {box({20, 30}), box({20, 20}, 50)}),
              (Boxes{{185, 25, 20, 30}, {105, 65, 100, 20}}));
    // Shares are taken from what is left: 200 less two gaps of 10 and the fixed 20 is 160, which
    // splits into 120 and 40.
    EXPECT_EQ(arranged(Layout::row(10), {box({20, 20}), box({0, 40}, 75), box({0, 10}, 25)}),
              (Boxes{{5, 45, 20, 20}, {35, 35, 120, 40}, {165, 50, 40, 10}}));
    // Two columns share 200 - 10, so each is 95 wide. The second line starts below the taller
    // item: 5 + 30 + 10 = 45.
    EXPECT_EQ(arranged(Layout::columns(2, 10, Align::Start), {box({10, 20}), box({50, 30}), box({10, 10})}),
              (Boxes{{5, 5, 95, 20}, {110, 5, 95, 30}, {5, 45, 95, 10}}));
    // Fills downwards, with rows (100 - 10) / 2 = 45 high. The low first box is centred in its row
    // at 17.5, and the next column starts after the wider box, at 5 + 30 + 10 = 45.
    EXPECT_EQ(arranged(Layout::rows(2, 10), {box({10, 20}), box({30, 45}), box({10, 45})}),
              (Boxes{{5, 17.5, 10, 20}, {5, 60, 30, 45}, {45, 5, 10, 45}}));
}

TEST_F(LayoutTest, AChangeDeepInsideLaysOutAgainAndAStillScreenDoesNot) {
    // Counts how often the group is arranged and otherwise lays out as usual.
    struct Counting : LayoutGroup {
        int passes = 0;
        void arrange(const Rect& content) override {
            ++passes;
            LayoutGroup::arrange(content);
        }
    };
    const auto column = stage().add<Counting>();
    column->setWidth(100);
    // The label sits one group further in, so its change has to travel up through that group to
    // reach the column.
    const auto label = column->add<LayoutGroup>()->add<Label>("Short");
    const double oneLine = column->height();

    label->setText("A text that needs several lines in so narrow a column");
    engine.draw();
    EXPECT_GT(column->height(), 2 * oneLine);

    const int passes = column->passes;
    // Setting the same text again must not ask for a new layout.
    label->setText(label->text());
    wait(0.5);
    engine.draw();
    EXPECT_EQ(column->passes, passes);
}

TEST_F(LayoutTest, ACellShrinksBeforeItWrapsAndKeepsLongWordsWhole) {
    // A new label has its natural width, and a share of that sets how tight the room is.
    const auto linesAt = [](const char* words, Label::Fit fit, double shareOfNaturalWidth) {
        const auto label = makeRef<Label>(words, theme::text(), fit);
        label->setWidth(label->width() * shareOfNaturalWidth);
        label->validate();
        return dynamic_cast<TextField&>(*label->childAt(0)).numLines();
    };
    EXPECT_EQ(linesAt("Cargo hold", Label::Fit::Shrink, 0.9), 1);
    // At 0.6 shrinking is no longer enough, so the text wraps after all.
    EXPECT_EQ(linesAt("Cargo hold", Label::Fit::Shrink, 0.6), 2);
    EXPECT_EQ(linesAt("Cargo hold", Label::Fit::Wrap, 0.9), 2);
    // A lone word too wide for its label stays on one line instead of being broken.
    EXPECT_EQ(linesAt("Грузоподъёмность", Label::Fit::Wrap, 0.7), 1);
}

TEST_F(LayoutTest, ACaptionInSmallerLettersKeepsItsRowLevel) {
    const auto cells = arranged(Layout::columns(2, 10, Align::Start),
                                {makeRef<Label>("Vodka", theme::text(), Label::Fit::Shrink),
                                 makeRef<Label>("Energy drink cans", theme::text(), Label::Fit::Shrink)});
    EXPECT_EQ(cells[0].height, cells[1].height);
}

TEST_F(LayoutTest, LinesOfASizeGroupShareTheSizeOfTheOneWithLeastRoomAndThoseUnderItAreNoLarger) {
    const auto column = stage().add<LayoutGroup>(Layout::column(2));
    column->setWidth(100);
    const auto firsts = makeRef<SizeGroup>();
    // The second group is tied to the first, whose size is its upper limit.
    const auto seconds = makeRef<SizeGroup>(firsts);
    const auto line = [&](const char* words, double size, const Ref<SizeGroup>& group) {
        auto label = column->add<Label>(words, theme::text(HAlign::Left, size), Label::Fit::OneLine);
        label->setSizeGroup(group);
        return dynamic_cast<TextField*>(label->childAt(0));
    };
    const auto* shortFirst = line("Short", 11, firsts);
    const auto* shortSecond = line("Short too", 8, seconds);
    // The long line lives in a nested group, so the shared size has to reach across containers.
    const auto longRow = column->add<LayoutGroup>(Layout::column(2));
    const auto longFirst = longRow->add<Label>("A first line far too long for its row", theme::text(HAlign::Left, 11),
                                               Label::Fit::OneLine);
    longFirst->setSizeGroup(firsts);
    engine.draw();

    const double shrunk = shortFirst->format().size;
    EXPECT_LT(shrunk, 11);
    EXPECT_EQ(dynamic_cast<TextField&>(*longFirst->childAt(0)).format().size, shrunk);
    // Keeps its own 8 unless the first lines shrink below that.
    EXPECT_EQ(shortSecond->format().size, std::min(8.0, shrunk));

    // With room again, the sizes must grow back and not stay at the smallest one reached.
    longFirst->setText("Short");
    engine.draw();
    EXPECT_EQ(shortFirst->format().size, 11);
    EXPECT_EQ(shortSecond->format().size, 8);

    longFirst->setText("A first line far too long for its row");
    engine.draw();
    EXPECT_EQ(shortFirst->format().size, shrunk);
    longRow->removeFromParent();
    engine.draw();
    EXPECT_EQ(shortFirst->format().size, 11) << "a line taken away holds the others to no size";
}

TEST_F(LayoutTest, AnOutsideTextFarLongerThanAnyOfTheGamesIsLaidOutOnlyUpToTheBound) {
    std::string words;
    // 1,600,000 times five characters is 8,000,000, as long as the other text. One has a break
    // after each word and the other has none at all.
    for (int i = 0; i < 1'600'000; ++i) words += "word ";
    for (const std::string& text : {std::string(8'000'000, 'a'), words}) {
        // Started before the label is made, so that measuring its natural size counts too.
        const auto start = std::chrono::steady_clock::now();
        const auto label = makeRef<Label>(text, theme::text(), Label::Fit::Shrink);
        label->setWidth(120);
        label->setHeight(30);
        label->validate();
        EXPECT_EQ(utf8Length(dynamic_cast<TextField&>(*label->childAt(0)).shownText()), kLongestText);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
    }
}

}  // namespace
}  // namespace engine
