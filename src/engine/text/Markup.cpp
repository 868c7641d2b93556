/*
 * Turns a text with markup into a flat run of characters, each with the boldness and colour in
 * force where it stands. The reader looks only at the front of what is left: a tag changes its
 * state or puts a line break, an entity puts one character, and whatever neither understands is
 * put as written. Bold depth and the stack of colours carry on through the text, so each text gets
 * a fresh reader.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/text/TextField.h"

namespace engine {
namespace {

constexpr std::pair<std::u32string_view, char32_t> kEntities[] = {
    {U"&lt;", '<'}, {U"&gt;", '>'}, {U"&amp;", '&'}, {U"&quot;", '"'}, {U"&apos;", '\''}, {U"&nbsp;", U'\u00A0'},
};

std::optional<Color> colorAttribute(std::string_view tag) {
    const std::size_t attribute = tag.find("color");
    if (attribute == std::string_view::npos) return std::nullopt;
    // In `font color="#ff8000"` this leaves `ff8000"`, and the number ends at the quote. With
    // nothing after the name the tag becomes empty, and no colour is read.
    tag.remove_prefix(std::min(tag.size(), tag.find_first_not_of(" ='\"#", attribute + std::size("color") - 1)));
    if (tag.starts_with("0x")) tag.remove_prefix(2);
    Color color = 0;
    if (std::from_chars(tag.data(), tag.data() + tag.size(), color, 16).ec != std::errc{}) return std::nullopt;
    return rgbOf(color);
}

class MarkupReader {
public:
    std::vector<StyledCharacter> read(std::u32string_view text) {
        while (!text.empty()) {
            std::size_t used = text.front() == '<' ? readTag(text) : text.front() == '&' ? readEntity(text) : 0;
            // Nothing understood still uses up one character, so the loop always moves on.
            if (used == 0) put(text[used++]);
            text.remove_prefix(used);
        }
        return std::move(characters_);
    }

private:
    void put(char32_t character) { characters_.push_back({character, boldDepth_ > 0, colors_.back()}); }

    /// These two return the number of characters that they understood.
    std::size_t readEntity(std::u32string_view text) {
        for (const auto& [entity, character] : kEntities) {
            if (!text.starts_with(entity)) continue;
            put(character);
            return entity.size();
        }
        return 0;
    }

    std::size_t readTag(std::u32string_view text) {
        const std::size_t end = text.find('>');
        if (end == std::u32string_view::npos) return 0;
        const std::string tag = toLowerCase(utf8Encode(text.substr(1, end - 1)));
        if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "/b") {
            boldDepth_ = std::max(boldDepth_ - 1, 0);
        } else if (tag == "br" || tag == "br/" || tag == "br /") {
            put('\n');
        } else if (tag.starts_with("font ")) {
            const auto color = colorAttribute(tag);
            // A font tag without a readable colour repeats the one around it, so that its closing
            // tag takes off its own entry.
            colors_.push_back(color ? color : colors_.back());
        } else if (tag == "/font") {
            // The bottom entry stays whatever closing tags come, since `put` reads the last one.
            if (colors_.size() > 1) colors_.pop_back();
        } else {
            return 0;
        }
        return end + 1;
    }

    std::vector<StyledCharacter> characters_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
    int boldDepth_ = 0;
};

}  // namespace

std::vector<StyledCharacter> parseMarkup(std::string_view text) {
    return MarkupReader().read(utf8Decode(text));
}

std::vector<StyledCharacter> plainCharacters(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (const char32_t character : utf8Decode(text)) characters.push_back({character});
    return characters;
}

std::string escapeMarkup(std::string_view text) {
    // The ampersand goes first: after the others it would turn `&lt;` into `&amp;lt;`.
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

}  // namespace engine
