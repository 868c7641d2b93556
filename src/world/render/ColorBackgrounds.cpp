#include "world/render/ColorBackgrounds.h"

#include <algorithm>

#include "rules/common/Rndm.h"
#include "rules/galaxy/PlanetType.h"

ColorBackgrounds::ColorBackgrounds() {
    using T = PlanetType;
    // clang-format off
    const std::vector<Stars> all = {{T::StarM_RedDwarf, T::StarCarbonS}};
    const std::vector<Stars> common = {
        {T::StarM_RedDwarf, T::StarA_BlueWhite}, {T::StarHerbigA, T::StarY_BrownDwarf},
        {T::StarK_OrangeGiant, T::StarA_BlueWhiteSupergiant}};
    const std::vector<Stars> cool = {
        {T::StarM_RedDwarf, T::StarG_WhiteYellow}, {T::StarL_BrownDwarf, T::StarY_BrownDwarf},
        {T::StarK_OrangeGiant, T::StarM_RedSupergiant}, {T::StarCarbonCR, T::StarCarbonS}};
    const std::vector<Stars> hotOrRed = {
        {T::StarA_BlueWhite, T::StarHerbigB}, {T::StarN_Burster, T::BlackHole},
        {T::StarA_BlueWhiteSupergiant, T::StarO_Hypergiant}, {T::StarCarbonCR, T::StarCarbonS},
        {T::StarM_RedDwarf}, {T::StarM_RedGiant}, {T::StarM_RedSupergiant}, {T::StarF_White},
        {T::StarF_WhiteSupergiant}, {T::StarF_YellowGiant}, {T::StarT_TauriF}};
    const std::vector<Stars> hot = {
        {T::StarF_White, T::StarB_BlueWhite}, {T::StarWolfRayetW, T::StarHerbigB}, {T::StarN_Burster, T::BlackHole},
        {T::StarF_WhiteSupergiant, T::StarB_BlueWhiteSupergiant}, {T::StarT_TauriF}, {T::StarF_YellowGiant}};

    backgrounds = {
        {{0xFF4C7A90, 0xFF1D363D, 0xFF132023},             all},
        {{0xFF727270, 0xFF6E3939, 0xFF231913},             all},
        {{0xFF89541A, 0xFF5E2E2E, 0xFF131D23},             all},
        {{0xFF1A2A36, 0xFF1F3748, 0xFF533223, 0xFF7F562A}, common},
        {{0xFF1A2A36, 0xFF1F3748, 0xFF372353, 0xFF6E3372}, all},
        {{0xFF100D0A, 0xFF3E291B, 0xFF595D1B, 0xFF70802B}, cool},
        {{0xFF100A0A, 0xFF3E271B, 0xFF5D331B, 0xFF8C6124}, cool},
        {{std::begin(kSol), std::end(kSol)},               hotOrRed},
        {{0xFF100A0A, 0xFF361515, 0xFF532334, 0xFF264C77}, {{T::StarT_BrownDwarf}, {T::StarF_White}}},
        {{0xFF100A0A, 0xFF361515, 0xFF53233C, 0xFF772661}, {{T::StarT_BrownDwarf}, {T::StarL_BrownDwarf}, {T::StarPreon}}},
        {{0xFF0A0B10, 0xFF152836, 0xFF235253, 0xFF266877}, hot},
    };
    // clang-format on
}

ColorBackgrounds::Palette ColorBackgrounds::GetBG(const PlanetType* starType) const {
    const auto includesIt = [starType](const Stars& stars) { return starType->InRange(stars.first, stars.last); };
    std::vector<Palette> candidates;
    for (const Background& background : backgrounds) {
        if (starType && std::ranges::any_of(background.starTypes, includesIt))
            candidates.emplace_back(background.colors);
    }
    return candidates.empty() ? Palette{} : Rndm::pick(candidates);
}
