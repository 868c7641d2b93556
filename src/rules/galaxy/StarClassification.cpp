/*
 * Looks a star's codes up in small tables, one kind of evidence after another: main object type,
 * Tauri name, secondary types, spectral letter, category. Each stage answers null when it cannot
 * place the star, and `ClassifyStar` then goes on to the next, with a fixed type at the end. The
 * text of companions is read separately, with a table of its own.
 */
#include "rules/galaxy/StarClassification.h"

#include <algorithm>
#include <span>

#include "engine/core/Strings.h"
#include "rules/galaxy/PlanetType.h"

namespace {

using P = PlanetType;

struct Code {
    std::string_view code;
    // Refers to the pointer instead of copying it, so the constexpr tables need only its address
    // and the value is read at lookup.
    const PlanetType* const& type;
};

// clang-format off
constexpr Code kMainCodes[] = {
    {"s*b", P::StarB_BlueWhiteSupergiant}, {"BH",  P::BlackHole},          {"s*r", P::StarM_RedSupergiant},
    {"g*K", P::StarK_OrangeGiant},         {"g*M", P::StarM_RedGiant},     {"WD*", P::StarD_WhiteDwarfDC},
    {"DN*", P::StarD_WhiteDwarfDX},        {"ZZ*", P::StarD_WhiteDwarfDZ}, {"WD?", P::StarD_WhiteDwarfDAV},
    {"BD*", P::StarL_BrownDwarf},          {"C*",  P::StarCarbonCN},       {"S*",  P::StarCarbonS},
    {"CH*", P::StarCarbonCH},              {"N*",  P::StarN_RadioPulsar},  {"Ae*", P::StarHerbigA},
    {"WR*", P::StarWolfRayetWO},           {"Be*", P::StarHerbigB},        {"Psr", P::StarN_PulsarMillisecond},
};
constexpr Code kTauriLetters[] = {
    {"M", P::StarT_TauriM}, {"K", P::StarT_TauriK}, {"G", P::StarT_TauriG}, {"F", P::StarT_TauriF},
};
constexpr Code kHerbigLetters[] = {{"A", P::StarHerbigA}, {"B", P::StarHerbigB}};
constexpr Code kSupergiantLetters[] = {
    {"M", P::StarM_RedSupergiant},       {"O", P::StarO_BlueSupergiant},  {"B", P::StarB_BlueWhiteSupergiant},
    {"A", P::StarA_BlueWhiteSupergiant}, {"F", P::StarF_WhiteSupergiant},
};
/// Of several that a star has, the last one here counts.
constexpr Code kSecondaryCodes[] = {
    {"BD*", P::StarL_BrownDwarf},  {"WD*", P::StarD_WhiteDwarfDZ}, {"K*", P::StarK_YellowOrange},
    {"G*",  P::StarG_WhiteYellow}, {"F*",  P::StarF_White},        {"M*", P::StarM_RedDwarf},
    {"B*",  P::StarB_BlueWhite},   {"O*",  P::StarO_BlueWhite},    {"A*", P::StarA_BlueWhite},
};
constexpr Code kLetters[] = {
    {"M", P::StarM_RedDwarf},  {"K", P::StarK_YellowOrange}, {"G", P::StarG_WhiteYellow}, {"F", P::StarF_White},
    {"A", P::StarA_BlueWhite}, {"B", P::StarB_BlueWhite},    {"O", P::StarO_BlueWhite},   {"S", P::StarCarbonS},
    {"C", P::StarCarbonCN},    {"W", P::StarWolfRayetWO},
};
constexpr Code kCategories[] = {
    {"Young Stellar Object", P::StarM_RedDwarf}, {"Emission-line Star", P::StarK_YellowOrange},
};
constexpr Code kCompanionCodes[] = {
    {"A",  P::StarA_BlueWhite},    {"B",  P::StarB_BlueWhite}, {"O", P::StarO_BlueWhite},
    {"WD", P::StarD_WhiteDwarfDA}, {"BH", P::BlackHole},       {"K", P::StarK_YellowOrange},
    {"G",  P::StarG_WhiteYellow},  {"M",  P::StarM_RedDwarf},  {"L", P::StarL_BrownDwarf},
    {"S",  P::StarCarbonS},        {"C",  P::StarCarbonCN},    {"W", P::StarWolfRayetWO},
    {"N",  P::StarN_RadioPulsar},
};
// clang-format on

const PlanetType* Find(std::span<const Code> table, std::string_view code) {
    // The code must equal the row's exactly, upper and lower case included.
    const auto found = std::ranges::find(table, code, &Code::code);
    return found == table.end() ? nullptr : found->type;
}

const PlanetType* ByMainCode(const StarCodes& star) {
    // A plain "*" is taken for a giant of its letter: with "K" it becomes "g*K", an orange giant.
    // "g*G" has no row, so such a star goes on to the later stages.
    const std::string code = star.mainCode == "*" ? "g*" + star.letter : star.mainCode;
    // For this code and the two cases below the letter decides. A letter without a row gives null
    // at once, without a look into `kMainCodes`.
    if (code == "TT*") return Find(kTauriLetters, star.letter);
    if (code == "sg*") return Find(kSupergiantLetters, star.letter);
    if (code == "pr*" || code == "s*p") return star.letter == "P" ? P::StarPreon : nullptr;
    return Find(kMainCodes, code);
}

const PlanetType* ByTauriName(const StarCodes& star) {
    if (!contains(star.name, " Tauri")) return nullptr;
    const PlanetType* tauri = Find(kTauriLetters, star.letter);
    // The letters A and B have no row among the Tauri types and lead to the Herbig types instead.
    return tauri ? tauri : Find(kHerbigLetters, star.letter);
}

const PlanetType* BySecondaryCodes(const StarCodes& star) {
    const std::vector<std::string> codes = split(star.allCodes, ",");
    const PlanetType* type = nullptr;
    // The table is walked to its end, so its order decides and not that of the text: "K*,BD*" and
    // "BD*,K*" both give the K type.
    for (const Code& row : kSecondaryCodes) {
        if (std::ranges::find(codes, row.code) != codes.end()) type = row.type;
    }
    return type;
}

}  // namespace

const PlanetType* ClassifyStar(const StarCodes& codes) {
    if (const PlanetType* type = ByMainCode(codes)) return type;
    if (const PlanetType* type = ByTauriName(codes)) return type;
    if (const PlanetType* type = BySecondaryCodes(codes)) return type;
    // Only this stage raises the letter to upper case, so a "k" that the stages above did not
    // match is still found.
    if (const PlanetType* type = Find(kLetters, toUpperCase(codes.letter))) return type;
    if (const PlanetType* type = Find(kCategories, codes.category)) return type;
    return P::StarF_White;
}

CompanionList ReadCompanions(std::string_view satellites) {
    CompanionList companions;
    // "K,M;WD" becomes K, M, null, WD, null. In "X;WD" the first group has no known code and the
    // result is null, WD, null, so that WD still leads a later group and does not join the main
    // star.
    for (const std::string& group : split(satellites, ";")) {
        for (const std::string& code : split(group, ",")) {
            if (const PlanetType* type = Find(kCompanionCodes, code)) companions.push_back(type);
        }
        // Only the main star's group may be empty: any other needs a star to lead it.
        if (companions.empty() || companions.back()) companions.push_back(nullptr);
    }
    return companions;
}
