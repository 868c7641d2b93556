// As the game itself runs: every atlas page is drawn ahead while the title stands, the landing atlas among them, and
// the pages on the card are those that the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/TextureAtlas.h"
#include "engine/display/GpuTexture.h"
#include "engine/display/PixelBuffer.h"
#include "engine/platform/Engine.h"
#include "playtest/Pilot.h"
#include "playtest/Playtest.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "support/DrawnAheadGame.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"
#include "world/render/DynamicAtlas.h"
#include "world/surface/Landing.h"
#include "world/surface/UniversePlanet.h"

namespace {

using namespace ButtonNames;

class LandingPictures : public DrawnAheadGame {
protected:
    void SetUp() override {
        DrawnAheadGame::SetUp();
        if (HasFatalFailure()) return;
        game.set("near", "Venus");
        game.set("slot.14", "PlanetaryVehicle:2E");
        // A moving ship cannot pick a planet.
        Pilot(game).stop();
    }

    /// Taps the planet, and taps Land a second later, or at once.
    void Land(bool atOnce) {
        const SystemObjects& bodies = Universe::getInstance()->planetManager->systemObjects;
        const auto venus = std::ranges::find(bodies, "Venus", [](const auto& each) { return each->fullName; });
        ASSERT_NE(venus, bodies.end());
        bus.emit(Events::PLANET_SELECTED, static_cast<int>(venus - bodies.begin()));
        if (!atOnce) PlayWatched(1);
        SendAction(BUTTON_ACTION_PLANET_LANDING);
        game.frame();
        ASSERT_TRUE(UniversePlanet::getInstance());
    }

    /// Drawn frames, in none of which flight's pages and the surface's are on the card together.
    void PlayWatched(double seconds) {
        for (long frames = std::lround(seconds / Playtest::kFrameSeconds); frames > 0; --frames) {
            game.frame();
            game.engine().draw();
            const Game::Atlas& landing = Game::VECTOR_SPRITES_LANDING;
            ASSERT_FALSE(landing && landing->onCard() && Game::VECTOR_SPRITES_STATIONS->onCard())
                << "flight's stations and the landing atlas together";
        }
    }

    /// Plays until the screen no longer stands still, each frame showing the same as the first.
    void PlayWhileHeld(const engine::PixelBuffer& shown) {
        ASSERT_TRUE(ScreenHeld());
        for (int frame = 0; frame < 60 && ScreenHeld(); ++frame) {
            ExpectSamePicture(game.engine().screenshot(), shown);
            PlayWatched(Playtest::kFrameSeconds);
        }
        ASSERT_FALSE(ScreenHeld());
    }

    static void ExpectSamePicture(const engine::PixelBuffer& shot, const engine::PixelBuffer& shown) {
        ASSERT_EQ(shot.pixels().size(), shown.pixels().size());
        double difference = 0;
        for (std::size_t i = 0; i < shot.pixels().size(); ++i) {
            for (const int shift : {0, 8, 16}) {
                difference += std::abs(static_cast<int>((shot.pixels()[i] >> shift) & 0xFF) -
                                       static_cast<int>((shown.pixels()[i] >> shift) & 0xFF));
            }
        }
        EXPECT_LE(difference / (3.0 * static_cast<double>(shot.pixels().size())), 1.0) << "the still is the screen";
    }

    /// Each picture of the landing atlas as the surface shows it, against the same drawn afresh.
    static void ExpectLandingPicturesWhole() {
        const auto fresh = DynamicAtlas::fromClipContainer("txtr_landing");
        for (const std::string& name : fresh->names()) {
            const engine::PixelBuffer shown = Game::VECTOR_SPRITES_LANDING->texture(name)->readPixels();
            EXPECT_TRUE(shown.pixels() == fresh->texture(name)->readPixels().pixels()) << name;
        }
    }
};

TEST_F(LandingPictures, TheScreenStandsStillWhileFlightsPagesLeaveAndTheLandingAtlasComes) {
    const Ref<engine::TextureAtlas> stations = Game::VECTOR_SPRITES_STATIONS;
    ASSERT_TRUE(stations->onCard());
    const SystemObjects& bodies = Universe::getInstance()->planetManager->systemObjects;
    const auto venus = std::ranges::find(bodies, "Venus", [](const auto& each) { return each->fullName; });
    bus.emit(Events::PLANET_SELECTED, static_cast<int>(venus - bodies.begin()));
    PlayWatched(1);
    const engine::PixelBuffer flight = game.engine().screenshot();
    SendAction(BUTTON_ACTION_PLANET_LANDING);
    game.frame();
    ASSERT_TRUE(UniversePlanet::getInstance());
    EXPECT_FALSE(stations->onCard()) << "not shown on the surface";
    EXPECT_TRUE(Game::VECTOR_SPRITES->onCard()) << "its smoke is";
    EXPECT_TRUE(Game::VECTOR_INTERFACE->onCard()) << "its messages are";
    PlayWhileHeld(flight);

    // The surface's first frame has its whole atlas, drawn ahead and kept packed.
    const Ref<engine::TextureAtlas> landing = Game::VECTOR_SPRITES_LANDING;
    EXPECT_TRUE(landing->onCard());
    for (const auto& page : landing->pages()) EXPECT_TRUE(page.texture->canLeave()) << "drawn ahead and kept packed";
    ExpectLandingPicturesWhole();
}

TEST_F(LandingPictures, FlightsPagesComeBackOnlyOnceTheLandingAtlasHasLeft) {
    const Ref<engine::TextureAtlas> stations = Game::VECTOR_SPRITES_STATIONS;
    Land(false);
    PlayWatched(1);
    const Ref<engine::TextureAtlas> landing = Game::VECTOR_SPRITES_LANDING;

    // The hold, and a hold given up, keep the surface's pages alone on the card.
    SendPress(BUTTON_PLANET_TAKEOFF);
    PlayWatched(1);
    SendAction(BUTTON_PLANET_TAKEOFF);
    PlayWatched(Playtest::kFrameSeconds);
    SendPress(BUTTON_PLANET_TAKEOFF);
    PlayWatched(3.2);
    EXPECT_FALSE(stations->onCard());
    const engine::PixelBuffer surface = game.engine().screenshot();
    SendAction(BUTTON_PLANET_TAKEOFF);
    game.frame();
    PlayWhileHeld(surface);
    ASSERT_FALSE(UniversePlanet::getInstance());
    EXPECT_FALSE(landing->onCard()) << "kept packed for the next landing";
    EXPECT_TRUE(stations->onCard()) << "back before flight's first frame";

    // The next landing comes from the same packed atlas.
    SCOPED_TRACE("second landing");
    Pilot(game).stop();
    Land(false);
    while (ScreenHeld()) PlayWatched(Playtest::kFrameSeconds);
    EXPECT_EQ(Game::VECTOR_SPRITES_LANDING.get(), landing.get());
    EXPECT_TRUE(landing->onCard());
    ExpectLandingPicturesWhole();
    // Reading a picture back ties its page to the card, so last: what came back is what was drawn.
    const auto fresh = DynamicAtlas::fromClipContainer("txtr_stations", Game::VECTOR_SPRITES_STATIONS_scale);
    EXPECT_TRUE(stations->texture("OrbitalWhite")->readPixels().pixels() ==
                fresh->texture("OrbitalWhite")->readPixels().pixels());
}

TEST_F(LandingPictures, TheNextSceneIsFirstDrawnInAFrameOfItsOwnOnceAllItsPagesHaveCome) {
    // A frame that handed the last bands and then drew the new scene's pages would take two frames' time.
    const auto playHeld = [&](const Game::Atlas& coming) {
        ASSERT_TRUE(ScreenHeld());
        int framesShowing = 0;
        for (int frame = 0; frame < 70 && ScreenHeld(); ++frame) {
            const bool cameBefore = coming->onCard();
            const int shown = engine::GpuTexture::atlasPagesShown();
            PlayWatched(Playtest::kFrameSeconds);
            if (engine::GpuTexture::atlasPagesShown() == shown) continue;
            ++framesShowing;
            EXPECT_TRUE(cameBefore) << "in the frame that handed the last of its bands";
        }
        ASSERT_FALSE(ScreenHeld());
        EXPECT_EQ(framesShowing, 1);
    };
    Land(false);
    playHeld(Game::VECTOR_SPRITES_LANDING);
    const Game::Atlas stations = Game::VECTOR_SPRITES_STATIONS;
    SendPress(BUTTON_PLANET_TAKEOFF);
    PlayWatched(3.2);
    SendAction(BUTTON_PLANET_TAKEOFF);
    game.frame();
    playHeld(stations);
}

TEST_F(LandingPictures, ALandingTappedAtOnceShowsTheWholeSurface) {
    Land(true);
    ExpectLandingPicturesWhole();
}

}  // namespace
