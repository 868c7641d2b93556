// The bookmarks of the live save, for editing. Every change is written back to the save at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/galaxy/MapBookmark.h"
#include "rules/maps/MapSearch.h"

class BookmarkList {
public:
    BookmarkList();

    const std::vector<MapBookmark>& All() const { return bookMarksAll; }
    bool Has(std::string_view starName) const;
    bool IsFull() const;

    /// Drops the stored form's separators from the note and shortens a long one. Refused, with false, when the list
    /// is full or nothing is left of the note.
    bool Add(MapBookmark bookmark);
    void Remove(size_t index);
    MapPlace PlaceOf(size_t index) const;

private:
    void SaveMarks() const;

    std::vector<MapBookmark> bookMarksAll;
};
