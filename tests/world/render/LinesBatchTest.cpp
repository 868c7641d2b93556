/*
 * Draws segments, half rings and polygons into one batch and reads single pixels back to check
 * edges, fading and overlap.
 */
#include "world/render/LinesBatch.h"

#include "support/StageTest.h"

namespace {

class Lines : public StageTest {
protected:
    Ref<LinesBatch> lines = root.add<LinesBatch>();
};

TEST_F(Lines, SegmentsNeedAPenAndALengthAndFadeByTheirCorners) {
    lines->lineStyle(4, 0xFFFF0000);
    lines->lineTo(0, 10);
    lines->lineTo(0, 10);
    // The first call had no starting point and the second no length, so neither adds anything.
    EXPECT_TRUE(lines->batch->empty());
    lines->lineTo(200, 10, {0, 0, 1, 1});
    EXPECT_TRUE(shows(0, 8, 0xFF0000));
    EXPECT_TRUE(shows(100, 11, 0x800000));
    EXPECT_TRUE(shows(0, 12, 0x000000));
}

TEST_F(Lines, AHairlineFadesInsteadOfBreakingUp) {
    lines->lineStyle(0.25, 0xFFFFFF);
    lines->moveTo(0, 10);
    lines->lineTo(200, 10);
    // A width of 0.25 is spread over two rows at an eighth of full strength each: 255 / 8 is about
    // 0x20.
    EXPECT_TRUE(shows(50, 9, 0x202020));
    EXPECT_TRUE(shows(50, 10, 0x202020));
}

TEST_F(Lines, HalfRingsAndConcaveShapesShareOneCall) {
    lines->circlePart(50, 50, 20, 40, 0x00FF00);
    lines->polygon({{100, 0}, {100, 90}, {145, 30}, {190, 90}, {190, 0}}, 0x0000FF, {0.5});
    EXPECT_TRUE(shows(50, 65, 0x00FF00));
    EXPECT_TRUE(shows(50, 55, 0x000000));
    EXPECT_TRUE(shows(50, 35, 0x000000));
    EXPECT_TRUE(shows(110, 50, 0x000080));
    // Lies in the notch below the inner corner, which a convex fill would cover.
    EXPECT_TRUE(shows(145, 50, 0x000000));
    EXPECT_EQ(app.drawStats().drawCalls, 1);
}

TEST_F(Lines, TheHalvesOfARingMeetWithoutASeam) {
    for (const int side : {-1, 1}) lines->circlePart(100, 50.4, 50, 70, 0xFFFFFF, 0.5, side, 0.3);
    // At half strength, an overlap of the halves would be brighter than 0x80 and a gap darker.
    EXPECT_TRUE(shows(153, 50, 0x808080));
    EXPECT_TRUE(shows(167, 50, 0x808080));
}

}  // namespace
