/*
 * Fills in the ground, sky, gases, volcanism and drillable materials of the seven terrestrial
 * types. MakeTerrestrial picks one maker by type, and the makers share helpers for ground, sky and
 * volcanism. Most figures come from Rndm, so adding, dropping or moving a draw changes everything
 * drawn after it; fixed values for a named body are therefore written over the drawn ones. The
 * landing sees only the _prop_ fields, which ExportSky copies from the look at one chosen moment,
 * so its place among the steps matters.
 */
#include <array>

#include "rules/common/Gradientmaker.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/BodyPalettes.h"
#include "rules/galaxy/BodyRules.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/goods/CraftMaterial.h"

namespace {

using A = AtmosphereType;
using C = CompositionType;
using M = CraftMaterial;
using V = VulcanismType;
using Gases = std::vector<Composition>;
using Materials = std::vector<const CraftMaterial*>;

/// The bounds of a draw. The empty range stands for no draw.
struct Range {
    double from = 0;
    double to = 0;

    // With {} both bounds are 0, so the value keeps what it had and Rndm is not asked. A table row
    // with an empty range thus takes fewer draws than its neighbours.
    void DrawInto(double& value) const {
        if (to > from) value = Rndm::float_(from, to);
    }
};

// Five steps of one colour from fully transparent to opaque, with alphas of 0, 20, 40, 67 and 100
// percent. The alpha is combined by OR, so the top byte of rgb must be zero. The opaque colour has
// to stay last, because ExportSky reads it from there.
Palette ThinClouds(uint32_t rgb) {
    return {0, 0x33000000 | rgb, 0x66000000 | rgb, 0xAA000000 | rgb, 0xFF000000 | rgb};
}

Palette ThickClouds(uint32_t rgb) {
    return {0, 0x55000000 | rgb, 0x99000000 | rgb, 0xCC000000 | rgb, 0xFF000000 | rgb};
}

void DrawGround(PlanetBody& body, const std::vector<GroundPalette>& palettes) {
    // One draw settles both the painted surface and the single colour used on landing, so the two
    // match.
    const GroundPalette ground = Rndm::pick(palettes);
    body.look.surfacePalette = Gradientmaker::MakeGradient(ground.keys, 2 * static_cast<int>(ground.keys.size()));
    body._prop_surfaceColor = ground.groundColor;
}

void SetAtmosphere(PlanetBody& body, const AtmosphereType* kind, Gases gases) {
    body._prop_AtmosphereType = kind;
    body._prop_Atmosphere = std::move(gases);
}

/// Three in ten have the given kind, three in ten iron magma and the rest none.
const VulcanismType* DrawVulcanism(const VulcanismType* kind) {
    // One draw whatever the outcome: a roll of 0.2 gives the passed kind, 0.45 iron magma and 0.8
    // none.
    const double roll = Rndm::float_(0, 1);
    return roll < 0.3 ? kind : roll < 0.6 ? V::Iron_Magma : V::No_Vulcanism;
}

/// Hands the sky's look, as it stands, to the landing.
void ExportSky(PlanetBody& body) {
    body._prop_AtmosAlpha = body.look.tintWeight;
    body._prop_AtmosColor = body.look.tint;
    body._prop_CloudsAlpha = body.look.cloudAlpha;
    // Takes the last and densest cloud colour, so the palette must not be empty. Changes made to
    // the look after this call do not reach the landing.
    body._prop_CloudsColor = body.look.cloudPalette.back();
}

void MakeEarthLike(PlanetBody& body, std::string_view name) {
    BodyLook& look = body.look;
    look.surfacePalette = Gradientmaker::MakeGradient(
        Palette{0xFFF1E2D5, 0xFFA68D7D, 0xFF706A55, 0xFF757B57, 0xFF525E3D, 0xFF41492C, 0xFF323725, 0xFF2E331F}, 16);
    // The two blues go in front once the gradient is made, so that they stay clear of the land
    // colours instead of blending into them. Palettes start with the lowest ground.
    look.surfacePalette.insert(look.surfacePalette.begin(), {0xFF19466C, 0xFF19506C});
    look.warpStrength = 4;
    look.tintWeight = 0;
    look.cloudWarpStrength = 3;
    look.ringChance = 1;
    look.cloudThreshold = Rndm::float_(0.2, 0.5);
    // Set after the draw and not in place of it, so that the sea level below comes from the same
    // draw for any name.
    if (name == "Earth") look.cloudThreshold = 0.3;
    look.seaLevel = Rndm::float_(0.5, 0.8);

    body._prop_Composition = {{C::Rock, 0.7}, {C::Metal, 0.29}, {C::Water, 0.01}};
    body._prop_Vulcanism = V::SilicateMagma;
    SetAtmosphere(body, A::OxygenNitrogen, {{C::Nitrogen, 0.779}, {C::Oxygen, 0.209}, {C::Argon, 0.09}});
}

Gases DrawAmmoniaGases() {
    const double roll = Rndm::float_(0, 1);
    // The bounds are cumulative: the four mixtures come up in 22, 22, 28 and 28 percent of cases.
    // A roll of 0.5, for one, gives the third.
    if (roll < 0.22) return {{C::Ammonia, 0.1}, {C::CarbonDioxide, 0.3}, {C::Nitrogen, 0.4}, {C::Oxygen, 0.02}};
    if (roll < 0.44) return {{C::Ammonia, 0.2}, {C::CarbonDioxide, 0.7}, {C::SulphurDioxide, 0.02}, {C::Oxygen, 0.8}};
    if (roll < 0.72) return {{C::Nitrogen, 0.89}, {C::Argon, 0.09}, {C::Helium, 0.02}, {C::Ammonia, 0.4}};
    return {{C::Nitrogen, 0.9}, {C::Argon, 0.07}, {C::Ammonia, 0.03}};
}

void MakeAmmonia(PlanetBody& body) {
    BodyLook& look = body.look;
    look.surfacePalette = {0xFFB9ACA4, 0xFF8C7B71, 0xFF876750, 0xFF795942,
                           0xFF695241, 0xFF5B4337, 0xFF5B4337, 0xFF5B524E};
    look.warpStrength = 5;
    look.cloudPalette = ThickClouds(0x6E6A68);
    look.tint = 0xAA855B3C;
    look.cloudWarpStrength = 2;
    look.ringChance = 1;
    Rndm::integer(0, 2);  // Unused, but part of the order of draws.
    look.tintWeight = Rndm::float_(0.2, 0.8);
    look.cloudThreshold = Rndm::float_(0.2, 0.3);

    SetAtmosphere(body, A::AmmoniaOxygen, DrawAmmoniaGases());
    body._prop_Composition = {{C::Rock, 0.62}, {C::Metal, 0.29}, {C::Ammonia, 0.01}};
    // The colder the planet, the more ice: 120 divided by the temperature, which gives 0.5 at 240
    // and 0.6 at 200. From 250 upwards there is no ice entry at all.
    if (look.temperature < 250) body._prop_Composition.push_back({C::Ice, 0.8 * 150 / look.temperature});
    body._prop_Vulcanism = DrawVulcanism(V::Geysers);
}

void DrawHighMetalSky(PlanetBody& body) {
    struct Sky {
        uint32_t tint;
        Range tintWeight;
        Range cloudAlpha;
        Palette clouds;
        const AtmosphereType* kind;
        Materials materials;
        Gases gases;
    };
    // Doubles as the mark of the soot row, which is recognised further down by its tint. No other
    // row may use a tint of 0.
    constexpr uint32_t kSoot = 0x00000000;
    // clang-format off
    static const std::vector<Sky> skies = {
        {0xFF7592A6, {0.2, 0.5}, {0.4, 0.7}, ThinClouds(0xBADCEC),  A::Nitrogen,       {M::Sulphur, M::Selenium, M::Manganese},
         {{C::Nitrogen, 1}}},
        {0xFF7078A3, {0.2, 0.5}, {0.3, 0.6}, ThinClouds(0xFFFFFF),  A::CarbonDioxide,  {M::Nickel, M::Vanadium, M::Sulphur},
         {{C::CarbonDioxide, 0.95}, {C::Nitrogen, 0.03}, {C::SulphurDioxide, 0.02}}},
        {0xFFE2F9FF, {0.2, 0.5}, {0.3, 0.5}, ThinClouds(0xFFFFFF),  A::Water,          {M::Chromium, M::Iron, M::Polonium},
         {{C::Water, 1}}},
        {0xFFBA967B, {0.2, 0.4}, {0.4, 0.7}, ThinClouds(0xA68268),  A::CarbonDioxide,  {M::Sulphur, M::Selenium, M::Iron},
         {{C::CarbonDioxide, 0.65}, {C::SulphurDioxide, 0.35}}},
        {0xFFE1C677, {0.2, 0.4}, {0.4, 0.8}, ThinClouds(0xEBD541),  A::SulphurDioxide, {M::Sulphur, M::Iron, M::Tellurium},
         {{C::SulphurDioxide, 1}}},
        {0x774C3F36, {0.2, 0.4}, {},         ThinClouds(0x9C4D45),  A::Nitrogen,       {M::Vanadium, M::Manganese, M::Cadmium},
         {{C::Nitrogen, 0.75}, {C::Oxygen, 0.24}, {C::CarbonDioxide, 0.01}}},
        {kSoot,      {},         {0.4, 0.7}, ThickClouds(0x151515), A::CarbonDioxide,  {M::Vanadium, M::Manganese, M::Cadmium},
         {{C::CarbonDioxide, 0.95}, {C::Argon, 0.04}, {C::SulphurDioxide, 0.01}}},
        {0xFFFFFFFF, {},         {},         BodyLook().cloudPalette, A::No_Atmosphere, {M::Chromium, M::Germanium, M::Phosphorus},
         {}},
    };
    // clang-format on
    const Sky sky = Rndm::pick(skies);
    BodyLook& look = body.look;
    look.tint = sky.tint;
    look.cloudPalette = sky.clouds;
    // An empty range leaves the look's earlier value in place. For the clouds that is the 0.6 to 1
    // which MakeHighMetal has just drawn, so this function must run after that draw.
    sky.tintWeight.DrawInto(look.tintWeight);
    sky.cloudAlpha.DrawInto(look.cloudAlpha);
    // The soot row has no tint range of its own, so its weight is cleared here. The cloud warp
    // drawn by the caller is replaced too.
    if (sky.tint == kSoot) {
        look.tintWeight = 0;
        look.cloudWarpStrength = 2;
    }
    SetAtmosphere(body, sky.kind, sky.gases);
    body._prop_CraftMaterials = sky.materials;
}

void MakeHighMetal(PlanetBody& body) {
    BodyLook& look = body.look;
    look.seaLevel = 0.2;
    look.ringChance = 10;
    look.warpStrength = Rndm::integer(8, 20);
    look.cloudAlpha = Rndm::float_(0.6, 1);
    look.cloudThreshold = Rndm::float_(0, 0.8);
    look.cloudWarpStrength = Rndm::integer(1, 3);
    DrawGround(body, BodyPalettes::HighMetal());
    DrawHighMetalSky(body);
    body._prop_Composition = {{C::Rock, 0.7}, {C::Metal, 0.3}};
    body._prop_Vulcanism = DrawVulcanism(V::SilicateMagma);

    // Decided only after the whole sky has been drawn, so the outcome does not alter the draws
    // before it. The planet loses its gases, tint and clouds but keeps the materials that came
    // with the sky.
    const bool lostItsAir = Rndm::integer(0, 10) < 4;
    if (lostItsAir) {
        look.cloudAlpha = 0;
        look.tintWeight = 0;
        SetAtmosphere(body, A::No_Atmosphere, {});
    } else if (body._prop_Atmosphere.size() > 1) {
        // A mixture of gases ties the clouds' opacity to their threshold in place of the drawn
        // alpha: a threshold of 0 gives 1, 0.4 gives 0.8 and 0.8 gives 0.6. A single gas keeps the
        // drawn alpha.
        look.cloudAlpha = 1 - look.cloudThreshold / 2;
    }
    ExportSky(body);
}

void MakeMetalRich(PlanetBody& body) {
    BodyLook& look = body.look;
    look.surfacePalette = Gradientmaker::MakeGradient(
        Palette{0xFFE1651A, 0xFFE3330A, 0xFF6A1F1F, 0xFF451F1F, 0xFF45281F, 0xFF35241E, 0xFF251F1D, 0xFF030303}, 16);
    look.warpMap = WarpMap::Icy;
    look.warpStrength = 4;
    look.seaBands = 4;
    look.cloudPalette = ThickClouds(0x000000);
    // Starts out airless and cloudless; the branch below replaces the cloud values if the planet
    // turns out to have air. Its two draws are taken only then.
    look.tintWeight = 0;
    look.cloudAlpha = 0;
    look.cloudThreshold = 0;
    look.ringChance = 0.15;
    look.noiseScale = Rndm::integer(4, 7);
    look.seaLevel = Rndm::float_(0.15, 0.2);
    if (Rndm::integer(0, 10) < 5) {
        SetAtmosphere(body, A::CarbonDioxide, {{C::CarbonDioxide, 100}});
        look.cloudThreshold = Rndm::float_(0, 0.5);
        look.cloudAlpha = 1 - look.cloudThreshold / 2;
        look.cloudWarpStrength = Rndm::integer(1, 3);
    }

    body._prop_Vulcanism = V::Iron_Magma;
    body._prop_Composition = {{C::Metal, 1}};
    body._prop_CraftMaterials = {M::Carbon, M::Iron, M::Vanadium};
    body._prop_surfaceColor = 0xFFFFFFFF;
    // Written out instead of calling ExportSky, which would pass on the look's tint weight of 0.
    // The landing gets a black sky at 0.4, although the planet seen from space has no tint.
    body._prop_AtmosAlpha = 0.4;
    body._prop_AtmosColor = 0xFF000000;
    body._prop_CloudsAlpha = look.cloudAlpha;
    body._prop_CloudsColor = 0xFF000000;
}

void DrawOceanSky(PlanetBody& body) {
    BodyLook& look = body.look;
    // The first two options take a third draw, for the gas, and the last one does not. The last
    // one also leaves the volcanism as it was.
    const int option = Rndm::integer(0, 3);
    if (option == 0) {
        look.tint = 0xFF82C6DF;
        look.tintWeight = Rndm::float_(0, 0.5);
        const CompositionType* trace = Rndm::integer(0, 10) < 6 ? C::Ammonia : C::Water;
        SetAtmosphere(body, A::Nitrogen, {{C::Nitrogen, 0.74}, {C::Oxygen, 0.24}, {trace, 0.02}});
        body._prop_Vulcanism = V::Geysers;
    } else if (option == 1) {
        look.tint = 0xFF64CDD9;
        look.tintWeight = Rndm::float_(0, 0.3);
        const bool ammonia = Rndm::integer(0, 10) < 6;
        // One draw decides both the kind of atmosphere and the gas that makes up 42 percent of it,
        // so that they agree.
        SetAtmosphere(body, ammonia ? A::AmmoniaOxygen : A::CarbonDioxide,
                      {{C::Nitrogen, 0.54}, {C::Oxygen, 0.04}, {ammonia ? C::Ammonia : C::CarbonDioxide, 0.42}});
        body._prop_Vulcanism = V::Iron_Magma;
    } else {
        look.tint = 0xFF6B83D0;
        look.tintWeight = Rndm::float_(0, 0.4);
        SetAtmosphere(body, A::Argon, {{C::Nitrogen, 0.88}, {C::Argon, 0.1}, {C::CarbonDioxide, 0.02}});
    }
}

void MakeWaterWorld(PlanetBody& body) {
    BodyLook& look = body.look;
    // Five equal keys: the whole surface is one colour, and the variety comes from the sky.
    look.surfacePalette = Palette(5, 0xFF193B6C);
    look.warpStrength = 3;
    look.cloudWarpStrength = 5;
    look.ringChance = 1;
    DrawOceanSky(body);
    body._prop_Composition = {{C::Rock, 0.65}, {C::Metal, 0.33}, {C::Water, 0.02}};
    // Drawn after DrawOceanSky, whose number of draws varies with its option. Moving these lines
    // above it would change both the sky and the clouds.
    look.cloudThreshold = Rndm::float_(0, 0.3);
    look.cloudAlpha = Rndm::float_(0.3, 0.6);
}

/// One of ten options, of which the first `withAir` have an atmosphere.
int DrawSkyOption(int withAir, bool forceClouds) {
    // The first draw is taken even when it is thrown away; forced clouds add a second one, limited
    // to the options with air. The result indexes tables of ten through at(), so it must stay from
    // 0 to 9.
    const int option = Rndm::integer(0, 10);
    return forceClouds ? Rndm::integer(0, withAir) : option;
}

/// The last step of rocky and icy planets. The landing keeps the sky as it was before.
void FinishIceKind(PlanetBody& body, std::string_view name) {
    BodyLook& look = body.look;
    look.GenType = SurfaceKind::Ice;
    // Must come before the changes below. A rocky planet with air hands its tint weight of 0.3 to
    // the landing here, and only then gets a new one between 0.1 and 0.4 for the view from space.
    ExportSky(body);
    // Goes by the list of gases, so SetAtmosphere must have run. Airless planets skip these four
    // draws.
    if (!body._prop_Atmosphere.empty()) {
        look.tintWeight = Rndm::float_(0.1, 0.4);
        look.cloudAlpha = Rndm::float_(0.4, 0.6);
        look.cloudThreshold = Rndm::float_(0.3, 0.6);
        look.cloudWarpStrength = Rndm::integer(1, 2);
    }
    // Comes last, so that the fixed values win over the drawn ones without changing how many draws
    // were taken.
    if (name == "Mars") {
        look.cloudThreshold = 0.5;
        look.cloudAlpha = 0.4;
        look.tintWeight = 0.2;
        look.cloudWarpStrength = 2;
        look.tint = 0xFFBCF2FF;
        body._prop_Vulcanism = V::No_Vulcanism;
        body._prop_Atmosphere = {{C::CarbonDioxide, 0.95}, {C::Nitrogen, 0.027}, {C::Oxygen, 0.013}};
    }
}

void MakeRocky(PlanetBody& body, const BodyRequest& request) {
    struct Option {
        Materials materials = {};
        uint32_t tint = 0xFFFFFFFF;
        const AtmosphereType* kind = A::No_Atmosphere;
        Gases gases = {};
    };
    // clang-format off
    static const std::array<Option, 10> options = {{
        {{M::Sulphur, M::Selenium, M::Nickel},       0xFFE0BC3F, A::SulphurDioxide, {{C::SulphurDioxide, 1}}},
        {{M::Sulphur, M::Cadmium, M::Polonium},      0xFF855046, A::SulphurDioxide, {{C::SulphurDioxide, 0.8}, {C::CarbonDioxide, 0.2}}},
        {{M::Sulphur, M::Manganese, M::Vanadium},    0xFFB96767, A::Nitrogen,       {{C::SulphurDioxide, 0.8}, {C::Nitrogen, 0.2}}},
        {{M::Chromium, M::Germanium, M::Phosphorus}, 0xFFBCF2FF, A::CarbonDioxide,  {{C::CarbonDioxide, 0.96}, {C::SulphurDioxide, 0.04}}},
        {{M::Cadmium, M::Iron, M::Phosphorus}},
        {{M::Tellurium, M::Selenium, M::Nickel}},
        {{M::Sulphur, M::Nickel, M::Manganese}},
        {{M::Phosphorus, M::Iron, M::Polonium}},
        {},
        {},
    }};
    // clang-format on
    BodyLook& look = body.look;
    look.warpStrength = 18;
    DrawGround(body, BodyPalettes::Rocky());
    // The first four rows have air, which is why 4 is passed; a new row with air has to go among
    // them and raise that number. The last two rows have no materials either.
    const Option& option = options.at(DrawSkyOption(4, request.forceClouds));
    look.tint = option.tint;
    look.tintWeight = 0.3;
    // Without gases the weight of 0.3 set just above would still colour the sky, here and on
    // landing.
    if (option.gases.empty()) look.tintWeight = look.cloudThreshold = 0;
    SetAtmosphere(body, option.kind, option.gases);
    body._prop_CraftMaterials = option.materials;
    body._prop_Composition = {{C::Rock, 0.87}, {C::Metal, 0.13}};
    body._prop_Vulcanism = Rndm::integer(0, 10) < 5 ? V::No_Vulcanism : V::Geysers;
    FinishIceKind(body, request.name);
}

void MakeIcy(PlanetBody& body, const BodyRequest& request) {
    constexpr int kOptionsWithAir = 3;
    // clang-format off
    static const std::array<Materials, 10> materials = {{
        {M::Nickel, M::Phosphorus, M::Chromium}, {M::Iron, M::Sulphur, M::Tellurium},
        {M::Iron, M::Selenium, M::Polonium},     {M::Iron, M::Phosphorus, M::Vanadium},
        {M::Iron, M::Selenium, M::Manganese},    {M::Iron, M::Sulphur, M::Chromium},
        {M::Iron, M::Phosphorus, M::Nickel},     {M::Iron, M::Selenium, M::Germanium},
        {M::Iron, M::Sulphur, M::Nickel},        {M::Iron, M::Phosphorus, M::Cadmium},
    }};
    // clang-format on
    body.look.warpMap = WarpMap::Icy;
    body.look.warpStrength = 20;
    DrawGround(body, BodyPalettes::Icy());
    body.look.tint = Rndm::pick(std::array{0xFFF5D8F5, 0xFFDAD0B8, 0xFFC1E7F9});
    // The option does double duty: below three it brings air and geysers, and its full value
    // chooses the materials further down. Forced clouds therefore also narrow the materials to the
    // first three sets.
    const int option = DrawSkyOption(kOptionsWithAir, request.forceClouds);
    if (option < kOptionsWithAir) {
        body._prop_Vulcanism = V::Geysers;
        SetAtmosphere(body, A::Argon, {{C::Nitrogen, 0.88}, {C::Argon, 0.11}, {C::Helium, 0.01}});
    }
    body._prop_Composition = {{C::Ice, 0.83}, {C::Rock, 0.15}, {C::Metal, 0.02}};
    body._prop_CraftMaterials = materials.at(option);
    FinishIceKind(body, request.name);
}

}  // namespace

bool BodyRules::MakeTerrestrial(PlanetBody& body, const BodyRequest& request) {
    const PlanetType* type = body.planetType;
    if (type == PlanetType::planetEarth) {
        MakeEarthLike(body, request.name);
    } else if (type == PlanetType::planetAmmonia) {
        MakeAmmonia(body);
    } else if (type == PlanetType::planetHighMetal) {
        MakeHighMetal(body);
    } else if (type == PlanetType::planetMetalRich) {
        MakeMetalRich(body);
    } else if (type == PlanetType::planetWaterWorld) {
        MakeWaterWorld(body);
    } else if (type == PlanetType::planetRocky) {
        MakeRocky(body, request);
    } else if (type == PlanetType::planetIcy) {
        MakeIcy(body, request);
    } else {
        // Reached before any draw or change, so the caller can go on to another rule with the body
        // and Rndm as they were.
        return false;
    }
    return true;
}
