/*
 * Checks how text is broken into lines, measured, read as markup and drawn. The line tests never
 * fix a width as a number: they measure a sample string in the same format and break the text
 * there, so the expected lines don't hang on the font's letter widths. The drawing tests put a
 * field on the stage and compare its visible text, single pixels or whole screenshots.
 */
#include "engine/text/TextField.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typefaces.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

using TextFields = StageTest;

TEST_F(TextFields, WrapAtBlanksAndInChineseAndAreMeasuredAtOnce) {
    const TextFormat format{.size = 10};
    const auto linesIn = [&](const char* text, const char* widestLine) {
        return makeRef<TextField>(measureText(widestLine, format).x, 10, text, format)->numLines();
    };
    EXPECT_EQ(linesIn("two words", "two words"), 1);
    EXPECT_EQ(linesIn("two words and more", "two words"), 2);
    // Two line ends in a row leave an empty line between them, and it counts.
    EXPECT_EQ(linesIn("a\n\nb", "wide"), 3);
    // A word without blanks that is too long is broken inside: seven letters at three to a line
    // give 3, 3 and 1.
    EXPECT_EQ(linesIn("mmmmmmm", "mmm"), 3);
    EXPECT_EQ(linesIn("星星星星", "星星"), 2);
    // Two characters fit, but the full stop may not open the second line, so the character before
    // it goes down with it: one, then one with the stop, then one.
    EXPECT_EQ(linesIn("星星。星", "星星"), 3) << "a full stop never starts a line";

    const auto field = makeRef<TextField>("Луна", format);
    const double narrow = field->width();
    field->setText("Луна №2\nSol");
    EXPECT_GT(field->width(), narrow);
    EXPECT_EQ(field->height(), 2 * measureText("", format).y);
}

/// The lines of a text broken at the width of its widest line, with the blanks and line ends between them left out.
std::vector<std::string> LinesAt(const char* text, const char* widestLine, const TextFormat& format) {
    const TextLayout layout(text, format, false, measureText(widestLine, format).x);
    // Decoded to one element per character, because glyph counts can't index UTF-8 bytes.
    const std::u32string plain = utf8Decode(layout.plainText);
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (const TextLayout::Line& line : layout.lines) {
        lines.push_back(utf8Encode(plain.substr(at, line.glyphs.size())));
        // The blanks at a break are not among the line's glyphs, so the position must also step
        // over them before the next line is cut out.
        at += line.glyphs.size();
        while (at < plain.size() && (plain[at] == ' ' || plain[at] == '\n')) ++at;
    }
    return lines;
}

// Where the last word would not fit together with its neighbour, as in the row with the very long
// word, it stays alone, and a single broken word is left as it is.
TEST_F(TextFields, AskedForNoLoneLastWordTheLineBeforeGivesItsLastWhereBothFit) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* text;
        const char* widest;
        Lines lines;
    } rows[] = {
        {"the word stands alone", "the word stands", {"the word", "stands alone"}},
        {"запустите обе копии и запустите одну.",
         "запустите обе копии и запустите",
         {"запустите обе копии и", "запустите одну."}},
        {"星星星星。", "星星星", {"星星", "星星。"}},
        {"first lines\nkeep their own breaks alone",
         "keep their own breaks",
         {"first lines", "keep their own", "breaks alone"}},
        {"i verylongwordindeed mmm", "i verylongwordindeed", {"i verylongwordindeed", "mmm"}},
        {"mmmmmmm", "mmm", {"mmm", "mmm", "m"}},
        {"a full line", "a full line", {"a full line"}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LinesAt(row.text, row.widest, {.size = 10, .noLoneLastWord = true}), row.lines) << row.text;
    }
    EXPECT_EQ(LinesAt("the word stands alone", "the word stands", {.size = 10}), (Lines{"the word stands", "alone"}))
        << "other texts break where they fill a line";
}

TEST_F(TextFields, BothFontsCoverEveryScript) {
    for (const Font font : {Font::Ui, Font::Pixel}) {
        for (const char32_t character : std::u32string_view(U"Añã№Ж星")) {
            // Index 0 is a font's glyph for characters it doesn't have.
            EXPECT_NE(Typefaces::instance().glyph(font, true, character).index, 0U);
        }
    }
}

TEST_F(TextFields, MarkupIsReadOnlyWhenAskedFor) {
    // Mixes upper and lower case tags, escaped markup and a bare "<". The solid blocks give areas
    // of plain colour to probe.
    const std::string text = "<FONT COLOR='#ff0000'><b>█</b></font>█<br>" + escapeMarkup("<b>&") + " 1 < 2";
    const auto field = root.add<TextField>(text, TextFormat{.size = 30, .color = 0x0000FF});
    EXPECT_EQ(root.visibleTexts().at(0).text, text);
    field->setMarkup(true);
    EXPECT_EQ(root.visibleTexts().at(0).text, "██\n<b>& 1 < 2");
    EXPECT_TRUE(shows(10, 15, 0xFF0000));
    EXPECT_TRUE(shows(35, 15, 0x0000FF));
}

TEST_F(TextFields, StaySharpWhenScaledAndAfterTheGlyphAtlasFills) {
    const auto field = root.add<TextField>("Sharp", TextFormat{.size = 40});
    const PixelBuffer large = app.screenshot();
    field->setFontSize(5);
    // Size 5 at scale 8 covers the same 40 units as the first picture, so the pixels must match
    // exactly.
    field->setScale(8);
    EXPECT_TRUE(app.screenshot() == large);

    // Fifty-two letters at four large scales crowd the atlas, and "Sharp" must still come out the
    // same afterwards.
    field->setText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    for (const double scale : {50, 60, 75, 90}) {
        field->setScale(scale);
        app.draw();
    }
    field->setText("Sharp");
    field->setScale(8);
    EXPECT_TRUE(app.screenshot() == large);
}

}  // namespace
