// Every control on one screen, in three scripts and at two resolutions. Set VORTHANE_GALLERY to a folder to get the
// pictures.
#include <cstdlib>

#include "engine/widgets/Label.h"
#include "engine/widgets/Lists.h"
#include "engine/widgets/Overlay.h"
#include "engine/widgets/PanelScreen.h"
#include "engine/widgets/Ranges.h"
#include "engine/widgets/SoftKeyboard.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TileGrid.h"
#include "engine/widgets/WidgetTest.h"

namespace engine {
namespace {

// Texts of growing length in one script. Short captions, long captions and running text are all
// drawn from these, so a new script needs only one more entry in the table.
struct Script {
    std::string name;
    std::string word;
    std::string phrase;
    std::string sentence;
};

const Script kScripts[] = {
    {"Latin", "Market", "Repair all modules",
     "The station buys medicines at a premium, and asks no questions about where they came from."},
    {"Cyrillic", "Рынок", "Отремонтировать все повреждённые модули",
     "Станция покупает медикаменты по высокой цене и не спрашивает, откуда они взялись."},
    {"Chinese", "市场", "修理全部模块",
     "空间站高价收购药品，而且从不过问这些药品究竟是从哪里运来的，也不记录卖家的名字。"},
};

/// A laptop's window and a wide phone's screen.
const Point kScreens[] = {{1280, 720}, {2400, 1080}};

// Adds the window's pixels to the texts, so one test parameter carries both. As an aggregate with
// a base it is filled with the script first, then width and height.
struct Exhibit : Script {
    int width;
    int height;
};

// Pairs each script with each screen: three scripts on two screens make six exhibits.
std::vector<Exhibit> exhibits() {
    std::vector<Exhibit> all;
    for (const Script& script : kScripts) {
        for (const Point size : kScreens) all.push_back({script, static_cast<int>(size.x), static_cast<int>(size.y)});
    }
    return all;
}

// GoogleTest finds this by its name and the argument's namespace, and prints "Latin1280" for a
// parameter instead of its raw bytes.
void PrintTo(const Exhibit& exhibit, std::ostream* out) {
    *out << exhibit.name << exhibit.width;
}

// WidgetTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class GalleryTest : public WidgetTest, public testing::WithParamInterface<Exhibit> {
protected:
    // The stage stays 400 units high at either resolution. Only its width differs: about 711 units
    // for 1280 x 720 and 889 for 2400 x 1080.
    GalleryTest() : WidgetTest(GetParam().width, GetParam().height) {}

    // Fills the screen from top to bottom. The soft keyboard goes in last, and the test relies on
    // that when it scrolls to the end to picture it.
    void buildScreen() {
        const Exhibit& texts = GetParam();
        screen = stage().add<PanelScreen>(texts.phrase);
        screen->setSize(stage().stageWidth(), kStageHeight);
        screen->setBackground(theme::kGround);
        screen->setLeftItem(makeRef<PushButton>(texts.word, PushButton::Style::Back));
        screen->setRightItem(makeRef<PushButton>(texts.word));
        screen->body().setPadding(8);
        screen->body().setLayout(Layout::column(8));
        screen->body().add<TabBar>(std::vector{texts.word, texts.phrase, texts.word}, 1);
        addControls(*screen->body().add<LayoutGroup>(Layout::columns(3, 8)));

        const auto row = screen->body().add<LayoutGroup>(Layout::row(8));
        // The tags surround only the first word, so the label has plain and marked text side by
        // side once markup is switched on.
        const auto note = row->add<Label>("<font color=\"#6FCBFF\"><b>" + texts.word + "</b></font> " + texts.sentence);
        note->setMarkup(true);
        note->setBackground(theme::kShade, 0.8);
        note->setPadding(6);
        // The note and the quiet text beside it share the row 60 to 40.
        note->setPercentWidth(60);
        row->add<Label>(texts.sentence, theme::text(HAlign::Right, theme::kTextSize, theme::kQuietText))
            ->setPercentWidth(40);

        const auto list = screen->body().add<ListView>();
        list->addRow(texts.phrase, "100%");
        list->addRow(texts.sentence, "42%");
        list->setSelectedIndex(0);
        const auto tiles = screen->body().add<TileGrid>(Font::Pixel);
        tiles->setHeight(90);
        tiles->setItems(std::vector<TileGrid::Item>(8, {texts.word}));
        screen->body().add<SoftKeyboard>();
    }

    // Nine controls for a grid of three columns. Several carry the same text, so the two that the
    // test has to touch get names of their own.
    static void addControls(LayoutGroup& grid) {
        const Exhibit& texts = GetParam();
        grid.add<PushButton>(texts.phrase)->name = "pressed";
        grid.add<PushButton>(texts.phrase, PushButton::Style::CallToAction);
        grid.add<PushButton>(texts.word)->setEnabled(false);
        grid.add<Slider>(0, 1, 0.4);
        grid.add<ProgressBar>(0, 1, 0.7);
        grid.add<Stepper>(0, 99, 12);
        // Twenty equal entries make a long list of captions to check once the picker is open.
        grid.add<Picker>(std::vector<Picker::Item>(20, {texts.phrase}))->name = "picker";
        grid.add<TextInput>(texts.word);
        grid.add<CheckBox>(texts.phrase, true);
    }

    /// Draws the stage and checks that no text runs out of its label.
    void look(const std::string& view) {
        // Taken whether or not a folder is set, so the drawing is exercised in each run.
        const PixelBuffer picture = engine.screenshot();
        // Without the variable this is null and no file is written. With it, a picture is named
        // like "Latin1280-controls.png", and a failed save fails the test.
        if (const char* folder = std::getenv("VORTHANE_GALLERY")) {
            EXPECT_TRUE(picture.savePng(std::string(folder) + "/" + GetParam().name + std::to_string(GetParam().width) +
                                        "-" + view + ".png"));
        }
        for (const VisibleText& shown : stage().visibleTexts()) {
            // The cast to a reference throws if a visible text is no TextField, which fails the
            // test rather than skipping that text.
            const Rect lines = dynamic_cast<TextField&>(*shown.object).textBounds();
            // The room is that of the text's parent, the control or label around it, not that of
            // the text field itself.
            const Rect room = shown.object->parent()->localBounds();
            // The 0.1 allows for rounding in the measured sizes.
            EXPECT_LE(lines.width, room.width + 0.1) << shown.text;
            EXPECT_LE(lines.height, room.height + 0.1) << shown.text;
        }
    }

    Ref<PanelScreen> screen;
};

TEST_P(GalleryTest, EveryTextFitsItsControl) {
    const Exhibit& texts = GetParam();
    buildScreen();
    // The finger stays down while the picture is taken, to show the button in its pressed state.
    // It is then lifted in the corner, away from the button.
    down(middleOf("pressed"));
    look("controls");
    up({0, 0});

    tap("picker");
    look("picker");
    // Closes the picker's list, which would otherwise cover the next picture.
    press(Key::Back);

    screen->scroller().scrollToEnd();
    look("keyboard");

    // The message and the alert are up together, so one look checks both.
    Toast::showMessage(texts.sentence);
    Alert::show({.title = texts.word, .message = texts.sentence, .buttons = {texts.word, texts.phrase, texts.word}});
    look("alert");
}

// The suffix must be unique and may hold only letters, digits and underscores. Script name and
// width together give that, as in "Chinese2400".
INSTANTIATE_TEST_SUITE_P(Scripts, GalleryTest, testing::ValuesIn(exhibits()),
                         [](const auto& exhibit) { return exhibit.param.name + std::to_string(exhibit.param.width); });

}  // namespace
}  // namespace engine
