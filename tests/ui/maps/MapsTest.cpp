/*
 * Plays the galaxy map, the system map, the edge pointer and the radar and checks what the player
 * would see. Scripts given to game.run tap, drag, type and wait; the checks then read the labels
 * on the screen through game.sightings, or the state of the map objects. Steps within a test build
 * on each other: a selection, a zoom or an open screen carries over to the next step. JumpsLine
 * instead starts a game for each screen layout and judges the pixels of a screenshot.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/display/PixelBuffer.h"
#include "engine/platform/Engine.h"
#include "playtest/GameTest.h"
#include "playtest/LayoutCase.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/save/Save.h"
#include "ui/maps/MapMenu.h"
#include "ui/maps/MiniMap.h"
#include "ui/maps/PlanetArrowInactive.h"
#include "ui/maps/galaxy/GalaxyMapView.h"
#include "ui/maps/system/PlanetSystemMap.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"

namespace {

class Maps : public GameTest {
protected:
    bool Shows(std::string_view words) {
        return std::ranges::any_of(game.sightings(),
                                   [&](const Sighting& seen) { return seen.label.find(words) != std::string::npos; });
    }

    /// Spreads two fingers about the middle of the screen.
    void Pinch(double ratio) {
        // The fingers start 100 apart about x 355 and end 100 * ratio apart: a ratio of 1.1 moves
        // them to 300 and 410. The frame between the presses and the moves lets the game take in
        // both fingers before their distance changes.
        engine::Engine& input = game.engine();
        input.injectFingerDown(0, {305, 250});
        input.injectFingerDown(1, {405, 250});
        game.frame();
        input.injectFingerMove(0, {355 - 50 * ratio, 250});
        input.injectFingerMove(1, {355 + 50 * ratio, 250});
        game.frame();
        game.run("up 0\nup 1\nwait 0.1");
    }

    void ZoomOutTo(double zoom) {
        // Steps out a frame at a time, raising the request anew for each, and stops at the first
        // zoom at or below the target, which need not equal it. The target must be one that the
        // map can reach, or the loop does not end.
        while (GalaxyMapView::_instance->zoom() > zoom) {
            GalaxyMap::zoomOut = true;
            game.frame();
        }
    }

    static const std::string& Selected() { return GalaxyMap::_instance->PointSelected->name; }
};

TEST_F(Maps, TheGalaxyMapSelectsByDraggingAndChangesWithTheZoom) {
    game.run("tap BUTTON_SCREEN_GALAXY_MAP\nwait 0.5");
    EXPECT_FALSE(Universe::getInstance()->visible);
    for (const char* words : {"SCOOPABLE: Yes", "EXPLORED: Yes", "SECURITY: HIGH", "0% 499 ls", "JUMPS [0]", "[0 ly]"})
        EXPECT_TRUE(Shows(words)) << words;

    game.run("tap 150 300\nwait 0.2");
    EXPECT_EQ(Selected(), "Sol");
    // The mouse is left where it last turned the wheel while a finger pans.
    game.run("wheel 1 600 100\nwheel -1 600 100\ndrag 400 300 250 250\nwait 0.5");
    EXPECT_NE(Selected(), "Sol");
    EXPECT_FALSE(Shows("[0 ly]"));
    game.run("tap BUTTON_SCREEN_ACTION_MAP_ROUTE\nwait 0.1");
    EXPECT_FALSE(Shows("JUMPS [0]"));

    Pinch(1.1);
    Pinch(1.1);
    EXPECT_NEAR(GalaxyMapView::_instance->zoom(), 660, 1e-6);
    EXPECT_FALSE(Shows("Core Systems"));
    ZoomOutTo(32);
    EXPECT_TRUE(Shows("Core Systems"));
    EXPECT_FALSE(Shows("SCOOPABLE"));

    // The focus stops short of the map's edge.
    ZoomOutTo(0.5);
    game.run("drag 600 350 10 10\ndrag 600 350 10 10");
    EXPECT_EQ(GalaxyMap::_instance->xx, 2046);

    game.run("tap BUTTON_SCREEN_GALAXY_MAP\nwait 0.1");
    EXPECT_TRUE(Universe::getInstance()->visible);
}

/// Near Sol the stars lie close enough for their names to run into each other at the map's usual zoom.
TEST_F(Maps, StarNamesNeverOverlapAndTheSelectedStarIsAlwaysNamed) {
    game.run("tap BUTTON_SCREEN_GALAXY_MAP\nwait 0.5");
    for (const char* star : {"Sol", "Barnard's Star", "Tau Ceti", "Wolf 359", "Kapteyn's Star", "Lacaille 9352"}) {
        GalaxyMap::_instance->SelectStarByName(star);
        game.run("wait 0.5");
        ASSERT_EQ(Selected(), star);
        std::vector<Sighting> names;
        for (Sighting& seen : game.sightings()) {
            const std::vector<MarkerInfo>& stars = GalaxyMap::_instance->starsInView;
            if (std::ranges::find(stars, seen.label, &MarkerInfo::Name) != stars.end())
                names.push_back(std::move(seen));
        }
        EXPECT_NE(std::ranges::find(names, std::string(star), &Sighting::label), names.end()) << star;
        // With a single name there would be no pair to compare, and the overlap check would pass
        // without testing anything.
        EXPECT_GT(names.size(), 1U) << star;
        for (size_t first = 0; first < names.size(); ++first) {
            for (size_t second = first + 1; second < names.size(); ++second) {
                EXPECT_TRUE(names[first].bounds.intersected(names[second].bounds).empty())
                    << "around " << star << ": " << names[first].label << " over " << names[second].label;
            }
        }
    }
}

TEST_F(Maps, BookmarksSearchAndFiltersLeadBackToTheMap) {
    // The add button is tapped twice, yet the saved string below must hold a single entry, and
    // asking to add the star again gives the notice that it exists. The search is typed in lower
    // case and ends on the star shown as Isar.
    game.run(R"(
        tap BUTTON_SCREEN_GALAXY_MAP
        wait 0.5
        tap BUTTON_SCREEN_MAP_BOOKMARKS
        see BookmarksTitle
        see BookmarksNone
        tap MenuReturn
        tap BUTTON_SCREEN_MAP_BOOKMARK_ADD
        tap bookmarkNameNewInput
        type "home"
        tap BTN_ADD_BOOKMARK
        tap BTN_ADD_BOOKMARK
        tap MenuReturn
        tap BUTTON_SCREEN_MAP_BOOKMARK_ADD
        see BookmarkExistT
        tap OkButton
        wait 0.5
        tap MenuReturn
        tap BUTTON_SCREEN_GALAXY_MAP_FILTERS
        tap StarSearchInput
        type "wolf 1462"
        tap SearchStarBTN
        wait 0.5
    )");
    EXPECT_EQ(Game::save->_extra.MapBookmarks, "Sol#home#1025#1591|");
    EXPECT_FALSE(MapMenu::_instance->visible);
    EXPECT_FALSE(Game::keyboard->visible);
    EXPECT_TRUE(Shows("Destination - Isar"));

    game.run("tap BUTTON_SCREEN_MAP_BOOKMARKS\ntap home\ntap BOOKMARK_USE_goto\nwait 0.5");
    EXPECT_EQ(Selected(), "Sol");

    std::vector<std::string> filters;
    const Subscription listening =
        bus.on(Events::MARKET_MAP_FILTER_CHANGE, [&](const std::string& value) { filters.push_back(value); });
    game.run("tap BUTTON_SCREEN_GALAXY_MAP_FILTERS\ntap GoodsFilterNone\nwait 0.5\ntap Fish\nwait 0.5");
    game.run("tap MenuReturn\ntap BUTTON_SCREEN_GALAXY_MAP_FILTERS\nsee Fish\ntap ResetFilters\nsee GoodsFilterNone");
    // Exactly two announcements are allowed: Fish reports "Food", the reset an empty value.
    // Reopening the filters screen with Fish still chosen must report nothing.
    EXPECT_THAT(filters, testing::ElementsAre("Food", ""));
}

TEST_F(Maps, TheSystemMapSetsTheDestinationAndHidesWhatIsUndiscovered) {
    std::vector<std::string> actions;
    const Subscription listening =
        bus.on(Events::BUTTON_END_TOUCH, [&](const std::string& action) { actions.push_back(action); });
    PlanetSystemMap& map = *PlanetSystemMap::_instance;
    const SystemObjects& bodies = Universe::getInstance()->planetManager->systemObjects;
    PlanetConfig& earth = **std::ranges::find(bodies, "Earth", [](const auto& body) { return body->fullName; });

    game.run("set action BUTTON_SCREEN_SYSTEM_OBJECTS_MAP\nwait 0.5");
    EXPECT_TRUE(Shows("A0 Sol"));
    // At the largest zoom a UI unit is a light second.
    map.SetZoom(1e6);
    game.engine().injectMouseMove({600, 100});
    // Four drags shift the map by the whole of earth.x, but by half of earth.y, an eighth at a
    // time. For a body at 400, 200 each drag goes 100 left and 25 up, 400 and 100 together.
    for (int part = 0; part < 4; ++part) game.drag({355, 200}, {355 - earth.x / 4, 200 - earth.y / 8});
    EXPECT_TRUE(Shows("A3 Earth"));
    EXPECT_TRUE(Shows("[Station: Thunder Station]"));

    // The refused tap comes first because a successful one closes the map. The flag is set on the
    // game's own body, so the same tap goes through once it is set back.
    earth.discovered = false;
    game.tap("SystemMapSelect");
    EXPECT_TRUE(map.visible);
    earth.discovered = true;
    game.tap("SystemMapSelect");
    EXPECT_FALSE(map.visible);
    EXPECT_THAT(actions, testing::Contains(std::string(ButtonNames::BUTTON_ACTION_SELECT_PLANET_WITH_STATION)));
    game.run("expect ship.target has Earth");

    game.run("set action BUTTON_SCREEN_SYSTEM_OBJECTS_MAP\nset system Isar");
    EXPECT_FALSE(map.visible);
    EXPECT_EQ(map.zoom(), 1);
}

TEST_F(Maps, TheEdgePointersLinesStayOnTheScreenAndOffItsArrow) {
    const auto pointer = makeRef<PlanetArrowInactive>();
    for (int degrees = 0; degrees < 360; degrees += 3) {
        pointer->Set(degrees * kPi / 180, "Atom 412 ls", "SHLD: 100% HULL: 100% Robotics", 50);
        for (const int line : {1, 2}) {
            const engine::Rect words = pointer->childAt(line)->bounds();
            EXPECT_TRUE(words.intersected(pointer->childAt(0)->bounds()).empty()) << degrees;
            // Bounds are measured from the pointer's own origin, so the farther of the left and
            // right reach counts: words from -120 to 90 reach 120. That must fit into half the
            // screen's width.
            EXPECT_LE(std::max(-words.x, words.right()), screen::width / 2.0) << degrees;
        }
    }
}

// The count of the route's jumps stays readable wherever the map is dragged: a star, its ring or its badge passing
// beneath does not show through it, in any lettering or on any shape of screen.
class JumpsLine : public testing::TestWithParam<LayoutCase> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the layout can already be
    // read here.
    JumpsLine() : game(GetParam().options()) { game.newGame(true); }

    /// Where the line of the jumps' count lies on the stage.
    engine::Rect line() {
        // Finds the line only while no route is plotted, since it looks for a count of 0. A
        // missing line is recorded with ADD_FAILURE, as a fatal ASSERT cannot stand in a function
        // that returns a value; the empty rectangle then gives brightestRed no pixels to visit.
        const std::string count = toUpperCase(text("JumpsCount")) + " [0]";
        for (const Sighting& seen : game.sightings()) {
            if (seen.label == count) return seen.bounds;
        }
        ADD_FAILURE() << "not shown: " << count;
        return {};
    }

    /// The brightest red of the pixels under the line; its letters are teal.
    int brightestRed(const engine::Rect& place) {
        const engine::PixelBuffer shown = game.engine().screenshot();
        const double pixelsPerUnit = shown.width() / static_cast<double>(screen::width);
        int brightest = 0;
        for (int y = toInt(place.y * pixelsPerUnit); y < toInt(place.bottom() * pixelsPerUnit); ++y) {
            for (int x = toInt(place.x * pixelsPerUnit); x < toInt(place.right() * pixelsPerUnit); ++x) {
                // Red sits in bits 16 to 23: 0xFF17C0B0 shifted and masked gives 0x17. Taking the
                // maximum lets one bright pixel fail the check.
                brightest = std::max(brightest, static_cast<int>((shown.pixel(x, y) >> 16) & 0xFF));
            }
        }
        return brightest;
    }

    Playtest game;
};

TEST_P(JumpsLine, ShowsNothingOfTheStarsThatPassBeneathIt) {
    game.run("tap BUTTON_SCREEN_GALAXY_MAP\nwait 0.5");
    const engine::Point middle{screen::width / 2.0, screen::height / 2.0};
    for (const char* star : {"Sol", "Tau Ceti", "Wolf 359", "Sirius", "Epsilon Eridani"}) {
        GalaxyMap::_instance->SelectStarByName(star);
        game.wait(0.5);
        // The line's place is read before the drag and used after it, since the line stays put
        // while the map moves. The drag carries what lay at the middle of the screen to the line's
        // centre.
        const engine::Rect count = line();
        game.drag(middle, count.center());
        game.wait(0.5);
        constexpr int kTealsRed = 0x17, kMargin = 0x10;
        EXPECT_LE(brightestRed(count), kTealsRed + kMargin) << star << " beneath the line";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, JumpsLine,
                         testing::Values(LayoutCase{1280, 720, "en"}, LayoutCase{1024, 768, "cn"},
                                         LayoutCase{800, 480, "en"}),
                         LayoutName);

TEST_F(Maps, TapsStepTheRadarThroughItsScales) {
    const auto seen = game.sightings();
    const auto square = std::ranges::find(seen, "radar", &Sighting::label);
    // Has to stop the test, as the next line dereferences the iterator. The label belongs to a
    // child of the radar, so the cast is made on its parent.
    ASSERT_NE(square, seen.end());
    const auto& radar = dynamic_cast<MiniMap&>(*square->object->parent());
    for (const double scale : {200, 25, 50, 100}) {
        game.tap("radar");
        EXPECT_EQ(radar.mapScale, scale);
    }
}

}  // namespace
