// A star that the player has bookmarked, and the one text in which a save keeps all bookmarks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MapBookmark {
    std::string Name;
    std::string Description;  ///< The player's note.
    double x = 0;             ///< Map pixels; NaN where the stored text was no number.
    double y = 0;

    /// Reads "name#note#x#y|" entries and skips whatever else the text holds.
    static std::vector<MapBookmark> GetBookMarks(std::string_view text);
    /// The format has no escapes, so "#" and "|" are left out of names and notes.
    static std::string PackBookMarks(const std::vector<MapBookmark>& bookmarks);
};
