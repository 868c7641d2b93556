// A picture that fails to read after the start all the same, as a damaged texture pack's might: it is named with its
// path, in the game's own line alone, and the game goes on without it.
#include <gmock/gmock.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Faults.h"
#include "engine/storage/Files.h"
#include "support/RulesTest.h"
#include "support/StageTest.h"

namespace {

using engine::PixelBuffer;
using testing::HasSubstr;

// The bytes are already cut; the ending of the name tells which kind of picture they come from.
struct CutPicture {
    const char* file;
    std::string bytes;
};

class DamagedPictures : public StageTest {
protected:
    static std::string shipped(const char* file) {
        return engine::files::read(RulesTest::AssetsFolder() + "/" + file, engine::limits::kPicture).content;
    }
    // `png` and `jpeg` must stay above `cases`: members are initialised in the order they are
    // declared, and `cases` cuts its pieces out of both.
    const std::string png = PixelBuffer(64, 64, 0xFF3366CC).encodePng();
    const std::string jpeg = shipped("images/world_asset/Stars/staticBG.jpg");
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 keep the size whole and
    // break off inside the next chunk. The last 12 bytes are the empty end chunk, so "nearly.png"
    // has all its pixels and lacks only the end.
    const CutPicture cases[4] = {
        {"header.png", png.substr(0, 40)},
        {"nearly.png", png.substr(0, png.size() - 12)},
        {"half.jpg", jpeg.substr(0, jpeg.size() / 2)},
        {"nearly.jpg", jpeg.substr(0, jpeg.size() - 2)},
    };
};

TEST_F(DamagedPictures, APngOrJpegCutShortIsRefusedWhereAWholeOneIsRead) {
    EXPECT_TRUE(PixelBuffer::decode(png));
    EXPECT_TRUE(PixelBuffer::decode(jpeg)) << "its end marker is its last two bytes";
    for (const CutPicture& each : cases) {
        SCOPED_TRACE(each.file);
        std::string whyNot;
        EXPECT_FALSE(PixelBuffer::measure(each.bytes, &whyNot));
        EXPECT_EQ(whyNot, "it is cut short");
        // Cleared so that the reason checked below can only come from decode(), not from measure()
        // before it.
        whyNot.clear();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(PixelBuffer::decode(each.bytes, &whyNot));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the decoder is not asked, and says nothing";
        EXPECT_EQ(whyNot, "it is cut short");
    }
}

TEST_F(DamagedPictures, ACutPictureOfAPackIsNamedWithItsPathAndTheOthersAreShown) {
    for (const CutPicture& each : cases) engine::files::write(folder.path() + "/images/pack/" + each.file, each.bytes);
    engine::files::write(folder.path() + "/images/pack/whole.png", png);
    engine::assets().enqueuePack("pack");
    testing::internal::CaptureStderr();
    engine::assets().loadQueue({});
    while (engine::assets().loading()) step();
    const std::string said = testing::internal::GetCapturedStderr();

    // Built in the order of `cases`, which need not be the order of the report, so only its length
    // is compared. Each path being present and the total length matching leaves no room for a
    // second line about a picture or one from a decoder.
    std::string expected;
    for (const CutPicture& each : cases) {
        expected += "vorthane: skipped " + folder.path() + "/images/pack/" + each.file + ": it is cut short\n";
        // The name up to the dot is the texture's name: "half.jpg" is looked up as "half".
        EXPECT_FALSE(engine::assets().findTexture(std::string(each.file).substr(0, std::string(each.file).find('.'))));
    }
    // Each is named once; the order is the folder's.
    for (const CutPicture& each : cases) EXPECT_THAT(said, HasSubstr(std::string("/images/pack/") + each.file + ":"));
    EXPECT_EQ(said.size(), expected.size()) << said;
    EXPECT_TRUE(takeFaults().empty()) << "outside input, skipped";
    // The pack's one whole picture still loads beside the four cut ones.
    root.add<engine::Image>(engine::assets().texture("whole"))->setSize(kWidth, kHeight);
    EXPECT_TRUE(shows(10, 10, 0x3366CC));
}

}  // namespace
