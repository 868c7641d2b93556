// As the game itself runs: every atlas page is drawn ahead while the title stands, the landing atlas while a landing is
// likely, and the pages on the card are those that the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "app/GameRoot.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/GpuTexture.h"
#include "engine/display/PixelBuffer.h"
#include "engine/platform/Engine.h"
#include "playtest/Pilot.h"
#include "playtest/Playtest.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "world/Universe.h"
#include "world/planets/PlanetManager.h"
#include "world/render/DynamicAtlas.h"
#include "world/surface/UniversePlanet.h"

namespace {

using namespace ButtonNames;

class LandingPictures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.waitUntil([] { return GameRoot::instance->PicturesReady(); }, 60));
        game.newGame(true);
        Play(1);
        game.set("near", "Venus");
        game.set("slot.14", "PlanetaryVehicle:2E");
        // A moving ship cannot pick a planet.
        Pilot(game).stop();
    }

    /// Frames as the window plays them, each drawn, which is when bands of pictures go to the card.
    void Play(double seconds) {
        for (long frames = std::lround(seconds / Playtest::kFrameSeconds); frames > 0; --frames) {
            game.frame();
            game.engine().draw();
        }
    }

    /// Taps the planet, and taps Land once its pictures are drawn and have had a second to go to the card, or at once.
    void Land(bool atOnce) {
        const SystemObjects& bodies = Universe::getInstance()->planetManager->systemObjects;
        const auto venus = std::ranges::find(bodies, "Venus", [](const auto& each) { return each->fullName; });
        ASSERT_NE(venus, bodies.end());
        bus.emit(Events::PLANET_SELECTED, static_cast<int>(venus - bodies.begin()));
        if (!atOnce) {
            // The virtual clock runs far ahead of the drawing threads.
            for (int frame = 0; frame < 5000 && !GameRoot::instance->PicturesReady(); ++frame) {
                Play(Playtest::kFrameSeconds);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            Play(1);
        }
        SendAction(BUTTON_ACTION_PLANET_LANDING);
        game.frame();
        ASSERT_TRUE(UniversePlanet::getInstance());
    }

    /// Each picture of the landing atlas as the surface shows it, against the same drawn afresh.
    static void ExpectLandingPicturesWhole() {
        const auto fresh = DynamicAtlas::fromClipContainer("txtr_landing");
        for (const std::string& name : fresh->names()) {
            const engine::PixelBuffer shown = Game::VECTOR_SPRITES_LANDING->texture(name)->readPixels();
            EXPECT_TRUE(shown.pixels() == fresh->texture(name)->readPixels().pixels()) << name;
        }
    }

    Playtest game{{.atlasPagesAtStart = true}};
};

TEST_F(LandingPictures, TheLandingAtlasIsDrawnAndOnTheCardBeforeTheSurfaceShowsIt) {
    Land(false);
    const Ref<engine::TextureAtlas> landing = Game::VECTOR_SPRITES_LANDING;
    EXPECT_TRUE(landing->onCard()) << "handed over during the approach";
    for (const auto& page : landing->pages()) EXPECT_TRUE(page.texture->canLeave()) << "drawn ahead and kept packed";
    ExpectLandingPicturesWhole();
}

TEST_F(LandingPictures, FlightsPagesLeaveTheCardWhileTheRoverIsOutAndAreBackBeforeTheShipIs) {
    const Ref<engine::TextureAtlas> stations = Game::VECTOR_SPRITES_STATIONS;
    ASSERT_TRUE(stations->onCard());
    Land(false);
    EXPECT_FALSE(stations->onCard()) << "not shown on the surface";
    EXPECT_TRUE(Game::VECTOR_SPRITES->onCard()) << "its smoke is";
    EXPECT_TRUE(Game::VECTOR_INTERFACE->onCard()) << "its messages are";

    // A take-off given up puts them away again.
    SendPress(BUTTON_PLANET_TAKEOFF);
    Play(1);
    SendAction(BUTTON_PLANET_TAKEOFF);
    Play(Playtest::kFrameSeconds);
    EXPECT_FALSE(stations->onCard());

    SendPress(BUTTON_PLANET_TAKEOFF);
    Play(3.2);
    EXPECT_TRUE(stations->onCard()) << "back before the rover is";
    SendAction(BUTTON_PLANET_TAKEOFF);
    game.frame();
    ASSERT_FALSE(UniversePlanet::getInstance());
    // Reading a picture back would tie its page to the card.
    const auto fresh = DynamicAtlas::fromClipContainer("txtr_stations", Game::VECTOR_SPRITES_STATIONS_scale);
    EXPECT_TRUE(stations->texture("OrbitalWhite")->readPixels().pixels() ==
                fresh->texture("OrbitalWhite")->readPixels().pixels());
}

TEST_F(LandingPictures, ALandingFasterThanTheDrawingShowsTheWholeSurface) {
    Land(true);
    ExpectLandingPicturesWhole();
}

}  // namespace
