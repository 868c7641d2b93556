/*
 * Writes a few small pictures into the asset folder, loads them as an atlas and checks sizes,
 * names and pixels on a test stage. The static packFolder steers loading: while it is empty the
 * drawings are used, and once it is set a pack is written there or, if its files have been loaded
 * through the asset queue, used instead. Damaged packs have to be refused with a message and left
 * untouched. The shelf layout of a sheet is tested separately, by size alone.
 */
#include "world/render/DynamicAtlas.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/AtlasSheet.h"
#include "engine/storage/FileLimits.h"
#include "engine/storage/Files.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

class VectorAtlas : public StageTest {
protected:
    // The two drawings become frames 0 and 1 of "icon", and the PNG a picture of its own,
    // "icon_light", whose name shares the prefix.
    VectorAtlas() {
        draw("icon.svg", "red");
        draw("icon.1.svg", "blue");
        PixelBuffer(100, 45, 0xFF8080FF).savePng(assets().path("art/txtr_test/icon_light.png"));
    }
    // packFolder is static, so without this the next test would start with texture packs on.
    ~VectorAtlas() override { DynamicAtlas::packFolder.clear(); }

    /// 100 x 45, with only its left half filled.
    static void draw(const std::string& file, const char* fill) {
        files::write(assets().path("art/txtr_test/" + file),
                     fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="45">)"
                                 R"(<rect width="50" height="45" fill="{}"/></svg>)",
                                 fill));
    }
};

TEST_F(VectorAtlas, TexturesMeasureTheirDeclaredSizeHoweverManyPixelsTheyHold) {
    // Each stage unit now covers two pixels, so textures need more pixels than their declared
    // size.
    root.setStageSize(kWidth / 2.0, kHeight / 2.0);
    const auto atlas = DynamicAtlas::Load("txtr_test", 0.7);
    EXPECT_EQ(atlas->names(), (std::vector<std::string>{"icon_00000", "icon_00001", "icon_light_00000"}));
    // The prefix "ic" matches all three pictures: 100 x 0.7 is 70, and 45 x 0.7 is 31.5, rounded
    // to 32.
    for (const auto& texture : atlas->textures("ic")) {
        EXPECT_EQ(texture->width(), 70);
        EXPECT_EQ(texture->height(), 32);
    }
    root.add<Image>(atlas->textures("icon").at(1));
    // The filled half is 50 x 0.7 = 35 units, or 70 pixels, so pixel 69 is the last blue one.
    EXPECT_TRUE(shows(69, 10, 0x0000FF));
    EXPECT_TRUE(shows(70, 10, 0x000000));
}

TEST_F(VectorAtlas, WithTextureModsOnAPackIsWrittenAndThenUsed) {
    DynamicAtlas::packFolder = files::dataPath("textures");
    DynamicAtlas::Load("txtr_test", 0.5);
    // Recoloured after the pack was written: red now means that the pack was used, green that the
    // drawing was.
    draw("icon.svg", "lime");
    assets().enqueue(DynamicAtlas::packFolder);
    assets().loadQueue({});
    step();

    const auto image = root.add<Image>(DynamicAtlas::Load("txtr_test", 0.5)->texture("icon"));
    EXPECT_EQ(image->width(), 50);
    EXPECT_TRUE(shows(10, 10, 0xFF0000));
    DynamicAtlas::packFolder.clear();
    image->setTexture(DynamicAtlas::Load("txtr_test", 0.5)->texture("icon"));
    EXPECT_TRUE(shows(10, 10, 0x00FF00));
}

TEST_F(VectorAtlas, APackThatMakesNoSheetIsNamedAndKeptAndTheGamesOwnPicturesAreShown) {
    DynamicAtlas::packFolder = files::dataPath("textures");
    const std::string stem = DynamicAtlas::packFolder + "/txtr_test";
    const std::string head = R"(<TextureAtlas imagePath="txtr_test.png">)";
    const std::string sheet =
        head + R"(<SubTexture name="icon_00000" x="0" y="0" width="50" height="45" /></TextureAtlas>)";
    // The single changed byte stands in an ordinary literal between raw ones, because raw strings
    // do not read escapes.
    const struct {
        std::string png, xml, why;
    } damaged[] = {
        {"", head + R"(<SubTexture name="icon_00000" x="0" width="50&)", ""},
        {"\x89PNG\r\n\x1a\n broken", sheet, ""},
        // One changed byte each, as a damaged disk leaves them: taken before as a smaller picture, a picture at the
        // left edge, or a sheet without the picture.
        {"",
         head + R"(<SubTexture name="icon_00000" x="0" y="0" width="50" height="4)"
                "\x12"
                R"(" /></TextureAtlas>)",
         "icon_00000's height is no whole number"},
        {"", head + R"(<SubTexture name="icon_00000" _="0" y="0" width="50" height="45" /></TextureAtlas>)",
         "icon_00000's x is no whole number"},
        {"", head + R"(<SubTextuve name="icon_00000" x="0" y="0" width="50" height="45" /></TextureAtlas>)",
         "after 0 pictures it holds something other than a SubTexture"},
        {"", head + R"(<SubTexture naoe="icon_00000" x="0" y="0" width="50" height="45" /></TextureAtlas>)",
         "its picture 1 has no name"},
    };
    for (const auto& [png, xml, why] : damaged) {
        if (png.empty()) {
            // A sound picture in green, a colour the drawings lack, so a pack used in spite of its
            // damaged XML would show at once.
            PixelBuffer(100, 45, 0xFF00FF00).savePng(stem + ".png");
        } else {
            files::write(stem + ".png", png);
        }
        files::write(stem + ".xml", xml);
        // Read before loading, to prove later that the refused pack was not overwritten.
        const std::string pngBefore = files::read(stem + ".png", limits::kDocument).content;
        testing::internal::CaptureStderr();
        assets().enqueue(DynamicAtlas::packFolder);
        assets().loadQueue({});
        step();
        const auto image = root.add<Image>(DynamicAtlas::Load("txtr_test", 0.5)->texture("icon"));
        // Ends the capture before the checks, and the next case starts a new one.
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::HasSubstr("skipped " + stem + ".png and .xml"));
        EXPECT_THAT(said, testing::HasSubstr(why));
        EXPECT_TRUE(shows(10, 10, 0xFF0000));
        EXPECT_EQ(files::read(stem + ".png", limits::kDocument).content, pngBefore);
        EXPECT_EQ(files::read(stem + ".xml", limits::kDocument).content, xml);
        // Taken off the stage so that the next case is judged by its own picture.
        root.removeChild(image);
    }
}

TEST(PackLayout, FillsShelvesInOrderAPixelApart) {
    const auto imageSize = [](const std::vector<Picture>& pictures) {
        // One empty buffer per picture is enough, since only the size of the sheet matters.
        const PixelBuffer image =
            DynamicAtlas::layoutChildren(pictures).compose(std::vector<PixelBuffer>(pictures.size()));
        return std::pair(image.width(), image.height());
    };
    // The first two share a shelf, 300 + 1 + 339 = 640 wide and 30 high. The third starts a new
    // one: 30 + 1 + 40 = 71.
    EXPECT_EQ(imageSize({{"a", 300, 20}, {"b", 339, 30}, {"c", 10, 40}}), std::pair(640, 71));
    // A picture wider than a usual shelf widens the sheet instead of being refused.
    EXPECT_EQ(imageSize({{"wide", 700, 5}}), std::pair(700, 5));
}

}  // namespace
