/*
 * Keeps an editable copy of the save's bookmarks. The constructor unpacks them once, and each
 * successful `Add` or `Remove` packs the whole list back, replacing what the save held.
 */
#include "rules/maps/BookmarkList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "rules/common/Game.h"
#include "rules/save/Save.h"

namespace {

/// A list of this length still takes one more.
constexpr size_t bookMarkLimit = 50;
/// A longer note is cut to `kShortenedNote`. Both count 16-bit units.
constexpr size_t bookMarkDiscrLimit = 45;
// With the three dots a cut note has at most 39 units, below the limit of 45, so it is not cut
// again.
constexpr size_t kShortenedNote = 36;

/// How many whole characters fit into so many 16-bit units.
size_t CharactersWithin(std::u32string_view characters, size_t units) {
    size_t count = 0;
    // Characters above 0xFFFF take two units. One that would cross the limit is left out whole:
    // with 35 of 36 units used, such a character ends the count.
    for (size_t used = 0; count < characters.size(); ++count) {
        used += characters[count] > 0xFFFF ? 2 : 1;
        if (used > units) break;
    }
    return count;
}

std::string StoredNote(std::string_view typed) {
    std::u32string note = utf8Decode(typed);
    std::erase_if(note, [](char32_t character) { return character == '#' || character == '|'; });
    if (CharactersWithin(note, bookMarkDiscrLimit) == note.size()) return utf8Encode(note);
    return utf8Encode(note.substr(0, CharactersWithin(note, kShortenedNote))) + "...";
}

}  // namespace

// `Game::save` must already be set.
BookmarkList::BookmarkList() : bookMarksAll(MapBookmark::GetBookMarks(Game::save->_extra.MapBookmarks)) {}

bool BookmarkList::Has(std::string_view starName) const {
    return std::ranges::find(bookMarksAll, starName, &MapBookmark::Name) != bookMarksAll.end();
}

bool BookmarkList::IsFull() const {
    return bookMarksAll.size() > bookMarkLimit;
}

bool BookmarkList::Add(MapBookmark bookmark) {
    bookmark.Description = StoredNote(bookmark.Description);
    // Tested after the cleaning, so a note of nothing but separators is refused too.
    if (IsFull() || bookmark.Description.empty()) return false;
    bookMarksAll.push_back(std::move(bookmark));
    SaveMarks();
    return true;
}

void BookmarkList::Remove(size_t index) {
    if (index >= bookMarksAll.size()) return;
    bookMarksAll.erase(bookMarksAll.begin() + static_cast<std::ptrdiff_t>(index));
    SaveMarks();
}

// Unlike `Remove`, which ignores a bad index, `at` throws. Truncation leaves the star's cell, so
// the name goes along to identify the star.
MapPlace BookmarkList::PlaceOf(size_t index) const {
    const MapBookmark& bookmark = bookMarksAll.at(index);
    return {std::trunc(bookmark.x), std::trunc(bookmark.y), bookmark.Name};
}

void BookmarkList::SaveMarks() const {
    Game::save->_extra.MapBookmarks = MapBookmark::PackBookMarks(bookMarksAll);
}
