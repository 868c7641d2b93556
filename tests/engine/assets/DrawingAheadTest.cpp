#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AtlasPacker.h"
#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

constexpr int kPictures = 40, kColumns = 20, kCell = 10;
/// It throws instead of drawing.
constexpr int kBroken = 7;

class DrawingAheadTest : public StageTest {
protected:
    static Color colourOf(int i) { return argb(255, 6 * i, 255 - 6 * i, 90); }

    /// Solid squares of their own colours, some slow and one broken, each counting how often it is drawn.
    std::vector<Picture> pictures() {
        std::vector<Picture> made;
        for (int i = 0; i < kPictures; ++i) {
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

    /// Where picture i is shown, a cell of `kCell` pixels.
    static engine::Point cellOf(int i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        return {1.0 * column * kCell, 1.0 * row * kCell};
    }

    void showAll(const TextureAtlas& atlas) {
        for (int i = 0; i < kPictures; ++i) {
            const auto image = root.add<Image>(atlas.texture("p" + std::to_string(i)));
            image->setSize(kCell, kCell);
            image->setPosition(cellOf(i).x, cellOf(i).y);
        }
    }

    std::atomic<int> drawn[kPictures] = {};
};

TEST_F(DrawingAheadTest, EveryPictureIsDrawnOnceWhenItsPageIsShownBeforeDuringOrAfterTheDrawing) {
    enum class Shown { AfterTheDrawing, AtOnce, AfterItIsDropped };
    for (const Shown shown : {Shown::AfterTheDrawing, Shown::AtOnce, Shown::AfterItIsDropped}) {
        SCOPED_TRACE(static_cast<int>(shown));
        for (auto& count : drawn) count = 0;
        root.removeChildren();
        const auto atlas = packAtlas(pictures());
        std::optional<DrawingAhead> drawing(std::in_place);
        drawing->add({atlas});
        if (shown == Shown::AfterTheDrawing) drawing->wait();
        // The costliest are begun first: the page is shown while they are under way.
        while (shown == Shown::AtOnce && drawn[0] == 0) std::this_thread::yield();
        if (shown == Shown::AfterItIsDropped) drawing.reset();
        showAll(*atlas);

        const PixelBuffer screen = app.screenshot();
        for (int i = 0; i < kPictures; ++i) {
            EXPECT_EQ(drawn[i], 1) << "picture " << i;
            const Color seen = screen.pixel(toInt(cellOf(i).x) + kCell / 2, toInt(cellOf(i).y) + kCell / 2);
            EXPECT_EQ(rgbOf(seen), i == kBroken ? 0 : rgbOf(colourOf(i))) << "picture " << i;
        }
        const std::vector<std::string> faults = takeFaults();
        ASSERT_EQ(faults.size(), 1U);
        EXPECT_NE(faults.front().find("p7"), std::string::npos) << faults.front();
    }
}

}  // namespace
