/*
 * Writes small assets folders of JSON, sounds, atlases and pictures, loads them through the queue,
 * and checks what can be looked up, what is drawn and what is reported. The tests that load on the
 * fixture share one order: files first, then enqueue() or enqueuePack(), then load(), which steps
 * until the queue has ended. The prefix test needs no files and fills an atlas by hand. The last
 * test runs an Engine of its own and plays frames, so that a page can travel to the card, be put
 * away and come back.
 */
#include "engine/assets/Assets.h"

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Faults.h"
#include "engine/display/GpuTexture.h"
#include "engine/storage/Files.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

class AssetRegistry : public StageTest {
protected:
    static void write(const char* file, std::string_view content) { files::write(assets().path(file), content); }
    static void paint(const char* file, const PixelBuffer& pixels) { pixels.savePng(assets().path(file)); }

    // Runs the queue to its end and holds it to its contract: a queue with something in it never
    // finishes inside loadQueue() itself, and it ends with a progress of exactly 1.
    void load() {
        bool done = false;
        double progress = 0;
        // std::exchange returns the share reported before, so each report must be greater than the
        // last and the first must be above 0. A repeated share fails too.
        assets().loadQueue([&] { done = true; },
                           [&](double share) { EXPECT_LT(std::exchange(progress, share), share); });
        EXPECT_FALSE(done);
        while (assets().loading()) step();
        EXPECT_TRUE(done);
        EXPECT_EQ(progress, 1);
    }
};

TEST_F(AssetRegistry, LaterFilesReplaceEarlierAndBadOnesAreSkipped) {
    // The first three bytes are the UTF-8 byte order mark, which the reader has to pass over
    // before the JSON begins.
    write("data/a.json", "\xEF\xBB\xBF{\"from\": \"data\"}");
    write("data/b.json", R"({"from": "data"})");
    write("data/deeper/c.json", "{}");
    write("data/snd_beep.ogg", "");
    write("mods/a.json", "{ broken");
    write("mods/b.json", R"({"from": "mod"})");
    write("mods/broken.png", "no picture");
    // The order of the places decides who wins: "mods" comes last, so its b replaces the one from
    // "data". Its a does not parse, so the earlier a stays. "nowhere" has no folder and must not
    // stop the queue.
    for (const char* place : {"data", "nowhere", "mods"}) assets().enqueue(place);
    load();
    // The list is exact, so it also shows that c.json, one folder deeper, was not taken in.
    EXPECT_EQ(assets().objectNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(assets().object("a")->at("from"), "data");
    EXPECT_EQ(assets().object("b")->at("from"), "mod");
    EXPECT_EQ(assets().soundPath("snd_beep"), assets().path("data/snd_beep.ogg"));

    bool done = false;
    assets().loadQueue([&] { done = true; });
    EXPECT_TRUE(done) << "at once, for an empty queue";
}

TEST_F(AssetRegistry, PacksHoldDescribedAndLooseAtlasesWhosePicturesDoNotBleed) {
    // The left half is red and the right half green. The green part touches red at x = 2, so
    // blending across its edge would show once it is stretched from 2 to 100 pixels.
    PixelBuffer sheet(4, 2, 0xFFFF0000);
    sheet.paste({2, 2, 0xFF00FF00}, 2, 0);
    paint("images/pack/sheet.png", sheet);
    write("images/pack/sheet_atlas.xml",
          R"(<TextureAtlas><SubTexture name="green" x="2" y="0" width="2" height="2"/></TextureAtlas>)");
    paint("images/pack/bad.png", sheet);
    // 1 + 2147483647 is one more than a 32-bit int holds. A bounds check that adds the two as ints
    // would overflow instead of finding the part wider than its sheet of 4 pixels.
    write("images/pack/bad.xml",
          R"(<TextureAtlas><SubTexture name="huge" x="1" y="0" width="2147483647" height="2"/></TextureAtlas>)");
    paint("images/pack/main/bar.png", {1, 1, 0xFF0000FF});
    paint("images/pack/main/other.png", sheet);
    assets().enqueuePack("pack");
    load();

    root.add<Image>(assets().atlas("sheet")->texture("green"))->setSize(100, 100);
    EXPECT_TRUE(shows(0, 0, 0x00FF00));
    root.add<Image>(assets().texture("bar"))->setSize(200, 100);
    EXPECT_TRUE(shows(199, 99, 0x0000FF));
    EXPECT_FALSE(assets().findAtlas("bad"));
    // The loose pictures of the folder "main" form an atlas of that name, so removing it takes
    // "bar" out of the lookup as well.
    assets().removeAtlas("main");
    EXPECT_FALSE(assets().findTexture("bar"));
}

TEST_F(AssetRegistry, PicturesAreDecodedWhenTheirPagesAreDrawnAndALargeOneHasAPageOfItsOwn) {
    paint("images/pack/stars/small.png", {2, 2, 0xFFFF0000});
    paint("images/pack/stars/large.png", {640, 480, 0xFF00FF00});
    // Its header is whole and gives a size, and its chunks run to the end; its pixels are damaged.
    std::string torn = PixelBuffer(4, 4, 0xFF0000FF).encodePng();
    // The compressed data starts 4 bytes after the start of the chunk's name and opens with a
    // two-byte zlib header, so + 6 hits the first byte of the packed pixels. The name, the length
    // and the size in the header stay as they were.
    torn[torn.find("IDAT") + 6] ^= 0x55;
    write("images/pack/stars/torn.png", torn);
    write("images/pack/stars/text.png", "no picture");
    assets().enqueuePack("pack");
    testing::internal::CaptureStderr();
    load();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("text.png: it is neither a PNG nor a JPEG picture"), std::string::npos) << said;
    EXPECT_EQ(said.find("torn"), std::string::npos) << "decoded as it was read: " << said;
    EXPECT_FALSE(assets().findTexture("text"));

    const TextureAtlas& stars = *assets().atlas("stars");
    GpuTexture& shared = stars.texture("small")->gpu();
    GpuTexture& own = stars.texture("large")->gpu();
    // Asking for the gpu() page decodes nothing, so the damaged picture still has its place beside
    // the small one. Its fault shows only below, when the page is drawn.
    EXPECT_EQ(&stars.texture("torn")->gpu(), &shared);
    EXPECT_NE(&own, &shared);
    EXPECT_EQ(own.width(), 648) << "the picture, its margins and no other";
    std::vector<const GpuTexture*> toDrawAhead;
    for (const Ref<TextureAtlas>& atlas : assets().sharedPages()) {
        for (const TextureAtlas::Page& page : atlas->pages()) toDrawAhead.push_back(page.texture.get());
    }
    EXPECT_EQ(toDrawAhead, std::vector<const GpuTexture*>{&shared});

    // A second capture, because the page is decoded by the drawing in shows() and the line about
    // torn.png is written there.
    testing::internal::CaptureStderr();
    root.add<Image>(stars.texture("small"))->setSize(100, 100);
    root.add<Image>(stars.texture("torn"))->setPosition(100, 0);
    EXPECT_TRUE(shows(0, 0, 0xFF0000));
    // One pixel inside the 4 by 4 place of the damaged picture, which stays black while its
    // neighbour on the same page is drawn.
    EXPECT_TRUE(shows(101, 1, 0x000000));
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("torn.png: it is no picture that can be read"), std::string::npos) << said;
    EXPECT_TRUE(takeFaults().empty()) << "outside input, skipped";
    // It is added last and covers part of the small picture, so (10, 60) would be red if its own
    // page were not drawn.
    root.add<Image>(stars.texture("large"))->setPosition(0, 50);
    EXPECT_TRUE(shows(10, 60, 0x00FF00));
}

TEST_F(AssetRegistry, APrefixPrefersThePictureOfExactlyThatName) {
    const auto atlas = makeRef<TextureAtlas>();
    // Each picture's width is its number, 1 to 4, so the digits found() joins tell which pictures
    // came back and in what order.
    int width = 0;
    for (const char* name : {"ship_00000", "ship_00001", "ship_eng_00000", "shipyard"}) {
        atlas->add(name, Texture::fromPixels({++width, 1}));
    }
    const auto found = [&](const char* prefix) {
        std::string widths;
        for (const auto& texture : atlas->textures(prefix))
            widths += std::to_string(static_cast<int>(texture->width()));
        return widths;
    };
    // "ship" is a whole name before the frame numbers, so "ship_eng" and "shipyard" are left out.
    // "shi" is nobody's whole name, and then everything that begins with it counts.
    EXPECT_EQ(found("ship"), "12");
    EXPECT_EQ(found("shi"), "1234");
    EXPECT_EQ(found("ship_eng"), "3");
    EXPECT_EQ(found("boat"), "");
    EXPECT_FALSE(atlas->find("shi"));
    EXPECT_TRUE(takeFaults().empty());

    // Only texture() treats a missing name as a fault, and it still returns something with a
    // width. The lookups above left no fault behind.
    EXPECT_GT(atlas->texture("boat")->width(), 0);
    EXPECT_EQ(takeFaults().size(), 1U);
}

/// Where pages are drawn ahead and handed to the card while frames go on, as in the game.
TEST(AssetsInAGame, APageOfItsOwnLeavesTheCardKeepingNothingAndComesBackFromItsFileInBands) {
    // Declared before the engine, so the folder is removed only after the engine is gone.
    const TempDataFolder folder;
    Engine app{{.width = 200, .height = 100, .headless = true, .assetsFolder = folder.path()}};
    // Plays up to `count` frames and returns how many it took. `until` is asked before each frame,
    // so 0 means it held already. The pause leaves other threads time to work between frames.
    const auto frames = [&](int count, const std::function<bool()>& until = {}) {
        int played = 0;
        for (; played < count && !(until && until()); ++played) {
            app.step(1.0 / 60);
            app.draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return played;
    };
    PixelBuffer pixels(1000, 1000);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) pixels.setPixel(x, y, argb(255, x % 256, y % 256, (x ^ y) % 256));
    }
    pixels.savePng(assets().path("images/pack/far/large.png"));
    assets().enqueuePack("pack");
    assets().loadQueue({});
    frames(100, [] { return !assets().loading(); });
    const Ref<Texture> large = assets().texture("large");
    GpuTexture& page = large->gpu();
    ASSERT_TRUE(page.canLeave()) << "it comes back from its file";

    // Put away before it was handed, it is not handed.
    assets().drawAhead({large});
    assets().putAway({large});
    // Many frames, so that a hand-over still under way would have time to arrive and be noticed.
    frames(100);
    EXPECT_FALSE(page.onCard());

    assets().drawAhead({large});
    // Running out of frames would also return more than 2, so the next line checks that the page
    // really arrived.
    EXPECT_GT(frames(5000, [&] { return page.onCard(); }), 2) << "four megabytes go over several frames";
    EXPECT_TRUE(page.onCard());
    assets().putAway({large});
    EXPECT_FALSE(page.onCard());
    assets().drawAhead({large});
    frames(5000, [&] { return page.onCard(); });
    EXPECT_TRUE(page.onCard());
    // Compared inside EXPECT_TRUE, so a mismatch does not print a million pixels.
    EXPECT_TRUE(large->readPixels().pixels() == pixels.pixels());
    EXPECT_TRUE(takeFaults().empty());
}

}  // namespace
