/*
 * Paints small bodies and inspects the pixels: the layout of the surface strip, its repeatability,
 * the effect of temperature on an ocean's poles, and the arithmetic of tinting a colour. Size and
 * seed are fixed, so type and temperature alone tell the strips apart.
 */
#include "world/planets/BodyPainter.h"

#include <algorithm>

#include "rules/galaxy/PlanetType.h"
#include "support/RulesTest.h"

namespace {

using BodyPainting = RulesTest;

PlanetBody SmallBody(const PlanetType* type, int kelvin = 273) {
    return PlanetBody::Generate({.type = type, .temperature = kelvin, .seed = 42, .forceSize = 60});
}

TEST_F(BodyPainting, EveryStripRepeatsItsFirstThirdAndIsTheSameEachTime) {
    for (const PlanetType* type : PlanetType::enum_) {
        if (type->IsBelt()) continue;
        const engine::PixelBuffer strip = BodyPainter::Surface(SmallBody(type));
        const int side = strip.height();
        ASSERT_EQ(strip.width(), 3 * side);
        EXPECT_TRUE(strip == BodyPainter::Surface(SmallBody(type))) << type->_typeName;
        // The strip is three squares wide. The diagonal of the first square is compared with that
        // of the third, enough to notice a shift in either direction.
        for (int i = 0; i < side; ++i) ASSERT_EQ(strip.pixel(i, i), strip.pixel(2 * side + i, i));
        EXPECT_EQ(engine::alphaOf(strip.pixel(side, side / 2)) == 0, type == PlanetType::BlackHole);
    }
}

TEST_F(BodyPainting, ThePolesOfAnOceanFreezeUnlessItIsHot) {
    const auto poleIsWhite = [](int kelvin) {
        const engine::PixelBuffer strip = BodyPainter::Surface(SmallBody(PlanetType::planetWaterWorld, kelvin));
        // Looks at the top ten rows only; one pixel with strong red counts as ice.
        return std::any_of(strip.pixels().begin(), strip.pixels().begin() + std::ptrdiff_t{10} * strip.width(),
                           [](engine::Color color) { return engine::redOf(color) > 0x80; });
    };
    EXPECT_TRUE(poleIsWhite(250));
    EXPECT_FALSE(poleIsWhite(478));
}

TEST(BodyTint, AnOpaqueTintOfNoWeightChangesNothingAndATransparentOneHalves) {
    EXPECT_EQ(BodyPainter::GetResultColor(0xFF804020, 0xFF123456, 0), 0xFF804020);
    // Each colour channel halves, 80 to 40, 40 to 20 and 20 to 10, while alpha stays FF.
    EXPECT_EQ(BodyPainter::GetResultColor(0xFF804020, 0, 0), 0xFF402010);
    EXPECT_EQ(BodyPainter::GetResultColor(0xFF000000, 0, 0.5), 0xFF000000);
}

}  // namespace
