// The list of bookmarked stars. Opened with a star in `NewBookmark`, it also offers to add that one, once.
#pragma once

#include "rules/maps/BookmarkList.h"
#include "ui/kit/MenuScreen.h"

namespace kit {
class SearchField;
}

class MAP_BookmarksScreen : public MenuScreen {
public:
    MAP_BookmarksScreen();
    ~MAP_BookmarksScreen() override;

private:
    void initialize() override;
    void OfferNewBookmark();
    void onAdd();
    void DrawMarks();
    Ref<kit::TapRow> BookmarkItem(size_t index);
    void onBookmarkSelect(size_t index);

    BookmarkList bookmarks;
    Ref<kit::SearchField> bookmarkNameNewInput;
    Ref<engine::PushButton> AddBTN;
    Ref<engine::Control> bookmarksItems;
    bool alreadyAdded = false;
};
