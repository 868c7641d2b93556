/*
 * Draws small scenes and compares the pixels, the draw statistics and the memory in use with
 * values worked out by hand. Most tests build a tree under root and look at it through shows() or
 * app.screenshot(); the statistics then tell whether a shortcut such as batching, skipping a
 * hidden sibling or avoiding a filter pass was taken. The later tests follow atlas pages and
 * render textures on and off the graphics card, where the order of upload, first draw and release
 * decides the outcome. Those that measure memory draw warm-up frames or objects first where
 * one-time allocations would count.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/assets/AtlasPacker.h"
#include "engine/core/Numbers.h"
#include "engine/display/Filters.h"
#include "engine/display/GpuTexture.h"
#include "engine/display/MeshBatch.h"
#include "engine/display/PackedPixels.h"
#include "engine/display/Painter.h"
#include "engine/display/RenderTexture.h"
#include "engine/text/TextField.h"
#include "support/LiveBytes.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

constexpr Color kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// Adds pictures with known pixels and a polygon mesh to the stage fixture, so that an expected
// colour can be worked out from a position.
class Drawing : public StageTest {
protected:
    static Ref<Texture> plain(Color argb, int side = 20) { return Texture::fromPixels({side, side, argb}); }

    /// 100 x 100, whose red is twice its x and whose green is twice its y: a pixel tells where it came from.
    static Ref<Texture> ruler() {
        PixelBuffer pixels(100, 100);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) pixels.setPixel(x, y, 0xFF000000 | from(x, y));
        }
        return Texture::fromPixels(pixels);
    }
    // At most 198 a channel for the ruler's size, so nothing overflows a byte; (25, 50) gives red
    // 50 and green 100. The alpha is 0, as in the colours that shows() is given, and ruler() adds
    // an opaque one itself.
    static Color from(int x, int y) { return argb(0, 2 * x, 2 * y, 0); }

    static Ref<MeshBatch> polygon(const std::vector<Point>& points) {
        auto mesh = makeRef<MeshBatch>();
        mesh->addPolygon(points, kWhite);
        return mesh;
    }
};

TEST_F(Drawing, BlendsAreInheritedAndHonourBothAlphas) {
    // The backdrop is 0x80 in each channel. Normal red at half alpha gives (0xFF + 0x80) / 2 =
    // 0xBF and 0x40 for the rest. Adding 0x40 at a texture alpha and an object alpha of a half
    // each adds a quarter, 0x10, which makes 0x90. Multiplying by red at half alpha goes halfway
    // from 0x80 to 0 in green and blue, to 0x40. A wholly transparent texture must leave the
    // backdrop as it was.
    struct Case {
        Blend blend;
        Color texture;
        double alpha;
        Color expected;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {Blend::Normal,   0xFFFF0000, 0.5, 0xBF4040},
        {Blend::Add,      0xFF402000, 1.0, 0xC0A080},
        {Blend::Add,      0x80402000, 0.5, 0x908880},
        {Blend::Multiply, 0xFFFF8000, 1.0, 0x804000},
        {Blend::Multiply, 0xFFFF0000, 0.5, 0x804040},
        {Blend::Multiply, 0x00000000, 1.0, 0x808080},
    };
    // clang-format on
    root.color = 0x808080;
    for (const Case& each : kCases) {
        const auto group = root.add<Container>();
        group->blend = each.blend;
        group->setAlpha(each.alpha);
        group->add<Image>(plain(each.texture));
        EXPECT_TRUE(shows(5, 5, each.expected));
        // The group is now drawn aside and laid on the stage afterwards, which must apply blend
        // and alpha once, not twice or never. Pixelating a picture of one colour changes nothing
        // by itself.
        group->setFilter(makeRef<PixelateFilter>(4, 4));
        EXPECT_TRUE(shows(5, 5, each.expected)) << "through a filter";
        group->dispose();
    }
}

TEST_F(Drawing, PlainColoursThatCoverOrOnlyAddLeaveWhatBlendingWouldOfWhatLiesBeneath) {
    // The cover spans the whole stage in one plain colour, so painting it could seem to need no
    // blending. Half alpha must still mix, (0x80 + 0) / 2 = 0x40, and adding must still keep the
    // red and blue of 0x80 beneath. In the round cases the mask must hold as well.
    struct Case {
        Blend blend;
        double alpha;
        bool round;
        Color inside;
        Color outside;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {Blend::Normal, 1.0, false, kGreen,   kGreen},
        {Blend::Normal, 0.5, false, 0x40C040, 0x40C040},
        {Blend::Add,    1.0, false, 0x80FF80, 0x80FF80},
        {Blend::Add,    0.5, false, 0x80FF80, 0x80FF80},
        {Blend::Normal, 1.0, true,  kGreen,   0x808080},
        {Blend::Add,    1.0, true,  0x80FF80, 0x808080},
    };
    // clang-format on
    root.color = 0x808080;
    for (const Case& each : kCases) {
        const auto group = root.add<Container>();
        group->blend = each.blend;
        group->setAlpha(each.alpha);
        const auto cover = addQuad(*group, {0, 0, kWidth, kHeight}, kGreen);
        if (each.round) {
            const auto circle = group->add<MeshBatch>();
            circle->addCircle({50, 50}, 40, kWhite);
            cover->setMask(circle);
        }
        // The second point below is about 49 from the circle's centre, beyond its radius of 40 yet
        // inside the square from 10 to 90.
        EXPECT_TRUE(shows(50, 50, each.inside)) << static_cast<int>(each.blend) << " " << each.alpha;
        // Within the circle's square, where its edge is drawn, but outside the circle.
        EXPECT_TRUE(shows(15, 15, each.outside)) << static_cast<int>(each.blend) << " " << each.round;
        group->dispose();
    }
}

TEST_F(Drawing, ThousandsOfSpritesOfOneAtlasAreOneCall) {
    const auto atlas =
        packAtlas({Picture::fromPixels("a", {4, 4, 0xFFFFFFFF}), Picture::fromPixels("b", {8, 2, 0xFFFFFFFF})});
    // Picture, position and blend change from sprite to sprite, and none of it may split the
    // batch. Pixels of one by one alter nothing, so that filter must cost no pass. Two triangles a
    // sprite make 4000.
    for (int i = 0; i < 2000; ++i) {
        const auto sprite = root.add<Image>(atlas->texture(i % 2 ? "a" : "b"));
        sprite->setPosition(i % 190, i % 90);
        sprite->blend = i % 3 ? Blend::Normal : Blend::Add;
        sprite->setFilter(makeRef<PixelateFilter>(1, 1));
    }
    app.draw();
    EXPECT_EQ(app.drawStats().drawCalls, 1);
    EXPECT_EQ(app.drawStats().triangles, 4000);
    EXPECT_EQ(app.drawStats().filterPasses, 0);
}

TEST_F(Drawing, AnOpaqueCoverLeavesTheSiblingsBelowUnpainted) {
    struct Case {
        bool shown;
        double alpha;
        int filterPassesBelow;
        Color expected;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {true,  1.0, 0, kGreen},
        {true,  0.5, 1, 0x808000},
        {false, 1.0, 1, kRed},
    };
    // clang-format on
    const auto below = root.add<Container>();
    addQuad(*below, {0, 0, 200, 100}, kRed);
    below->setFilter(makeRef<PixelateFilter>(4, 4));
    const auto cover = root.add<Container>();
    addQuad(*cover, {0, 0, 200, 100}, kGreen);
    // A promise by the cover that counts while it is shown and opaque. At half alpha or hidden it
    // must be ignored, or the red below would be missing.
    cover->hidesSiblingsBelow = true;
    addQuad(root, {0, 0, 10, 10}, kBlue);
    for (const Case& each : kCases) {
        cover->visible = each.shown;
        cover->setAlpha(each.alpha);
        EXPECT_TRUE(shows(50, 50, each.expected)) << each.shown << " " << each.alpha;
        // The sibling below has a filter, so the number of passes in the frame that shows() has
        // just drawn tells whether it was painted: 0 where it was skipped, 1 where it was not.
        EXPECT_EQ(app.drawStats().filterPasses, each.filterPassesBelow) << each.shown << " " << each.alpha;
        EXPECT_TRUE(shows(5, 5, kBlue)) << "a later sibling is painted";
    }
}

TEST_F(Drawing, AFilterThatHasEndedGivesBackItsScratchPictureAfterSomeSeconds) {
    const auto group = root.add<Container>();
    group->add<Image>(plain(0xFFFF0000));
    group->setFilter(makeRef<PixelateFilter>(4, 4));
    EXPECT_TRUE(shows(5, 5, kRed));
    EXPECT_EQ(painter().scratchHeld(), 1U);
    group->setFilter(nullptr);
    const auto drawFor = [&](double seconds) {
        // Counts time as frames at 60 a second. The picture must still be held after 150 frames
        // without a filter and be gone after 210.
        for (int frame = 0; frame < toInt(seconds * 60); ++frame) app.draw();
    };
    drawFor(2.5);
    EXPECT_EQ(painter().scratchHeld(), 1U) << "kept through a pause between flashes";
    drawFor(1);
    EXPECT_EQ(painter().scratchHeld(), 0U);
    group->setFilter(makeRef<PixelateFilter>(4, 4));
    EXPECT_TRUE(shows(5, 5, kRed)) << "made anew";
    EXPECT_EQ(painter().scratchHeld(), 1U);
}

TEST_F(Drawing, ACoarseFilterPaintsASoftPictureInFewerPixelsThatLookTheSame) {
    // A soft round glow, stretched eight times over and cut by the stage's top edge.
    constexpr int kSide = 16;
    PixelBuffer glow(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The distance from the centre as a share of the radius, taken at the middle of the
            // pixel. The alpha falls from nearly 255 there to 0 at the rim, and green and blue
            // rise along x and y, so that a shifted or flipped picture would differ.
            const double out = std::hypot(x + 0.5 - (kSide / 2.0), y + 0.5 - (kSide / 2.0)) / (kSide / 2.0);
            const double fall = std::max(1 - (out * out), 0.0);
            glow.setPixel(x, y, argb(toUint(255 * fall * fall), 255, toUint(160 + (4 * x)), toUint(40 + (8 * y))));
        }
    }
    root.color = 0x304050;
    for (const Blend blend : {Blend::Normal, Blend::Add}) {
        const auto group = root.add<Container>();
        group->blend = blend;
        const auto image = group->add<Image>(Texture::fromPixels(glow));
        image->setScale(8);
        // Neither offset is a multiple of five, so the picture's edges do not fall on those of the
        // coarse pixels.
        image->x = 37;
        image->y = -21;
        // The reference: the same image, placed the same way, without a filter.
        const PixelBuffer direct = app.screenshot();
        group->setFilter(makeRef<CoarseFilter>(8));
        const PixelBuffer coarse = app.screenshot();
        EXPECT_EQ(painter().filterPasses, 1) << "in pixels of five by five";

        int worst = 0;
        double total = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                for (const auto channel : {redOf, greenOf, blueOf}) {
                    const int apart = std::abs(static_cast<int>(channel(direct.pixel(x, y))) -
                                               static_cast<int>(channel(coarse.pixel(x, y))));
                    worst = std::max(worst, apart);
                    total += apart;
                }
            }
        }
        // The first limit catches a single bad pixel, the second a slight error spread over the
        // whole stage.
        EXPECT_LE(worst, 4) << static_cast<int>(blend);
        EXPECT_LT(total / (3 * kWidth * kHeight), 0.5) << static_cast<int>(blend);

        // Here the filter must step aside altogether: the same pixels to the last bit, and no
        // pass.
        group->setFilter(makeRef<CoarseFilter>(2.9));
        EXPECT_EQ(app.screenshot(), direct) << "too fine for a coarse pixel";
        EXPECT_EQ(painter().filterPasses, 0);
        group->dispose();
    }
}

TEST_F(Drawing, PixelsStayExactTenMillionUnitsOut) {
    const auto layer = root.add<Container>();
    layer->setScale(4);
    layer->x = -4e7;
    // On the stage this is (1e7 + 2.25) * 4 - 4e7 = 9, one pixel wide. Single precision has steps
    // of 1 near 1e7 and of 4 near 4e7, so the sum has to be made in doubles before anything is
    // handed on.
    addQuad(*layer, {1e7 + 2.25, 0, 0.25, 5}, kRed);
    EXPECT_TRUE(shows(8, 1, kBlack));
    EXPECT_TRUE(shows(9, 1, kRed));
    EXPECT_TRUE(shows(10, 1, kBlack));
}

TEST_F(Drawing, NineSliceKeepsItsCorners) {
    PixelBuffer frame(12, 12, 0xFFFF0000);
    frame.paste({4, 4, 0xFF0000FF}, 4, 4);
    const auto panel = root.add<Image>(Texture::fromPixels(frame));
    panel->smoothing = Smoothing::None;
    // The middle cell stretches and the red border keeps its 4 pixels, so at 120 by 60 blue runs
    // from 4 to 115 across and from 4 to 55 down. Smoothing is off to keep these edges sharp.
    panel->setNineSlice(Rect{4, 4, 4, 4});
    panel->setSize(120, 60);
    EXPECT_TRUE(shows(3, 30, kRed));
    EXPECT_TRUE(shows(4, 4, kBlue));
    EXPECT_TRUE(shows(115, 55, kBlue));
    EXPECT_TRUE(shows(116, 56, kRed));
}

TEST_F(Drawing, ACircleMasksTwoStripsAndIsNotDrawn) {
    const auto circle = root.add<MeshBatch>();
    circle->addCircle({50, 50}, 40, kGreen);
    // Both strips share the one mask. The gap between them, from 45 to 55, would show green if the
    // circle were drawn as well as masking.
    addQuad(root, {-100, 0, 300, 45}, kRed)->setMask(circle);
    addQuad(root, {-30, 55, 300, 45}, kBlue)->setMask(circle);
    EXPECT_TRUE(shows(50, 20, kRed));
    EXPECT_TRUE(shows(50, 50, kBlack));
    EXPECT_TRUE(shows(50, 80, kBlue));
    EXPECT_TRUE(shows(15, 15, kBlack));
    // Hit testing follows the mask: the corner outside the circle falls through to root, while a
    // point inside finds the second strip, the third child after the circle and the first strip.
    EXPECT_EQ(root.objectAt({15, 15}), &root);
    EXPECT_EQ(root.objectAt({50, 80}), root.childAt(2));
}

TEST_F(Drawing, MasksNestAndFollowTheirOwnPlaceInTheTree) {
    const auto elsewhere = root.add<Container>();
    // Concave, with a notch that rises to (45, 30). Its edge passes x = 20 at about y = 63, so
    // (20, 64) is just inside the notch, while the inner triangle still covers that point.
    const auto notched = polygon({{0, 0}, {90, 0}, {90, 90}, {45, 30}, {0, 90}});
    elsewhere->addChild(notched);
    const auto group = root.add<Container>();
    group->setMask(notched);
    addQuad(*group, {0, 0, 200, 100}, kRed)->setMask(polygon({{0, 0}, {60, 0}, {0, 100}}));
    addQuad(*group, {0, 0, 200, 10}, kBlue);
    EXPECT_TRUE(shows(10, 20, kRed));
    EXPECT_TRUE(shows(70, 20, kBlack)) << "outside the inner mask";
    EXPECT_TRUE(shows(20, 64, kBlack)) << "in the notch";
    EXPECT_TRUE(shows(10, 5, kBlue)) << "the inner mask leaves nothing behind";
    EXPECT_TRUE(shows(150, 5, kBlack));
    // Moves the mask's parent and not the masked group. The mask now starts at x = 100 and so
    // uncovers (150, 5).
    elsewhere->x = 100;
    EXPECT_TRUE(shows(150, 5, kBlue));
    // A clip narrows what the mask lets through rather than replacing it.
    group->setClip(Rect{0, 0, 140, 100});
    EXPECT_TRUE(shows(150, 5, kBlack));
}

TEST_F(Drawing, DisplacementMovesByTheChosenChannelsOnlyUnderTheMap) {
    const auto image = root.add<Image>(ruler());
    image->x = 50;
    // A channel moves the sample by its distance from the middle value 0x80. Red 0xC0 is a quarter
    // above, 40 / 4 = 10 to the right; green 0x60 is an eighth below, 80 / 8 = 10 up. So (40, 40)
    // shows (50, 30).
    const auto lens = makeRef<DisplacementFilter>(plain(0xFFC06080), Channel::Red, Channel::Green, 40, 80);
    lens->mapX = lens->mapY = 30;
    image->setFilter(lens);
    EXPECT_TRUE(shows(50 + 40, 40, from(50, 30)));
    EXPECT_TRUE(shows(50 + 60, 40, from(60, 40)));
    // Stretches the map from 30..50 to 30..70, so that (60, 40), unmoved before, now lies under
    // it. With the channels swapped, green moves it by -40 / 8 = -5 across and red by 80 / 4 = 20
    // down, to (55, 60).
    lens->mapScaleX = 2;
    std::swap(lens->channelX, lens->channelY);
    EXPECT_TRUE(shows(50 + 60, 40, from(55, 60)));
}

TEST_F(Drawing, ARenderTextureBakesAFilterAndKeepsItsClearColour) {
    const auto image = makeRef<Image>(ruler());
    image->setFilter(makeRef<PixelateFilter>(10, 20));
    // 120 units at a scale of a half are 60 pixels, although the picture is still drawn and shown
    // in units.
    const auto baked = makeRef<RenderTexture>(120, 100, 0.5);
    baked->clear(0x800000FF);
    baked->draw(*image);
    EXPECT_EQ(baked->readPixels().width(), 60);
    root.add<Image>(baked)->smoothing = Smoothing::None;
    // Both points lie in the block from (20, 40) to (30, 60), which shows the colour of its
    // middle. At x = 110 the image has ended, and the half-transparent clear colour over black
    // leaves 0x80 of blue.
    EXPECT_TRUE(shows(21, 41, from(25, 50)));
    EXPECT_TRUE(shows(28, 58, from(25, 50)));
    EXPECT_TRUE(shows(110, 50, 0x000080));
    // A size of nothing or one beyond the limit must be refused by the constructor, with an
    // exception.
    EXPECT_THROW(makeRef<RenderTexture>(Texture::maxSize() + 1, 10), TextureRefused);
    EXPECT_THROW(makeRef<RenderTexture>(0, 10), TextureRefused);
}

TEST_F(Drawing, ASpotlightFadesFromItsCentre) {
    // The centre is given in shares of the picture, here (50, 50). With blue at 0 the light keeps
    // red and green: whole at the centre, a quarter 50 pixels away, 0x40 to 0x10, and none at 110.
    const auto spot = makeRef<SpotlightFilter>(0.25, 0.5, 0.5);
    spot->blue = 0;
    addQuad(root, {0, 0, kWidth, kHeight}, 0x404040)->setFilter(spot);
    EXPECT_TRUE(shows(50, 50, 0x404000));
    EXPECT_TRUE(shows(100, 50, 0x101000));
    EXPECT_TRUE(shows(160, 50, kBlack));
}

TEST_F(Drawing, AGlowCoversWhatLiesBeneathAndWhatIsDrawnIsLaidOverIt) {
    // Orange from the left edge, out to nothing 200 pixels away: a 16th of it at 150 along the row of its centre.
    class Glowing : public Container {
    public:
        void paint(Painter& painter) override {
            // Gives paintOver the light and a callback that paints the children, so the light can
            // go under them while following their shape.
            painter.paintOver({{0, 25}, {200, 200}, vec4(1, 0.5, 0)}, [&] { Container::paint(painter); });
        }
    };
    addQuad(root, {0, 0, kWidth, kHeight}, kBlue);
    const auto glowing = root.add<Glowing>();
    // A picture of its own batch, which only adds, and a plain colour half over the light, drawn aside first.
    const auto added = glowing->add<Image>(plain(0xFF404040));
    added->setSize(100, 50);
    added->blend = Blend::Add;
    const auto aside = glowing->add<Container>();
    addQuad(*aside, {100, 0, 100, 50}, kRed)->setAlpha(0.5);
    aside->setFilter(makeRef<PixelateFilter>(2, 2));
    // At the centre the light is FF8000 and the added picture brings 0x40 to each channel, clipped
    // at 0xFF. At x = 50 the light is (1 - 50 / 200)^2 = 9/16, or 8F4800, plus 0x40 each. At x =
    // 150 a 16th, 100800, is mixed half and half with red. The blue beneath shows in none of them.
    EXPECT_TRUE(shows(0, 25, 0xFFC040));
    EXPECT_TRUE(shows(50, 25, 0xCF8840));
    EXPECT_TRUE(shows(150, 25, 0x880400));
    EXPECT_TRUE(shows(150, 75, kBlue)) << "where nothing is drawn, nothing is lit";
}

TEST_F(Drawing, ANormalMapTurnsWithItsImage) {
    const auto hull = root.add<Image>(plain(0xFF808080));
    // Turning about the middle keeps (50, 50) on the same spot of the hull, so what changes below
    // comes from the light alone.
    hull->alignPivot();
    hull->setPosition(50, 50);
    const Color facingUp = 0xFF80FF80;
    hull->setMaterial(Material{plain(facingUp, 8), 0.5, 1, 0, 1});
    EXPECT_TRUE(shows(50, 50, 0x808080)) << "no lights yet";
    root.lights = {.on = true, .rotation = kPi};
    EXPECT_TRUE(shows(50, 50, 0xA0A0A0));
    // The map's direction turns with the hull, from facing the light to facing away. What is left,
    // 0x40, halves along with the ambient brightness, so no directed light remains in it.
    hull->setRotation(kPi);
    EXPECT_TRUE(shows(50, 50, 0x404040));
    root.lights.ambientBrightness = 0.5;
    EXPECT_TRUE(shows(50, 50, 0x202020));
}

TEST_F(Drawing, AMeshBatchCopiesImagesAndTintsThemAll) {
    const auto stamp = makeRef<Image>(plain(0xFFFFFFFF));
    const auto batch = root.add<MeshBatch>();
    for (const Color color : {0xFF8000, 0x00FFFF}) {
        stamp->setColor(color);
        // Has to copy the image as it is now, since the stamp is tinted anew and moved for the
        // next round.
        batch->addImage(*stamp);
        stamp->x += 50;
    }
    // Multiplies the tint of each copy: FF8000 gives 808000 and 00FFFF gives 00FF00, still in one
    // call.
    batch->setColor(0x80FF00);
    EXPECT_TRUE(shows(10, 10, 0x808000));
    EXPECT_TRUE(shows(60, 10, kGreen));
    EXPECT_EQ(app.drawStats().drawCalls, 1);
}

TEST_F(Drawing, APictureTallerThanABandOfItsUploadReachesTheCardWhole) {
    // These hide the stage's own kWidth and kHeight within this test.
    constexpr int kWidth = 300, kHeight = 2000;
    // Writes the row into red and green and the low byte of the column into blue, so a band that
    // is missing, repeated or put in the wrong row shows in the count.
    const auto pixelAt = [](int x, int y) { return argb(255, y & 0xFF, y >> 8, x & 0xFF); };
    GpuTexture texture(kWidth, kHeight, GpuTexture::Kind::Picture, [&] {
        PixelBuffer pixels(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) pixels.setPixel(x, y, pixelAt(x, y));
        }
        return pixels;
    });
    texture.upload();
    const PixelBuffer read = texture.read({0, 0, 1.0 * kWidth, 1.0 * kHeight});
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) wrong += read.pixel(x, y) != pixelAt(x, y);
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Drawing, PicturesPaintedTogetherGoToTheCardFromTheNextFrameOnEachWholeWhenFirstDrawn) {
    // Three of three quarters of what a frame hands to the card, one of half as much again, and one shown at once.
    struct Case {
        int width, height;
        int frame;  ///< The first frame after the painting's that finds it on the card.
    };
    // clang-format off
    constexpr Case kCases[] = {
        {768,  512, 2},
        {768,  512, 3},
        {768,  512, 4},
        {1024, 768, 7},  // made in a frame of its own, then in bands over two
        {64,   64,  1},
    };
    // clang-format on
    static_assert(4 * 768 * 512 * 4 == 3 * GpuTexture::kBandsAFrame);
    // The assertion above fixes the budget: a picture of 768 by 512 takes 1.5 MB of the 2 MB a
    // frame, so two never fit into the same frame, while the large one at 3 MB needs two frames
    // for its bands.
    constexpr int kCount = std::size(kCases);
    const auto colourOf = [](int i) { return argb(255, 50 * i, 0, 255 - 50 * i); };
    std::array<int, kCount> paints{};
    std::vector<Ref<GpuTexture>> textures;
    std::vector<GpuTexture*> together;
    for (int i = 0; i < kCount; ++i) {
        const Case& each = kCases[i];
        // Takes i by value, as the painting may run after this round of the loop. It counts into
        // paints, which is declared before textures and therefore outlives them.
        textures.push_back(makeRef<GpuTexture>(each.width, each.height, GpuTexture::Kind::Picture, [&, i] {
            ++paints[i];
            return PixelBuffer(kCases[i].width, kCases[i].height, colourOf(i));
        }));
        // Plain pointers, which stay valid because textures holds a reference to each.
        together.push_back(textures.back().get());
    }
    GpuTexture::paintTogether(together, [](const TextureRefused& refusal) { FAIL() << refusal.what(); });
    const auto shown = makeRef<Texture>(textures.back(), Rect{0, 0, 64, 64}, Point{64, 64});
    root.add<Image>(shown)->smoothing = Smoothing::None;
    for (int i = 0; i < kCount; ++i) EXPECT_FALSE(textures[i]->onCard()) << "picture " << i;
    // Runs until the large picture, the last to arrive, is due. Comparing in every frame catches
    // one that comes early as well as one that comes late.
    for (int frame = 1; frame <= kCases[3].frame; ++frame) {
        app.draw();
        for (int i = 0; i < kCount; ++i) {
            EXPECT_EQ(textures[i]->onCard(), kCases[i].frame <= frame) << "picture " << i << " in frame " << frame;
        }
        if (frame == 1) {
            EXPECT_TRUE(shows(10, 10, colourOf(kCount - 1)));
        }
    }
    for (int i = 0; i < kCount; ++i) {
        // One painting must serve the upload and everything after it. Reading the first and the
        // last pixel checks that the closing band came too.
        EXPECT_EQ(paints[i], 1) << "picture " << i;
        const auto [width, height, frame] = kCases[i];
        const PixelBuffer read = textures[i]->read({0, 0, 1.0 * width, 1.0 * height});
        EXPECT_EQ(read.pixel(0, 0), colourOf(i)) << "picture " << i;
        EXPECT_EQ(read.pixel(width - 1, height - 1), colourOf(i)) << "picture " << i;
    }
}

TEST_F(Drawing, AnAtlasPageHasSmallerCopiesOnlyOnceItIsDrawnBelowHalfItsSize) {
    const auto atlas = packAtlas({Picture::fromPixels("a", {64, 64, 0xFFFFFFFF})});
    GpuTexture& page = atlas->texture("a")->gpu();
    const auto sprite = root.add<Image>(atlas->texture("a"));
    // The turn varies with the scale, to show that the measure is how far the picture is shrunk
    // and not how its edges lie. At 0.6 it is still above a half; 0.45 is the first below.
    for (const double scale : {2.0, 1.0, 0.6}) {
        sprite->setScale(scale);
        sprite->setRotation(scale);
        app.draw();
        EXPECT_TRUE(page.awaitsSmallerCopies(Smoothing::Bilinear)) << "at " << scale;
    }
    sprite->setScale(0.45);
    app.draw();
    EXPECT_FALSE(page.awaitsSmallerCopies(Smoothing::Bilinear));
}

TEST_F(Drawing, APageWithSmallerCopiesIsSampledWithoutThemWhereNothingIsShrunkAsFarAndLooksTheSame) {
    // Single-pixel squares, whose smaller copies are an even grey: sampling them anywhere would show.
    PixelBuffer squares(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) squares.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    }
    const auto atlas = packAtlas({Picture::fromPixels("a", squares)});
    GpuTexture& page = atlas->texture("a")->gpu();
    const auto sprite = root.add<Image>(atlas->texture("a"));
    sprite->setPosition(10, 10);
    // A second image from the same page, shrunk to a fifth, makes the page need its smaller
    // copies, and its batch sample from them.
    const auto tiny = root.add<Image>(atlas->texture("a"));
    tiny->setPosition(150, 10);
    tiny->setScale(0.2);
    app.draw();
    // Without this the comparisons below would prove nothing.
    ASSERT_TRUE(page.sampledFromSmallerCopies());

    // The switch lies between 0.78 and 0.6 of full size. A stretch of 3.5 makes one axis 0.6 * 3.5
    // = 2.1 while the other stays at 0.6, and the more shrunk axis decides. At 1.6, about a
    // quarter turn, the shrunk axis lies the other way on the screen.
    struct Case {
        double scale, rotation;
        bool fromSmallerCopies;
        double stretch = 1;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {2.0,  0,   false},
        {1.0,  0,   false},
        {0.8,  0.5, false},
        {0.78, 0,   false},
        {0.6,  0,   true},
        {0.6,  0.5, true},
        {0.6,  0,   true,  3.5},
        {0.6,  1.6, true,  3.5},
    };
    // clang-format on
    for (const Case& each : kCases) {
        sprite->setScale(each.scale);
        sprite->scaleX *= each.stretch;
        sprite->setRotation(each.rotation);
        tiny->visible = true;
        // Drawn twice, with and without the tiny image, to compare both ways of sampling the same
        // sprite.
        const PixelBuffer besideTiny = app.screenshot();
        tiny->visible = false;
        const PixelBuffer alone = app.screenshot();
        EXPECT_EQ(page.sampledFromSmallerCopies(), each.fromSmallerCopies) << "at " << each.scale;
        // With the tiny copy in its batch, the sprite is sampled as the card would sample it from the smaller copies.
        int differ = 0;
        // Stops at 140 to leave out the tiny image, which begins at 150 and is there in one of the
        // two pictures.
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < 140; ++x) differ += besideTiny.pixel(x, y) != alone.pixel(x, y);
        }
        EXPECT_EQ(differ, 0) << "at " << each.scale << ", turned " << each.rotation;
    }
}

TEST_F(Drawing, AnAtlasPageReadiedAheadForTheInterfaceGoesToTheCardWithoutRoomForItsSmallerCopies) {
    // The histories that a page can have when it goes to the card. The three that begin with Back
    // have been there once and left, and differ in what happened to them meanwhile.
    enum class Made : std::uint8_t {
        Ahead,
        AfterDrawnShrunk,
        KeptToComeBack,
        AsFirstDrawn,
        BackNeverShown,
        BackNeverDrawnShrunk,
        BackOnceDrawnShrunk
    };
    /// What the card takes for a page of that size, as a share of its pixels.
    const auto taken = [](int width, int height, Made made) {
        const auto blank = [=] { return PixelBuffer(width, height, 0xFF336699); };
        GpuTexture page(width, height, GpuTexture::Kind::Atlas, blank);
        const bool back =
            made == Made::BackNeverShown || made == Made::BackNeverDrawnShrunk || made == Made::BackOnceDrawnShrunk;
        // A page that is to leave the card and return needs its packed pixels first, as it comes
        // back from them.
        if (made == Made::KeptToComeBack || back) page.keep(std::make_shared<const PackedPixels>(blank()));
        if (made == Made::AfterDrawnShrunk) page.drawnSmall();
        if (back) {
            // Uploading puts the page on the card without showing it, while binding counts as
            // being drawn from.
            if (made == Made::BackNeverShown) {
                page.upload();
            } else {
                page.bind(0, Smoothing::Bilinear);
            }
            if (made == Made::BackOnceDrawnShrunk) page.drawnSmall();
            page.leaveCard();
        }
        // Taken after any earlier stay on the card, so that the last arrival alone is measured.
        const std::size_t before = LiveBytes();
        if (made == Made::AsFirstDrawn) {
            page.bind(0, Smoothing::Bilinear);
        } else {
            page.upload();
        }
        // Four bytes a pixel, so a page by itself comes to about 1 and one with its smaller copies
        // to about 1.33. The limits of 1.1 and 1.25 below lie between the two.
        return static_cast<double>(LiveBytes() - before) / (4.0 * width * height);
    };
    struct Case {
        int width, height;
        Made made;
        bool withRoom;
        const char* page;
    };
    // clang-format off
    constexpr Case kCases[] = {
        {2048, 1024, Made::Ahead,            false, "large, readied ahead and never drawn shrunk"},
        {2048, 1024, Made::AfterDrawnShrunk, true,  "drawn shrunk before it went to the card"},
        {2048, 1024, Made::KeptToComeBack,   true,  "kept to come back, as the world's pictures are"},
        {2048, 1024, Made::AsFirstDrawn,     true,  "made as it is first drawn, as the title's pictures are"},
        {640,  640,  Made::Ahead,            true,  "small, readied ahead"},
        {2048, 1024, Made::BackNeverDrawnShrunk, false, "back on the card, shown but never shrunk while it was there"},
        {2048, 1024, Made::BackOnceDrawnShrunk,  true,  "back on the card, drawn shrunk while it was there"},
        {2048, 1024, Made::BackNeverShown,       true,  "back on the card, never shown while it was there"},
    };
    // clang-format on
    for (const Case& each : kCases) {
        // The smaller copies of an atlas page take a third of its pixels more; a page that comes back from what it
        // keeps also leaves the band that it came in.
        const double share = taken(each.width, each.height, each.made);
        if (each.withRoom) {
            EXPECT_GT(share, 1.25) << each.page;
        } else {
            EXPECT_LT(share, 1.1) << each.page;
        }
    }
}

TEST_F(Drawing, AnAtlasPageMadeWithoutRoomForItsSmallerCopiesHasThemTheFirstTimeItIsDrawnShrunk) {
    // Columns a pixel wide, black and white: shrunk, its smaller copies are grey, its full size black or white. Large
    // enough that its page is not given room for them as a small one is.
    constexpr int kWide = 1024, kHigh = 768;
    PixelBuffer stripes(kWide, kHigh);
    for (int y = 0; y < kHigh; ++y) {
        for (int x = 0; x < kWide; ++x) stripes.setPixel(x, y, x % 2 == 0 ? 0xFF000000 : 0xFFFFFFFF);
    }
    const auto atlas = packAtlas({Picture::fromPixels("a", stripes)});
    // Readied ahead of need, and then shown at its size.
    atlas->texture("a")->gpu().upload();
    const auto sprite = root.add<Image>(atlas->texture("a"));
    app.draw();
    // Each pixel shown is sampled at the middle of a column of its full size.
    sprite->setScale(0.2);
    // The first frame drawn shrunk must already show the copies, although the page came to the
    // card without room for them.
    const PixelBuffer screen = app.screenshot();
    for (int x = 1; x < 40; x += 3) {
        // Allows 0x68 to 0x98 for the grey, far from the black or white that the full size would
        // give.
        EXPECT_NEAR(redOf(screen.pixel(x, 8)), 0x80, 0x18) << "at " << x;
    }
}

TEST_F(Drawing, APageThatIsGoneGivesItsRoomBackThoughTheDriverDrewFromItInABatchOfItsOwn) {
    // The software renderer holds what each of its batches of work drew from until it takes that batch up again, and
    // takes up the first that is free. Drawn into pictures one after another, each while the renderer still works at
    // the one before, the page is in batches that the frames after it, one at a time, never take up: in a second
    // batch, or in far more than the engine's letting go would reach, were the renderer handed them all at once.
    constexpr int kSide = 2048;
    // Something is drawn from in every frame, as in a game, so that the renderer binds nothing of the page's own.
    root.add<Image>(plain(kGreen));
    app.draw();
    // The engine's first letting go readies what it takes, which would count here.
    root.add<Image>(plain(kRed, kSide));
    app.draw();
    root.removeChildren();
    root.add<Image>(plain(kGreen));
    // Lets the removed picture go before the first measure, so that its pixels do not count as
    // held from the start.
    step();
    app.draw();
    for (const int pictures : {2, 24}) {
        const std::size_t before = LiveBytes();
        {
            const auto sprite = root.add<Image>(plain(0xFF336699, kSide));
            app.draw();
            std::vector<Ref<RenderTexture>> drawnInto;
            // Makes every target before the first draw, so that the draws follow each other with
            // nothing in between.
            for (int i = 0; i < pictures; ++i) drawnInto.push_back(makeRef<RenderTexture>(512, 512));
            for (const auto& picture : drawnInto) picture->draw(*sprite);
            // The stage's hold on the sprite ends here and the targets go with the block, so after
            // the step below nothing in this test keeps the page.
            sprite->removeFromParent();
            for (int frame = 0; frame < 3; ++frame) app.draw();
        }
        // Objects taken off the stage go with the next step.
        step();
        app.draw();
        // The page takes 16 MB at four bytes a pixel. A quarter of that is allowed for other work,
        // so a page still held fails clearly.
        EXPECT_LT(LiveBytes(), before + std::size_t{kSide} * kSide)
            << "its pixels are still held, drawn into " << pictures;
    }
}

TEST_F(Drawing, ARenderTextureDoneDrawingGivesBackWhatItsMasksTookAndMasksAgainWhenDrawnInto) {
    constexpr int kSide = 1024;
    const auto group = makeRef<Container>();
    const auto triangle = polygon({{0, 0}, {40, 0}, {0, 40}});
    group->addChild(triangle);
    addQuad(*group, {0, 0, 40, 40}, kRed)->setMask(triangle);
    // The engine's first letting go makes a small picture of its own, which would count here.
    const auto before = makeRef<RenderTexture>(kSide, kSide);
    before->draw(*group);
    before->doneDrawing();
    const auto picture = makeRef<RenderTexture>(kSide, kSide);
    picture->draw(*group);
    const std::size_t drawn = LiveBytes();
    picture->doneDrawing();
    // Its stencil took four bytes a pixel; under load the driver may take up to a megabyte more for its own work.
    EXPECT_LT(LiveBytes() + std::size_t{kSide} * kSide * 2, drawn) << "the room of its stencil is given back";
    picture->clear();
    // Drawing a mask needs a stencil again, so it has to be made anew. The triangle ends where x +
    // y = 40: (5, 5) is inside it, and (30, 30) is outside though still within the quad.
    picture->draw(*group);
    root.add<Image>(picture)->smoothing = Smoothing::None;
    EXPECT_TRUE(shows(5, 5, kRed));
    EXPECT_TRUE(shows(30, 30, kBlack)) << "masked as before";
}

TEST_F(Drawing, ARehearsalReadiesTheNextFrameAndDrawsNothing) {
    const auto atlas = packAtlas({Picture::fromPixels("a", {64, 64, 0xFFFF0000})});
    GpuTexture& page = atlas->texture("a")->gpu();
    const auto sprite = root.add<Image>(atlas->texture("a"));
    sprite->setScale(0.4);
    root.add<TextField>("█", TextFormat{.size = 30, .color = kBlue})->setPosition(100, 0);
    const int pagesShown = GpuTexture::atlasPagesShown();
    app.rehearse();
    // The rehearsal counts the sprite's page as shown and, at a scale of 0.4, has its smaller
    // copies made, as the real frame would.
    EXPECT_EQ(GpuTexture::atlasPagesShown(), pagesShown + 1);
    EXPECT_FALSE(page.awaitsSmallerCopies(Smoothing::Bilinear));
    // The glyph that it rasterised reaches the card with the frame.
    EXPECT_TRUE(shows(110, 15, kBlue));
    EXPECT_TRUE(shows(10, 10, kRed));

    // A texture that keeps what it is given keeps nothing of it.
    const auto canvas = makeRef<RenderTexture>(20, 20);
    canvas->clear(0xFF00FF00);
    // Set by hand around these two calls, which would otherwise turn the canvas red. It must be
    // cleared again before anything real is drawn, as the painter is shared.
    painter().batcher().rehearsing = true;
    canvas->clear(0xFFFF0000);
    canvas->draw(*sprite);
    painter().batcher().rehearsing = false;
    EXPECT_EQ(canvas->readPixels().pixel(5, 5), 0xFF00FF00);
}

}  // namespace
