/*
 * Turns a string into lines of placed glyphs and the size they fill. The constructor flattens the
 * text into styled characters, cuts it at newlines and hands each paragraph to wrapParagraph.
 * There, place first runs with the width limit just to count what fits, and runs again without a
 * limit once the spans are settled, because keepLastWordCompany may move the last break in
 * between. The lines hold pointers to glyphs owned by the shared Typefaces.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/core/Strings.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

using Characters = std::span<const StyledCharacter>;

/// A box made exactly as wide as its text must not wrap it through rounding.
constexpr double kWrapSlack = 1e-3;

bool isIdeographic(char32_t character) {
    // Both ranges contain punctuation too, such as U+3002 and U+FF0C, so mayBreakBetween must go
    // through its punctuation lists before asking this.
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

/// Places characters until one would pass `limit`. A line has at least one, and blanks never end it.
TextLayout::Line place(Characters characters, const TextFormat& format, std::optional<double> limit) {
    Typefaces& typefaces = Typefaces::instance();
    TextLayout::Line line;
    for (const StyledCharacter& styled : characters) {
        const Glyph& glyph = typefaces.glyph(format.font, format.bold || styled.bold, styled.character);
        const double kerning = line.glyphs.empty() ? 0 : typefaces.kerning(*line.glyphs.back().glyph, glyph);
        const double x = line.width + kerning * format.size;
        const double end = x + glyph.advance * format.size;
        // With a limit of 100, a letter ending at 100.0005 stays and one ending at 100.01 does
        // not. Letting the first glyph through at any width is what keeps wrapParagraph advancing.
        if (limit && end > *limit + kWrapSlack && styled.character != ' ' && !line.glyphs.empty()) break;
        line.glyphs.push_back({&glyph, x, styled.color});
        line.width = end;
    }
    return line;
}

/// A line's characters within its paragraph, the blanks after its end left out.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Where the greedy breaks leave the last line a single word, the line before gives it its last word, so long as
/// both keep one and the last still fits.
void keepLastWordCompany(Characters paragraph, const TextFormat& format, double limit, std::vector<LineSpan>& spans) {
    if (spans.size() < 2) return;
    LineSpan& before = spans[spans.size() - 2];
    LineSpan& last = spans.back();
    const auto mayBreakAt = [&](std::size_t at) {
        return mayBreakBetween(paragraph[at - 1].character, paragraph[at].character);
    };
    // A legal break inside the last line means that it has two words already. Trailing blanks do
    // not count, since no break is allowed before a blank.
    for (std::size_t at = last.begin + 1; at < last.end; ++at) {
        if (mayBreakAt(at)) return;
    }
    if (before.end < before.begin + 2) return;
    // For "one two three" above "four", start walks back from 12 to 8 and end from 8 to 7, which
    // leaves "one two" above "three four".
    std::size_t start = before.end - 1;
    while (start > before.begin && !mayBreakAt(start)) --start;
    if (start == before.begin) return;
    std::size_t end = start;
    while (end > before.begin && paragraph[end - 1].character == ' ') --end;
    if (end == before.begin) return;
    std::size_t lastEnd = last.end;
    while (lastEnd > last.begin && paragraph[lastEnd - 1].character == ' ') --lastEnd;
    if (place(paragraph.subspan(start, lastEnd - start), format, std::nullopt).width > limit + kWrapSlack) return;
    before.end = end;
    last.begin = start;
}

void wrapParagraph(Characters paragraph, const TextFormat& format, std::optional<double> limit,
                   std::vector<TextLayout::Line>& lines) {
    std::vector<LineSpan> spans;
    for (std::size_t at = 0;;) {
        const Characters rest = paragraph.subspan(at);
        const std::size_t fitting = place(rest, format, limit).glyphs.size();
        if (fitting == rest.size()) {
            spans.push_back({at, paragraph.size()});
            break;
        }
        // Steps back from the first character that did not fit to the nearest legal break. A word
        // longer than the line has none and is cut at `fitting`.
        std::size_t next = fitting;
        while (next > 0 && !mayBreakBetween(rest[next - 1].character, rest[next].character)) --next;
        if (next == 0) next = fitting;
        std::size_t end = next;
        while (end > 0 && rest[end - 1].character == ' ') --end;
        spans.push_back({at, at + end});
        at += next;
    }
    if (limit && format.noLoneLastWord) keepLastWordCompany(paragraph, format, *limit, spans);
    for (const LineSpan& span : spans) {
        lines.push_back(place(paragraph.subspan(span.begin, span.end - span.begin), format, std::nullopt));
    }
}

}  // namespace

/// Chinese breaks between any two characters, save where punctuation would be stranded.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ，。、！？：；）》」』】”’…,.!?:;)%";
    constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
    // In a run of blanks only the last allows a break, so the next line starts with a word.
    if (before == ' ') return after != ' ';
    if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    // A hyphen before a digit holds, so 1-2 stays whole while well-known may split. One
    // ideographic side is enough.
    return (before == '-' && after > '9') || isIdeographic(before) || isIdeographic(after);
}

TextLayout::TextLayout(std::string_view text, const TextFormat& format, bool markup, std::optional<double> wrapWidth) {
    const std::string laidOut = laidOutPart(text);
    std::vector<StyledCharacter> characters = markup ? parseMarkup(laidOut) : plainCharacters(laidOut);
    // Done before `plain` is built, because positions found in `plain` are used to slice
    // `characters`.
    std::erase_if(characters, [](const StyledCharacter& styled) { return styled.character == '\r'; });
    std::u32string plain;
    for (StyledCharacter& styled : characters) {
        if (styled.character == '\t') styled.character = ' ';
        plain += styled.character;
    }
    plainText = utf8Encode(plain);

    // The `<=` gives an empty text one empty line, and a text ending in a newline an empty last
    // one. The max_element below relies on there being a line.
    for (std::size_t start = 0; start <= plain.size();) {
        const std::size_t end = std::min(plain.find('\n', start), plain.size());
        wrapParagraph(Characters(characters).subspan(start, end - start), format, wrapWidth, lines);
        start = end + 1;
    }

    const LineMetrics metrics = Typefaces::lineMetrics(format.font);
    ascent = metrics.ascent * format.size;
    // Leading lies only between lines: at size 20, height 1.2 and leading 4 the step is 28, and
    // three lines are 80 high.
    lineStep = metrics.height * format.size + format.leading;
    size = {std::ranges::max_element(lines, {}, &Line::width)->width,
            static_cast<double>(lines.size()) * lineStep - format.leading};
}

}  // namespace engine
