/*
 * Builds the help page from a fixed table of topics, in the table's order. Each topic becomes one
 * block, made of a header, a picture and its joined paragraphs, which is dealt to the columns that
 * suit the screen. The table holds language keys, and the texts are looked up when the page is
 * built.
 */
#include "ui/menus/help/Tutorial2Screen.h"

#include "engine/assets/TextureAtlas.h"
#include "rules/common/Game.h"
#include "ui/kit/ColumnsLayout.h"

using namespace kit;

namespace {

/// A topic: the language keys of its header and its paragraphs, and its picture in the help atlas.
struct TutorialPart {
    const char* header;
    const char* imageName;
    // An initializer_list does not own its elements. Those in the table below last as long as the
    // table, but one assigned from a temporary list would be left pointing at nothing.
    std::initializer_list<const char*> paragraphs;
};

// clang-format off
const TutorialPart tutorialParts[] = {
    {"TutorialBattleH",  "combat",       {"TutorialBattleT"}},
    {"HelpMissionH1",    "missions",     {"TutorialText41", "TutorialText41.1", "TutorialText42", "TutorialText43",
                                          "TutorialText44", "TutorialText45", "TutorialText46", "TutorialText46.1",
                                          "TutorialText47"}},
    {"TutorialPowerH",   "threeSystems", {"TutorialPowerT"}},
    {"TutorialTradeH",   "cargoSystem",  {"TutorialTradeT"}},
    {"TutorialBountyH",  "bounty",       {"TutorialBountyT"}},
    {"TutorialExploreH", "blackHole",    {"TutorialExploreT"}},
    {"TutorialMiningH",  "collecting",   {"TutorialMiningT"}},
    {"TutorialRepH",     "ranks",        {"TutorialRepT"}},
    {"TutorialEngrnH",   "repair",       {"TutorialEngrnT"}},
    {"TutorialFleetH",   "fleet",        {"TutorialFleetT"}},
    {"TutorialQuestH",   "dialogs",      {"TutorialQuestT"}},
};
// clang-format on

/// A picture as wide as its column, in its own proportions.
class Illustration : public engine::Control {
public:
    explicit Illustration(Ref<engine::Texture> texture) : image_(add<engine::Image>(std::move(texture))) {}

protected:
    // Height follows from width: a picture of 400 by 200 in a column 300 wide measures 300 by 150.
    // With no limit it takes its own width. The multiplication comes first and is done in double,
    // so the ratio is not cut to a whole number.
    engine::Size measureContent(double widthLimit) override {
        const engine::Texture& texture = *image_->texture();
        const double shownWidth = widthLimit == engine::kUnlimited ? texture.width() : widthLimit;
        return {shownWidth, shownWidth * texture.height() / texture.width()};
    }
    // Stretches the image to the whole area, so its proportions hold as long as the layout grants
    // the measured height.
    void arrange(const engine::Rect& content) override { image_->setSize(content.width, content.height); }

private:
    Ref<engine::Image> image_;
};

std::string TopicText(const TutorialPart& topic) {
    std::string joined;
    // Puts a blank line between paragraphs but none before the first: the separator is left out
    // while nothing has been joined yet.
    for (const char* key : topic.paragraphs) joined += (joined.empty() ? "" : "\n\n") + text(key);
    return joined;
}

// The three parts are stacked without a gap, so the header, picture and text read as one card.
Ref<engine::Control> TopicBlock(const TutorialPart& topic) {
    const auto header = Line(text(topic.header), {.size = 12, .color = 0xC7E8F1, .align = engine::HAlign::Center});
    return Column({OnGround(Ground("bg_blue_small"), Padded(5, header)),
                   makeRef<Illustration>(Game::HELP_SPRITES->texture(topic.imageName)),
                   OnGround(Ground("BG_NonActiveMission", 0.4), Padded(10, Paragraph(TopicText(topic))))},
                  0, {0, 3, 10, 3});
}

}  // namespace

void Tutorial2Screen::initialize() {
    setTitle(text("HelpHeadersHeader"));
    setBackButton("MenuReturn", goAway());
    const auto columns = append(ColumnsLayout::ForScreen());
    for (const TutorialPart& topic : tutorialParts) columns->deal(TopicBlock(topic));
}
