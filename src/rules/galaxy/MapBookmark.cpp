/*
 * Turns bookmarks into one line of text and back, with "#" between the fields and "|" after each
 * entry.
 */
#include "rules/galaxy/MapBookmark.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace {

std::string WithoutSeparators(std::string text) {
    // A separator left in a name would shift the fields: "A#B" would make five of them, and the
    // reader would drop the bookmark. It is stored as "AB".
    std::erase_if(text, [](char c) { return c == '#' || c == '|'; });
    return text;
}

}  // namespace

std::vector<MapBookmark> MapBookmark::GetBookMarks(std::string_view text) {
    std::vector<MapBookmark> bookmarks;
    for (const std::string& entry : split(text, "|")) {
        const std::vector<std::string> fields = split(entry, "#");
        // This also passes over the empty remainder after the last "|".
        if (fields.size() == 4) {
            bookmarks.push_back({fields[0], fields[1], parseNumber(fields[2]), parseNumber(fields[3])});
        }
    }
    return bookmarks;
}

std::string MapBookmark::PackBookMarks(const std::vector<MapBookmark>& bookmarks) {
    std::string text;
    for (const MapBookmark& bookmark : bookmarks) {
        text += fmt::format("{}#{}#{}#{}|", WithoutSeparators(bookmark.Name), WithoutSeparators(bookmark.Description),
                            numberText(bookmark.x), numberText(bookmark.y));
    }
    return text;
}
