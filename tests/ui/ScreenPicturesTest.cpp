// As the game itself runs, with pages drawn ahead: the pictures of a screen are on the card while it may show them,
// leave when it closes, and come back from their files before it shows them again.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/GpuTexture.h"
#include "engine/display/PixelBuffer.h"
#include "engine/platform/Engine.h"
#include "playtest/Playtest.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/galaxy/GalaxyMap.h"
#include "support/DrawnAheadGame.h"
#include "ui/maps/galaxy/GalaxyMapView.h"
#include "ui/maps/galaxy/MapCamera.h"
#include "ui/menus/HelpMenu.h"

namespace {

using namespace ButtonNames;

class ScreenPictures : public DrawnAheadGame {
protected:
    /// Drawn frames until the texture is on the card, or not; the virtual clock runs far ahead of the drawing threads.
    /// Returns how many frames it took.
    int PlayUntil(const Ref<engine::Texture>& texture, bool onCard = true) {
        int frames = 0;
        for (; frames < 3000 && texture->gpu().onCard() != onCard; ++frames) {
            Play(Playtest::kFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(texture->gpu().onCard(), onCard);
        return frames;
    }

    void Tap(std::string_view label) {
        game.tap(label);
        Play(Playtest::kFrameSeconds);
    }

    /// Drawn again from its file, it is what the file holds. Reading it back ties its page to the card, so it comes
    /// last.
    void ExpectAsItsFile(const Ref<engine::Texture>& texture, const std::string& file) {
        const std::optional<engine::PixelBuffer> read =
            engine::PixelBuffer::load(engine::assets().path("images/" + file));
        ASSERT_TRUE(read) << file;
        EXPECT_TRUE(texture->readPixels().pixels() == read->pixels()) << file;
    }
};

TEST_F(ScreenPictures, TheGalaxysPictureIsOnTheCardOnlyWhileTheMapShowsItOrIsAStepFromIt) {
    const Ref<engine::Texture> galaxy = engine::assets().atlas("galaxyMapColor")->texture("map");
    const auto zoomTo = [this](double zoom) {
        while (GalaxyMapView::_instance->zoom() > zoom) {
            GalaxyMap::zoomOut = true;
            Play(Playtest::kFrameSeconds);
        }
        while (GalaxyMapView::_instance->zoom() < zoom) {
            GalaxyMap::zoomIn = true;
            Play(Playtest::kFrameSeconds);
        }
    };
    EXPECT_FALSE(galaxy->gpu().onCard()) << "not before the map is opened";
    // Zoomed in further than a step short of the picture, the open map leaves it off the card.
    zoomTo(MapCamera::maxZoom);
    Tap(BUTTON_SCREEN_GALAXY_MAP);
    Play(1);
    EXPECT_FALSE(galaxy->gpu().onCard()) << "opened zoomed in, two steps from the picture";
    zoomTo(MapCamera::maxZoom / 2);
    EXPECT_GT(PlayUntil(galaxy), 1) << "drawn ahead a step short of the picture, and handed over several frames";
    Tap(BUTTON_SCREEN_GALAXY_MAP);
    EXPECT_FALSE(galaxy->gpu().onCard()) << "the map is closed, zoomed in past the picture";

    // Zoomed out, the map opens on the picture: it stays.
    Tap(BUTTON_SCREEN_GALAXY_MAP);
    zoomTo(75);
    PlayUntil(galaxy);
    Tap(BUTTON_SCREEN_GALAXY_MAP);
    Play(1);
    EXPECT_TRUE(galaxy->gpu().onCard());
    Tap(BUTTON_SCREEN_GALAXY_MAP);
    zoomTo(600);
    Tap(BUTTON_SCREEN_GALAXY_MAP);
    EXPECT_FALSE(galaxy->gpu().onCard());

    // The zoom changes while the map is closed: what it would open on comes back before it opens.
    zoomTo(75);
    PlayUntil(galaxy);
    ExpectAsItsFile(galaxy, "galaxyMap2/galaxyMapColor.jpg");
}

TEST_F(ScreenPictures, HelpsPicturesAreOnTheCardOnlyWhileHelpOrTheMenuThatOpensItIsOut) {
    const Ref<engine::Texture> combat = Game::HELP_SPRITES->texture("combat");
    EXPECT_FALSE(combat->gpu().onCard()) << "not from the title on";
    Tap(BUTTON_ACTION_BOTTOM_MENU);
    EXPECT_GT(PlayUntil(combat), 1) << "drawn ahead while the menu is out, and handed over several frames";
    Tap(BUTTON_ACTION_BOTTOM_MENU);
    PlayUntil(combat, false);

    Tap(BUTTON_ACTION_BOTTOM_MENU);
    PlayUntil(combat);
    Tap(BUTTON_ACTION_HELP);
    ASSERT_TRUE(HelpMenu::Shown());
    Play(1);
    EXPECT_TRUE(combat->gpu().onCard());
    Tap("MenuReturn");
    ASSERT_FALSE(HelpMenu::Shown());
    EXPECT_FALSE(combat->gpu().onCard());

    // Help opened by other means draws its pictures as it opens.
    HelpMenu::_instance->Open(HelpMenu::SCREEN_HELP_HEADERS_ID);
    Play(Playtest::kFrameSeconds);
    ExpectAsItsFile(combat, "world_asset/help/combat.jpg");
}

}  // namespace
