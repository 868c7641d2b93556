/*
 * Gives a star its look from a table that groups the star types of one colour. MakeStar copies the
 * matching StarFamily into the body's look and backdrop, then adds what only some types have: a
 * halo for the black hole, jets for the compact stars. The code here asks Rndm only for the halo
 * and the jets, and those draws must keep their number and order for the same draws to give the
 * same body.
 */
#include <algorithm>
#include <stdexcept>

#include "rules/common/Gradientmaker.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/BodyRules.h"
#include "rules/galaxy/PlanetType.h"

namespace {

using P = PlanetType;

constexpr uint32_t kHaloColor = 0xFF78B1FF;
constexpr uint32_t kBlackSolColor = 0xFFEB9E34;

/// How the stars of one colour look.
struct StarFamily {
    // Matched by address in FamilyOf, where the first family that lists a type wins, so a type
    // belongs in one family only.
    std::vector<const PlanetType*> types;
    Palette surface;
    uint32_t glowStart;
    uint32_t glowEnd;
    double glowAlpha;
    double lightAlpha;
    uint32_t backdrop;
    double brightness;
    // Rows that leave this out get 2; the Y and T brown dwarfs ask for 6.
    double stretch = 2;
};

Palette Blended(const Palette& keys) {
    return Gradientmaker::MakeGradient(keys, 2);
}

// Blends from bright to dark and then reverses the result, so that the palette starts from the
// dark end.
Palette Embers(uint32_t bright, uint32_t dark) {
    Palette colors = Gradientmaker::MakeGradient(Palette{bright, dark}, 24);
    std::ranges::reverse(colors);
    return colors;
}

std::vector<const PlanetType*> TypeRange(const PlanetType* first, const PlanetType* last) {
    // Both ends are included, hence the + 1: ids 10 to 12 give three types. This works only while
    // each _id equals the type's position in enum_ and first does not come after last.
    return {P::enum_.begin() + first->_id, P::enum_.begin() + last->_id + 1};
}

std::vector<StarFamily> BuildFamilies() {
    // clang-format off
    const Palette blue = Blended({0xFFD8ECFF, 0xFFCBE6FF, 0xFFC1E1FF, 0xFFB4DBFF, 0xFFB4DBFF, 0xFFB4DBFF});
    return {
        // types; surface colours; glow start, end and alpha, inner light, backdrop colour and brightness, stretch
        {{P::StarM_RedDwarf, P::StarM_RedGiant, P::StarM_RedSupergiant, P::StarT_TauriM},
         Embers(0xFFFE9C76, 0xFFBF392F),
         0xFFFF847B, 0xFFFF847B, 0.5,  0.5,  0xFFED6156, 0.1},
        {TypeRange(P::StarCarbonCR, P::StarCarbonS),
         Embers(0xFFFE9C76, 0xFFBF392F),
         0xFFFF847B, 0xFFFF847B, 0.5,  0.5,  0xFFED6156, 0.1},
        {{P::StarK_YellowOrange, P::StarK_OrangeGiant, P::StarT_TauriK},
         Embers(0xFFFEC376, 0xFFD75B08),
         0xFFFFAA7B, 0xFFFFAA7B, 0.5,  0.5,  0xFFED7D56, 0.15},
        {{P::StarG_WhiteYellow, P::StarT_TauriG, P::StarG_YellowGiant},
         Blended({0xFFFFDAA4, 0xFFFBD086, 0xFFF5C36B, 0xFFE9B150, 0xFFE9B150, 0xFFE9B150}),
         0xFFFFD994, 0xFFFFEBB7, 0.45, 0.3,  0xFFFAA24C, 0.25},
        {{P::StarF_White, P::StarF_WhiteSupergiant, P::StarT_TauriF, P::StarF_YellowGiant},
         Blended({0xFFFFFAEB, 0xFFFFF6D9, 0xFFFFF2C9, 0xFFFFEFBB, 0xFFFFEFBB, 0xFFFFEFBB}),
         0xFFFFD994, 0xFFFFC351, 0.45, 0.2,  0xFFE2D9C0, 0.35},
        {{P::StarA_BlueWhite, P::StarA_BlueWhiteSupergiant, P::StarHerbigA},
         Blended({0xFFDDE8ED, 0xFFDDE8ED, 0xFFCFE7ED, 0xFFC5DBE1, 0xFFC5DBE1, 0xFFC5DBE1}),
         0xFFB3E7F8, 0xFFC8F8FF, 0.45, 0.2,  0xFF7BD4E1, 0.5},
        {{P::StarB_BlueWhite, P::StarHerbigB, P::StarB_BlueWhiteSupergiant},
         Blended({0xFFF5FBFF, 0xFFEBF7FF, 0xFFE0F3FF, 0xFFD6EFFF, 0xFFD6EFFF, 0xFFD6EFFF}),
         0xFFB3D3F8, 0xFFB8E2FF, 0.45, 0.2,  0xFF78B1FF, 0.6},
        {{P::StarO_BlueWhite, P::StarO_BlueSupergiant, P::StarO_Hypergiant},
         blue,
         0xFFFFFFFF, 0xFF9BB3F9, 0.6,  0.25, 0xFF585BAD, 0.7},
        {TypeRange(P::StarWolfRayetW, P::StarWolfRayetWO),
         blue,
         0xFFFFFFFF, 0xFF3E28FF, 0.5,  0.25, 0xFF3E2C97, 0.2},
        {TypeRange(P::StarD_WhiteDwarfDA, P::StarD_WhiteDwarfDX),
         Blended({0xFFFFFFFF, 0xFFFFFFFF, 0xFFF8FBFF, 0xFFF0F7FF}),
         0xFFFFFFFF, 0xFF2B49FF, 0.5,  0.25, 0xFF585BAD, 1},
        {TypeRange(P::StarN_Burster, P::StarN_Quark),
         {0xFFFFFFFF, 0xFFFFFFFF, 0xFFF8FBFF, 0xFFE1EFFF},
         0xFF2580FF, 0xFF2580FF, 0.5,  0.25, 0xFF78B1FF, 0.05},
        {{P::StarPreon},
         {0xFF000000, 0xFF000000, 0xFF1A1A1A, 0xFF2F2F2F},
         0xFF54335B, 0xFF54335B, 0.3,  0.3,  0xFF54335B, 0.05},
        {{P::StarY_BrownDwarf},
         Blended({0xFF4B0F37, 0xFF4B0F37, 0xFF421021, 0xFF401522, 0xFF360921, 0xFF2B0920}),
         0xFF722157, 0xFF722157, 0.2,  0.3,  0xFF65204F, 0.05, 6},
        {{P::StarT_BrownDwarf},
         Blended({0xFF92134A, 0xFF92134A, 0xFF820C49, 0xFF870C4D, 0xFF7F0B48, 0xFF770D4F, 0xFF720C4B}),
         0xFF9A1967, 0xFF9A1967, 0.3,  0.3,  0xFF7A214D, 0.1,  6},
        {{P::StarL_BrownDwarf},
         Blended({0xFF8D0015, 0xFF910220, 0xFF9E0027, 0xFFB50337, 0xFFB50337, 0xFFB50337, 0xFFB50337}),
         0xFFDC2727, 0xFFC22D2D, 0.4,  0.4,  0xFFAC3030, 0.2},
        {{P::BlackHole},
         {0x00000000, 0x00000000},
         0xFFFFFFFF, 0xFFFFD200, 0.4,  0.7,  0xFFFFDE78, 0.05},
    };
    // clang-format on
}

const StarFamily& FamilyOf(const PlanetType* type) {
    // Built on the first call and kept for the rest of the run, so the returned references stay
    // valid. A type that no family lists ends in the exception below, so a new star type needs a
    // place in BuildFamilies.
    static const std::vector<StarFamily> families = BuildFamilies();
    for (const StarFamily& family : families) {
        if (std::ranges::count(family.types, type) > 0) return family;
    }
    throw std::logic_error(type->_typeName + " has no look");
}

/// A millisecond pulsar keeps the jets that a body starts with.
void ShapeJets(PlanetBody& body) {
    // The magnetar's figures are fixed and take no draws; its delta of pi / 5 is 36 degrees. The
    // types that reach the second branch take two draws: first the delta, between pi / 80 and pi /
    // 18, or 2.25 to 10 degrees, then the speed. Swapping the two would change both results.
    if (body.planetType == P::StarN_Magnetar) {
        body.neutronAngleSpeed = 6 * kPi;
        body.neutronAngleDelta = kPi / 5;
        body.neutronParSpeed = 4;
    } else if (body.planetType != P::StarN_PulsarMillisecond) {
        body.neutronAngleSpeed = kPi;
        body.neutronAngleDelta = kPi / Rndm::float_(18, 80);
        body.neutronParSpeed = Rndm::integer(10, 15);
    }
}

void DrawHalo(PlanetBody& body, bool isBlackSol) {
    // Drawn before isBlackSol is looked at. Placed behind it in the condition, the draw would be
    // skipped for the Black Sol and every later draw would shift.
    const bool byChance = Rndm::integer(0, 10) > 5;
    body.blackHoleHalo = byChance || isBlackSol;
    // The halo's colour also replaces the backdrop that MakeStar took from the family, so this has
    // to run after that assignment. Without a halo the family's backdrop stays.
    if (body.blackHoleHalo) body.blackHoleColor = body.bg_color = isBlackSol ? kBlackSolColor : kHaloColor;
}

}  // namespace

void BodyRules::MakeStar(PlanetBody& body, const BodyRequest& request) {
    const PlanetType* type = body.planetType;
    const StarFamily& family = FamilyOf(type);
    BodyLook& look = body.look;
    look.GenType = SurfaceKind::Star;
    look.surfacePalette = family.surface;
    look.starStretch = family.stretch;
    look.warpMap = WarpMap::Star;
    look.warpStrength = 50;
    look.starNeonStartColor = family.glowStart;
    look.starNeonEndColor = family.glowEnd;
    look.starNeonAlpha = family.glowAlpha;
    look.PlanetLightAlpha = family.lightAlpha;
    look.bendsLight = type == P::StarPreon || type == P::BlackHole;
    body.bg_color = family.backdrop;
    body.bg_brightness = family.brightness;

    // Asked before IsCompact, so that a black hole gets its halo and never jets, whatever
    // IsCompact says of it.
    if (type == P::BlackHole) {
        DrawHalo(body, request.name == "Black Sol");
    } else if (type->IsCompact()) {
        ShapeJets(body);
        look.glowWarmUp = 20;
    }
}
