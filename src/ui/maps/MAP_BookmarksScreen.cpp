/*
 * Lists the bookmarked stars and, when a star waits in `NewBookmark`, puts a form above the list
 * that adds it. Tapping a row emits its index as BOOKMARK_SELECTED, and the listener looks that
 * index up again in the same list to offer going there or deleting. The rows hold positions rather
 * than bookmarks, so each change to the list has to be followed by `DrawMarks`.
 */
#include "ui/maps/MAP_BookmarksScreen.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "ui/HandOver.h"
#include "ui/kit/ColumnsLayout.h"
#include "ui/kit/SearchField.h"
#include "ui/kit/Tables.h"

using namespace kit;

MAP_BookmarksScreen::MAP_BookmarksScreen() : MenuScreen(text("BookmarksTitle")) {}

MAP_BookmarksScreen::~MAP_BookmarksScreen() = default;

void MAP_BookmarksScreen::initialize() {
    setBackButton("MenuReturn", goAway());
    // The form has to come before `DrawMarks`, which checks whether the input exists to decide
    // about the note for an empty list.
    if (!NewBookmark::newBookmarkStarName.empty()) OfferNewBookmark();
    DrawMarks();
    listen(Events::BOOKMARK_SELECTED, [this](int index) { onBookmarkSelect(index); });
}

void MAP_BookmarksScreen::OfferNewBookmark() {
    if (bookmarks.Has(NewBookmark::newBookmarkStarName))
        return TellRefusal(text("BookmarkExistH"), text("BookmarkExistT"));
    append(Padded({4, 4, 4, 4},
                  Paragraph(text("SelectedSystemBookmark") + NewBookmark::newBookmarkStarName, {.size = 12})));
    bookmarkNameNewInput = append(makeRef<SearchField>(text("BTN_ADD_PROMT_BOOKMARK")));
    bookmarkNameNewInput->name = "bookmarkNameNewInput";
    bookmarkNameNewInput->entered.connect([this] { onAdd(); });
    AddBTN = append(MainButton("BTN_ADD_BOOKMARK", [this] { onAdd(); }));
}

void MAP_BookmarksScreen::onAdd() {
    if (bookmarks.IsFull()) return TellRefusal(text("BOOKMARK_TOO_MANY_header"), text("BOOKMARK_TOO_MANY_text"));
    // Both the Enter key and the button lead here, and the button is only dimmed after an add, so
    // this flag is what stops a second one.
    if (alreadyAdded) return;
    Play(EffectsSound::button);
    alreadyAdded = bookmarks.Add({NewBookmark::newBookmarkStarName, bookmarkNameNewInput->text(),
                                  NewBookmark::newBookmarkStarX, NewBookmark::newBookmarkStarY});
    // A refused add leaves the form as it was, open for another try.
    if (!alreadyAdded) return;

    constexpr double kSpentAlpha = 0.5;
    AddBTN->setAlpha(kSpentAlpha);
    bookmarkNameNewInput->setText("");
    bookmarkNameNewInput->setEnabled(false);
    bookmarkNameNewInput->setAlpha(kSpentAlpha);
    // The disabled input can no longer be tapped to put the keyboard away.
    HideOnScreenKeyboard();
    DrawMarks();
}

void MAP_BookmarksScreen::DrawMarks() {
    if (bookmarksItems) bookmarksItems->dispose();
    // With the form open, an empty list gets empty columns instead of the note.
    if (bookmarks.All().empty() && !bookmarkNameNewInput) {
        bookmarksItems = append(Note(text("BookmarksNone")));
        return;
    }
    const auto columns = ColumnsLayout::ForScreen();
    for (size_t index = 0; index < bookmarks.All().size(); ++index) columns->deal(BookmarkItem(index));
    bookmarksItems = append(columns);
}

Ref<TapRow> MAP_BookmarksScreen::BookmarkItem(size_t index) {
    const MapBookmark& bookmark = bookmarks.All()[index];
    const auto* blue = TextColorScreens::Blue;
    const std::string place = fmt::format("{} [ {} ; {} ]", bookmark.Name, toInt(GalaxyFrame::pixelToYearX(bookmark.x)),
                                          toInt(GalaxyFrame::pixelToYearY(bookmark.y)));
    const auto lines = Column({
        Line(place, {.size = 11, .color = blue}),
        Line(bookmark.Description, {.size = 9, .color = blue, .alpha = 0.7}),
    });
    // The index is captured by value and holds only until the list changes. It travels as an int,
    // the type the listener takes.
    return TappableRow(bookmark.Name, blue, [index] { bus.emit(Events::BOOKMARK_SELECTED, static_cast<int>(index)); },
                       {Fill(lines)});
}

void MAP_BookmarksScreen::onBookmarkSelect(size_t index) {
    // The place is fetched while the dialog is being set up, so going there no longer depends on
    // the index. Deleting uses the index when it is chosen.
    const Action goThere = [this, place = bookmarks.PlaceOf(index)] {
        place.Show();
        leave();
    };
    const Action remove = [this, index] {
        bookmarks.Remove(index);
        DrawMarks();
    };
    choose(text("BOOKMARK_USE_header"), text("BOOKMARK_USE_text"),
           {{"BOOKMARK_USE_goto", goThere}, {"BOOKMARK_USE_delete", remove}, {"GarageActionCancel"}});
}
