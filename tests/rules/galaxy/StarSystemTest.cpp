/*
 * Checks generated star systems and single planet bodies against exact numbers, ranges and repeat
 * runs. System tests build a StarSystem from a star type, an id, a name and a play time, either
 * over empty catalogues that a test fills itself or over the loaded databases. Body tests call
 * PlanetBody::Generate directly. The results hang on the shared Rndm generator, whose pointer
 * moves with each draw, so several tests compare a seed with its outcome or count the draws.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "rules/common/Rndm.h"
#include "rules/galaxy/EmptyCatalogues.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "rules/galaxy/Orbits.h"
#include "rules/galaxy/PlanetBody.h"
#include "rules/galaxy/StarClassification.h"
#include "rules/galaxy/StarSystem.h"
#include "rules/goods/GoodsType.h"

using testing::ElementsAre;
using P = PlanetType;

namespace {

constexpr uint32_t kSolId = GalaxyFrame::GetStarGlobalId(1025, 1591, 0);

using StarSystems = EmptyCatalogues;

// googletest builds a new fixture for each test, so LoadDatabases has run before a test body asks
// for Sol.
class ShippedSystems : public RulesTest {
protected:
    ShippedSystems() { LoadDatabases(); }
    static StarSystem Sol(double playTime = 0) {
        return StarSystem::Make(P::StarG_WhiteYellow, kSolId, "Sol", playTime);
    }
};

using Bodies = RulesTest;

// Copies plain values out of the objects so that two separately built systems can be compared with
// ==. The doubles are compared exactly, without a tolerance.
auto Fingerprint(const StarSystem& system) {
    std::vector<std::tuple<const PlanetType*, double, double, int, uint32_t>> rows;
    for (const auto& object : system.objects) {
        rows.emplace_back(object->type, object->x, object->y, object->temperature, object->seed);
    }
    return rows;
}

void ExpectSound(const PlanetConfig& object) {
    // One sum tests both coordinates: a NaN or an infinity in either leaves it non-finite, and
    // even inf plus -inf gives NaN.
    EXPECT_TRUE(std::isfinite(object.x_real + object.y_real));
    if (object.type->IsStar()) return;
    // Both bounds are exclusive, so a temperature equal to tempFrom or tempTo fails.
    EXPECT_GT(object.temperature, object.type->tempFrom);
    EXPECT_LT(object.temperature, object.type->tempTo);
    EXPECT_EQ(object.centerObject->group, object.group);
    EXPECT_EQ(object._prop_Materials.size(), object.type->IsBelt() ? 3U : 0U);
    if (object.type->IsBelt()) {
        EXPECT_EQ(object.group, 0);
    } else {
        // The braced values go by position and so depend on the field order of BodyRequest: type,
        // temperature, rings, name, seed.
        const PlanetBody body = PlanetBody::Generate({object.type, object.temperature, -1, "", object.seed});
        EXPECT_TRUE(body.gravity >= 0.1 && body.gravity <= 9);
        EXPECT_FALSE(body._prop_Composition.empty());
    }
}

TEST_F(StarSystems, ThousandsOfGeneratedSystemsAreSoundAndTheSameEachTime) {
    int barren = 0;
    constexpr int kSystems = 3000;
    for (uint32_t i = 0; i < kSystems; ++i) {
        // Uses _id as an index into enum_ and walks 58 consecutive types. With 3000 rounds each
        // type comes up 51 or 52 times.
        const PlanetType* star = P::enum_[P::StarM_RedDwarf->_id + i % 58];
        // The factors scatter the systems over the map and the remainders keep both coordinates
        // within 0 to 2047. Round 300 gives 2100 % 2048 = 52 and 3900 % 2048 = 1852.
        const uint32_t seed = GalaxyFrame::GetStarGlobalId(i * 7 % 2048, i * 13 % 2048, i % 100);
        const StarSystem system = StarSystem::Make(star, seed, "Anywhere", 0);
        // Only the play time differs, 0 against 5000, so without catalogue rows the positions must
        // not depend on it.
        ASSERT_EQ(Fingerprint(system), Fingerprint(StarSystem::Make(star, seed, "Anywhere", 5000)));
        ASSERT_EQ(system.objects.front()->type, star);

        int planets = 0;
        const PlanetConfig* previous = nullptr;
        for (const auto& object : system.objects) {
            ExpectSound(*object);
            if (object->type->IsStar()) continue;
            ++planets;
            // Orbits have to rise without overlap inside a group only. A new group has its own
            // centre, so its distances start afresh.
            if (previous && previous->group == object->group) {
                EXPECT_GT(object->orbitFrom, previous->orbitTo);
            }
            previous = object;
        }
        EXPECT_LE(planets, 15);
        barren += planets == 0;
    }
    // A system without planets or belts must be neither rare nor the rule: more than 250 and fewer
    // than 1500 of the 3000.
    EXPECT_GT(barren, kSystems / 12);
    EXPECT_LT(barren, kSystems / 2);
}

TEST_F(StarSystems, CatalogueCompanionsFormTheGroups) {
    // A comma adds a star to the same group and a semicolon opens the next one. The main star
    // comes first in group 0, so A and B join it while M and K form group 1.
    AddStar("Triple", 1, 1).companions = ReadCompanions("A,B;M,K");
    std::vector<std::pair<int, const PlanetType*>> stars;
    for (const auto& object : StarSystem::Make(P::StarG_WhiteYellow, 3, "Triple", 0).objects) {
        if (object->type->IsStar()) stars.emplace_back(object->group, object->type);
    }
    using testing::Pair;
    EXPECT_THAT(stars,
                ElementsAre(Pair(0, P::StarG_WhiteYellow), Pair(0, P::StarA_BlueWhite), Pair(0, P::StarB_BlueWhite),
                            Pair(1, P::StarM_RedDwarf), Pair(1, P::StarK_YellowOrange)));
}

TEST_F(StarSystems, StarRowsJoinTheMainStarOrStartGroups) {
    // The order of the rows matters. The M star has no distance and joins the main star, the K
    // star at 4000 starts a second group, and the ice planet listed after it circles that star.
    GalaxyFiles::ReadPlanets(nlohmann::json::parse(R"({"planets": [
        {"system": "S", "type": "M-RedDwarf"},
        {"system": "S", "type": "RockPlanet", "dist": 0},
        {"system": "S", "type": "Asteroids", "dist": 500, "size": 100,
         "mater1": "Diamonds", "mater2": "Cheese", "mater3": "Coltan"},
        {"system": "S", "type": "K-YellowOrange", "dist": 4000},
        {"system": "S", "type": "IcePlanet", "dist": 300}]})"));
    const StarSystem system = StarSystem::Make(P::StarG_WhiteYellow, 1, "S", 0);
    const SystemObjects& objects = system.objects;

    ASSERT_EQ(objects.size(), 6U);
    EXPECT_EQ(system.arrivalRadius, 1158);
    EXPECT_EQ(objects[2]->shortName, "A2");
    EXPECT_GT(objects[2]->temperature, 1000);
    // Only the first material is fixed by its name. The other two must merely be some goods, even
    // where the row says Cheese.
    EXPECT_THAT(objects[3]->_prop_Materials, ElementsAre(GoodsType::Diamonds, testing::NotNull(), testing::NotNull()));
    // A belt is placed at the middle of its width, 500 + 100 / 2 = 550, measured from the main
    // star and not from the origin.
    EXPECT_NEAR(std::hypot(objects[3]->x - objects[0]->x, objects[3]->y - objects[0]->y), 550, 1e-6);
    EXPECT_NEAR(std::hypot(objects[4]->x, objects[4]->y), 8000, 1e-6);
    EXPECT_EQ(objects[5]->shortName, "B1");
    EXPECT_EQ(objects[5]->centerObject, objects[4]);
}

TEST_F(StarSystems, OrbitsCoolWithDistance) {
    EXPECT_EQ(Orbits::Temperature(1, 500), 294);
    EXPECT_EQ(Orbits::Temperature(1, 5000), 120);
    // With a first argument of 0 the result is still 40, even as near as 10.
    EXPECT_EQ(Orbits::Temperature(0, 10), 40);
}

TEST_F(ShippedSystems, SolTurnsWithThePlayTimeAndItsBeltsTakeNoNumber) {
    const StarSystem sol = Sol();
    ASSERT_EQ(sol.objects.size(), 16U);
    EXPECT_EQ(sol.arrivalRadius, 772);
    // Index 6 carries number 5 and index 12 number 10, so one unnumbered belt lies before the
    // first and two before the second.
    EXPECT_EQ(sol.objects[6]->shortName + sol.objects[6]->fullName, "A5Ceres");
    EXPECT_EQ(sol.objects[12]->shortName + sol.objects[12]->fullName, "A10Pluto");
    // 3600 units of play time turn this body by a 24th of a circle, so a full turn takes 86400.
    EXPECT_NEAR(Sol(3600).objects[3]->angle - sol.objects[3]->angle, kPi / 12, 1e-9);
}

TEST_F(Bodies, TheSameRequestGivesTheSameBodyWhateverWasDrawnBefore) {
    for (const PlanetType* type : P::enum_) {
        if (type->IsBelt()) continue;
        const BodyRequest request{.type = type, .seed = 4'294'967'000U + type->_id};
        const PlanetBody body = PlanetBody::Generate(request);
        // Moves the shared generator between the two calls. Equal bodies then show that Generate
        // starts from the seed of the request and not from where the generator stood.
        Rndm::random();
        EXPECT_TRUE(body == PlanetBody::Generate(request)) << type->_typeName;
        EXPECT_FALSE(body.look.surfacePalette.empty());
    }
}

TEST_F(Bodies, TakeAFixedNumberOfDraws) {
    const std::pair<const PlanetType*, uint32_t> cases[] = {
        {P::StarG_WhiteYellow, 4}, {P::BlackHole, 5},     {P::StarN_RadioPulsar, 6},   {P::StarN_Magnetar, 4},
        {P::planetEarth, 6},       {P::planetAmmonia, 9}, {P::planetGasGiantType1, 6}, {P::planetWaterGiant, 6}};
    for (const auto& [type, draws] : cases) {
        PlanetBody::Generate({.type = type, .rings = 0, .seed = 1000});
        // Generate sets the pointer to the seed and each draw adds one, so four draws end at 1004.
        // An added or dropped draw would shift the values drawn after it for the same seed.
        EXPECT_EQ(Rndm::pointer() - 1000, draws) << type->_typeName;
    }
}

TEST_F(Bodies, SizeFollowsTheTextureOfTheQualitySetting) {
    const auto size = [](int forced, double quality) {
        return PlanetBody::Generate({.type = P::planetRocky, .forceSize = forced, .quality = quality}).planetSize;
    };
    // The forced size is not returned as it is: 300 grows by 22, 27 or 24 depending on the
    // quality, so it does not change steadily with it.
    EXPECT_EQ(size(300, 1), 322);
    EXPECT_EQ(size(300, 0.5), 327);
    EXPECT_EQ(size(300, 0.25), 324);
    EXPECT_EQ(size(3000, 1), 3032);
}

TEST_F(Bodies, NamesRingsAndForcedCloudsOverrideChance) {
    // Thirty seeds make it unlikely that a fixed value is met by luck.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        const PlanetBody mars =
            PlanetBody::Generate({.type = P::planetRocky, .rings = 2, .name = "Mars", .seed = seed});
        EXPECT_EQ(mars.gravity, 0.376);
        EXPECT_EQ(mars._prop_Atmosphere.at(0).type, CompositionType::CarbonDioxide);
        EXPECT_EQ(mars.look.ringImage, 2);
        EXPECT_EQ(PlanetBody::Generate({.type = P::planetGasGiantType1, .rings = 0, .seed = seed}).look.ringImage, 0);
        EXPECT_TRUE(PlanetBody::Generate({.type = P::BlackHole, .name = "Black Sol", .seed = seed}).blackHoleHalo);
        EXPECT_FALSE(
            PlanetBody::Generate({.type = P::planetIcy, .seed = seed, .forceClouds = true})._prop_Atmosphere.empty());
    }
}

TEST_F(Bodies, WorldsWithoutAirKeepTheirMaterialsAndExportTheirSky) {
    // Counts the airless worlds by kind: rocky, high metal, icy.
    int airless[3] = {};
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const PlanetBody rocky = PlanetBody::Generate({.type = P::planetRocky, .seed = seed});
        if (rocky._prop_Atmosphere.empty()) {
            ++airless[0];
            EXPECT_EQ(rocky.look.tintWeight, 0);
            EXPECT_EQ(rocky.look.cloudThreshold, 0);
            EXPECT_EQ(rocky._prop_AtmosAlpha, 0);
        } else {
            EXPECT_EQ(rocky._prop_AtmosAlpha, 0.3);
            EXPECT_EQ(rocky._prop_CraftMaterials.size(), 3u);
        }

        const PlanetBody metal = PlanetBody::Generate({.type = P::planetHighMetal, .seed = seed});
        EXPECT_EQ(metal._prop_CraftMaterials.size(), 3u);
        if (metal._prop_Atmosphere.empty()) {
            ++airless[1];
            // Lost its air, or never had any and keeps the tint weight from before the rules.
            const bool lost = metal.look.cloudAlpha == 0;
            EXPECT_EQ(metal._prop_AtmosAlpha, lost ? 0 : 0.4);
            EXPECT_EQ(metal._prop_AtmosphereType, AtmosphereType::No_Atmosphere);
        }

        const PlanetBody icy = PlanetBody::Generate({.type = P::planetIcy, .seed = seed});
        // Unlike the rocky worlds above, icy ones keep this alpha with or without an atmosphere.
        EXPECT_EQ(icy._prop_AtmosAlpha, 0.4);
        EXPECT_THAT(icy._prop_AtmosColor, testing::AnyOf(0xFFF5D8F5, 0xFFDAD0B8, 0xFFC1E7F9));
        if (icy._prop_Atmosphere.empty()) ++airless[2];
    }
    // Proves that the airless branches above really ran, for more than 30 of the 300 seeds of each
    // kind.
    for (const int count : airless) EXPECT_GT(count, 30);

    const auto iceShare = [](int kelvin) {
        const PlanetBody body = PlanetBody::Generate({.type = P::planetAmmonia, .temperature = kelvin, .seed = 7});
        // The last share counts only when there are four parts. The seed stays at 7, so the drop
        // from 1.2 to 0 comes from the temperature alone.
        return body._prop_Composition.size() == 4 ? body._prop_Composition.back().percent : 0.0;
    };
    EXPECT_DOUBLE_EQ(iceShare(100), 1.2);
    EXPECT_EQ(iceShare(250), 0);
}

}  // namespace
