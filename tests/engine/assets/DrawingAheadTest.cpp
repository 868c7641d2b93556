#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets/AtlasPacker.h"
#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "engine/display/GpuTexture.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

constexpr int kPictures = 40, kColumns = 20, kCell = 10;
/// It throws instead of drawing.
constexpr int kBroken = 7;

/// Solid squares of their own colours, some slow and one broken, each counting how often it is drawn.
class Squares {
public:
    static Color colourOf(int i) { return argb(255, 6 * i, 255 - 6 * i, 90); }

    /// Those from `first` on, to `last`.
    std::vector<Picture> pictures(int first = 0, int last = kPictures) {
        std::vector<Picture> made;
        for (int i = first; i < last; ++i) {
            const auto draw = [this, i](int width, int height) {
                ++drawn[i];
                if (i % 9 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (i == kBroken) throw std::runtime_error("it is torn");
                return PixelBuffer(width, height, colourOf(i));
            };
            made.push_back({"p" + std::to_string(i), 6, 3 + i % 5, draw, i % 9 == 0 ? 20.0 : 1.0});
        }
        return made;
    }

    /// Square i shown in a cell of `kCell` pixels.
    static void show(Stage& root, const TextureAtlas& atlas, int i) {
        const auto image = root.add<Image>(atlas.texture("p" + std::to_string(i)));
        image->setSize(kCell, kCell);
        image->setPosition(cellOf(i).x, cellOf(i).y);
    }

    /// Each square drawn once and seen in its colour, the broken one blank and reported, when it was first drawn.
    void expectAllShownOnce(const PixelBuffer& screen, bool firstShowing = true) {
        for (int i = 0; i < kPictures; ++i) {
            EXPECT_EQ(drawn[i], 1) << "picture " << i;
            EXPECT_EQ(rgbOf(seenAt(screen, i)), i == kBroken ? 0 : rgbOf(colourOf(i))) << "picture " << i;
        }
        const std::vector<std::string> faults = takeFaults();
        ASSERT_EQ(faults.size(), firstShowing ? 1U : 0U);
        if (!firstShowing) return;
        EXPECT_NE(faults.front().find("p7"), std::string::npos) << faults.front();
    }

    /// The middle of square i's cell.
    static Color seenAt(const PixelBuffer& screen, int i) {
        return screen.pixel(toInt(cellOf(i).x) + kCell / 2, toInt(cellOf(i).y) + kCell / 2);
    }

    std::atomic<int> drawn[kPictures] = {};

private:
    static Point cellOf(int i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        return {1.0 * column * kCell, 1.0 * row * kCell};
    }
};

/// Frames go on until the drawing is done and its pages are handed, as the title's do.
void stepUntilDone(Engine& app, DrawingAhead& drawing) {
    for (int frame = 0; frame < 1000 && !drawing.done(); ++frame) {
        app.step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(drawing.done());
}

class DrawingAheadTest : public StageTest {};

TEST_F(DrawingAheadTest, EveryPictureIsDrawnOnceWhenItsPageIsShownBeforeDuringOrAfterTheDrawing) {
    enum class Shown { AfterTheDrawing, AtOnce, AfterItIsDropped };
    for (const Shown shown : {Shown::AfterTheDrawing, Shown::AtOnce, Shown::AfterItIsDropped}) {
        SCOPED_TRACE(static_cast<int>(shown));
        root.removeChildren();
        Squares squares;
        const auto atlas = packAtlas(squares.pictures());
        std::optional<DrawingAhead> drawing(std::in_place);
        drawing->add({atlas});
        if (shown == Shown::AfterTheDrawing) drawing->wait();
        // The costliest are begun first: the page is shown while they are under way.
        while (shown == Shown::AtOnce && squares.drawn[0] == 0) std::this_thread::yield();
        if (shown == Shown::AfterItIsDropped) drawing.reset();
        for (int i = 0; i < kPictures; ++i) Squares::show(root, *atlas, i);
        squares.expectAllShownOnce(app.screenshot());
    }
}

TEST_F(DrawingAheadTest, PagesForLaterAreDrawnOneAtATime) {
    // Each page has pictures of every cost, so that beginning the costliest of them all first would begin every page.
    constexpr int kPages = 8, kEach = 48;
    std::atomic<int> begun[kPages] = {}, ended[kPages] = {};
    std::mutex guard;
    int mostUnfinished = 0;
    const auto unfinished = [&] {
        int count = 0;
        for (int page = 0; page < kPages; ++page) count += begun[page] > 0 && ended[page] < kEach;
        return count;
    };
    std::vector<Ref<TextureAtlas>> atlases;
    for (int page = 0; page < kPages; ++page) {
        std::vector<Picture> pictures;
        for (int i = 0; i < kEach; ++i) {
            const auto draw = [&, page](int width, int height) {
                ++begun[page];
                {
                    const std::lock_guard lock(guard);
                    mostUnfinished = std::max(mostUnfinished, unfinished());
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++ended[page];
                return PixelBuffer(width, height, kWhite);
            };
            pictures.push_back({"p" + std::to_string(i), 4, 4, draw, 1.0 + i});
        }
        atlases.push_back(packAtlas(std::move(pictures)));
    }
    DrawingAhead drawing;
    drawing.add(atlases, true);
    drawing.wait();
    for (int page = 0; page < kPages; ++page) EXPECT_EQ(ended[page], kEach) << "page " << page;
    EXPECT_EQ(mostUnfinished, 1);
}

TEST_F(DrawingAheadTest, APageThatSeveralPicturesShareIsPaintedOnceWhenTheyArePaintedTogether) {
    // The first square is slow to draw, so that a second painter of its page would come while it is under way.
    constexpr int kShared = 4;
    Squares squares;
    const auto atlas = packAtlas(squares.pictures(0, kShared));
    std::vector<GpuTexture*> textures;
    for (int i = 0; i < kShared; ++i) textures.push_back(&atlas->texture("p" + std::to_string(i))->gpu());
    ASSERT_EQ(textures.front(), textures.back()) << "the squares share one page";
    GpuTexture::paintTogether(textures, [](const TextureRefused& refusal) { FAIL() << refusal.what(); });
    for (int i = 0; i < kShared; ++i) Squares::show(root, *atlas, i);
    const PixelBuffer screen = app.screenshot();
    for (int i = 0; i < kShared; ++i) {
        EXPECT_EQ(squares.drawn[i], 1) << "picture " << i;
        EXPECT_EQ(rgbOf(Squares::seenAt(screen, i)), rgbOf(Squares::colourOf(i))) << "picture " << i;
    }
    EXPECT_TRUE(takeFaults().empty());
}

/// Where atlas pages are drawn as the game starts instead of when they are first shown.
TEST(DrawingAheadInAGame, HandsEachDrawnPageToTheCardWhileFramesGoOn) {
    const TempDataFolder folder;
    Engine app{{.width = 200, .height = 100, .headless = true, .assetsFolder = folder.path()}};
    Squares squares;
    const auto first = packAtlas(squares.pictures(0, kPictures / 2), 1, true);
    const auto second = packAtlas(squares.pictures(kPictures / 2), 1, true);
    DrawingAhead drawing;
    drawing.add({first, second});
    drawing.handPagesEachFrame();
    stepUntilDone(app, drawing);
    for (int i = 0; i < kPictures; ++i) Squares::show(stage(), i < kPictures / 2 ? *first : *second, i);
    squares.expectAllShownOnce(app.screenshot());
}

TEST(DrawingAheadInAGame, APageDrawnForLaterIsKeptPackedAndCanLeaveTheCardAndComeBackInBandsWhole) {
    const TempDataFolder folder;
    Engine app{{.width = 200, .height = 100, .headless = true, .assetsFolder = folder.path()}};
    Squares squares;
    // Runs of one colour and pixels that all differ, side by side, and tall enough for several bands.
    PixelBuffer ramp(300, 2000);
    for (int y = 0; y < ramp.height(); ++y) {
        for (int x = 0; x < ramp.width(); ++x)
            ramp.setPixel(x, y, x < 20 ? 0xFF102030 : argb(255, x % 256, y % 256, (x + y) % 256));
    }
    std::vector<Picture> pictures = squares.pictures(kPictures / 2);
    pictures.push_back(Picture::fromPixels("ramp", ramp));
    const auto first = packAtlas(squares.pictures(0, kPictures / 2), 1, true);
    const auto later = packAtlas(std::move(pictures), 1, true);
    DrawingAhead drawing;
    drawing.add({first});
    drawing.add({later}, true);
    drawing.handPagesEachFrame();
    stepUntilDone(app, drawing);
    EXPECT_FALSE(later->onCard()) << "kept packed until it is shown";
    for (int i = 0; i < kPictures; ++i) Squares::show(stage(), i < kPictures / 2 ? *first : *later, i);
    squares.expectAllShownOnce(app.screenshot());

    stage().removeChildren();
    later->leaveCard();
    EXPECT_FALSE(later->onCard());
    // Put away again while it is on its way back, it stays away.
    later->bringBack();
    app.step(1.0 / 60), app.draw();
    later->leaveCard();
    for (int frame = 0; frame < 10; ++frame) app.step(1.0 / 60), app.draw();
    EXPECT_FALSE(later->onCard());
    later->bringBack();
    int frames = 0;
    for (; frames < 100 && !later->onCard(); ++frames) app.step(1.0 / 60), app.draw();
    EXPECT_TRUE(later->onCard());
    EXPECT_GT(frames, 1) << "a page of several megabytes comes back over several frames";
    const int shown = GpuTexture::atlasPagesShown();
    // Not drawn again: the pixels come from what the page kept.
    for (int i = 0; i < kPictures; ++i) Squares::show(stage(), i < kPictures / 2 ? *first : *later, i);
    squares.expectAllShownOnce(app.screenshot(), false);
    EXPECT_EQ(GpuTexture::atlasPagesShown(), shown + 1) << "shown again after it was off the card";

    // Shown while off the card, it comes back at once.
    later->leaveCard();
    const PixelBuffer back = later->texture("ramp")->readPixels();
    int wrong = 0;
    for (int y = 0; y < ramp.height(); ++y) {
        for (int x = 0; x < ramp.width(); ++x) wrong += back.pixel(x, y) != ramp.pixel(x, y);
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
