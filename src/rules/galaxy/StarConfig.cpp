/*
 * Keeps the spectral classes of the file in one shared list and draws from it at random. `init`
 * turns each row's code into a star type through the pattern table, and it must run before
 * `getRandomStar`, which otherwise finds no class and throws. `TypeOfCode` needs only the pattern
 * table, so it does not depend on the file.
 */
#include "rules/galaxy/StarConfig.h"

#include <algorithm>
#include <stdexcept>

#include "rules/common/Rndm.h"
#include "rules/galaxy/DataRow.h"
#include "rules/galaxy/PlanetType.h"

namespace {

using P = PlanetType;

struct CodePattern {
    std::string_view pattern;
    const PlanetType* const& type;
};

// The first match wins. "?" stands for any one character; "M*" is any code that begins with M and is not three
// characters long.
// clang-format off
constexpr CodePattern kCodePatterns[] = {
    {"WN",  P::StarWolfRayetWN},     {"WNC", P::StarWolfRayetWNC},    {"WC",  P::StarWolfRayetWC},
    {"WO",  P::StarWolfRayetWO},     {"DA",  P::StarD_WhiteDwarfDA},  {"DAV", P::StarD_WhiteDwarfDAV},
    {"DZ",  P::StarD_WhiteDwarfDZ},  {"DB",  P::StarD_WhiteDwarfDB},  {"DBV", P::StarD_WhiteDwarfDBV},
    {"DC",  P::StarD_WhiteDwarfDC},  {"DCV", P::StarD_WhiteDwarfDCV}, {"DO",  P::StarD_WhiteDwarfDO},
    {"DOV", P::StarD_WhiteDwarfDOV}, {"DQ",  P::StarD_WhiteDwarfDQ},  {"DX",  P::StarD_WhiteDwarfDX},

    {"M*",  P::StarM_RedDwarf},      {"F*",  P::StarF_White},         {"B*",  P::StarB_BlueWhite},
    {"G*",  P::StarG_WhiteYellow},   {"K*",  P::StarK_YellowOrange},  {"A*",  P::StarA_BlueWhite},
    {"L*",  P::StarL_BrownDwarf},    {"Y*",  P::StarY_BrownDwarf},    {"T*",  P::StarT_BrownDwarf},
    {"O*",  P::StarO_BlueWhite},     {"N*",  P::StarN_RadioPulsar},   {"W*",  P::StarWolfRayetW},
    {"C*",  P::StarCarbonS},         {"X*",  P::BlackHole},           {"HA",  P::StarHerbigA},
    {"HB",  P::StarHerbigB},         {"Qk",  P::StarN_Quark},         {"Pr",  P::StarPreon},

    {"T0t", P::StarT_TauriF},        {"T1t", P::StarT_TauriG},        {"T2t", P::StarT_TauriK},
    {"T3t", P::StarT_TauriM},        {"N?s", P::StarN_Magnetar},      {"N?m", P::StarN_PulsarMillisecond},
    {"N?b", P::StarN_Burster},       {"N?x", P::StarN_XRay},          {"C?r", P::StarCarbonCR},
    {"C?d", P::StarCarbonCHd},       {"C?h", P::StarCarbonCH},        {"C?j", P::StarCarbonCJ},
    {"C?n", P::StarCarbonCN},        {"C?s", P::StarCarbonCS},        {"C?m", P::StarCarbonMS},
    {"O?h", P::StarO_Hypergiant},    {"G?g", P::StarG_YellowGiant},   {"F?g", P::StarF_YellowGiant},
    {"K?g", P::StarK_OrangeGiant},   {"M?g", P::StarM_RedGiant},      {"F?s", P::StarF_WhiteSupergiant},
    {"M?s", P::StarM_RedSupergiant}, {"O?s", P::StarO_BlueSupergiant},
    {"A?s", P::StarA_BlueWhiteSupergiant},
    {"B?s", P::StarB_BlueWhiteSupergiant},
};
// clang-format on

bool Matches(std::string_view code, std::string_view pattern) {
    // Three-character codes are left to the exact rows: "N0s" skips "N*" and reaches "N?s", while
    // "M2V" fits neither "M*" nor a later row and gets null. Other lengths pass, such as "M", "M2"
    // or "M2.5"; an empty code has no first letter and fails.
    if (pattern.ends_with('*')) return code.size() != 3 && code.starts_with(pattern.front());
    // Texts of unequal length are never equal, so "DA" does not match "DAV".
    return std::ranges::equal(code, pattern, [](char given, char wanted) { return wanted == '?' || given == wanted; });
}

}  // namespace

const PlanetType* StarConfig::TypeOfCode(std::string_view code) {
    // The order of the rows matters where two of them fit: "WN" also fits "W*", which therefore
    // has to stand further down.
    for (const CodePattern& row : kCodePatterns) {
        if (Matches(code, row.pattern)) return row.type;
    }
    return nullptr;
}

void StarConfig::init(const nlohmann::json& file) {
    // Emptied first, so that a second load does not add to the first.
    typeDB.clear();
    ForEachRow("StarTypes", file, "starTypes", [](const DataRow& row) {
        if (const PlanetType* type = TypeOfCode(row.Text("type"))) {
            typeDB.push_back({type, row.Number("temp"), row.Number("luminosity"), row.Number("magnitude")});
        }
    });
}

StarConfig StarConfig::getRandomStar(const PlanetType* type) {
    std::vector<const StarConfig*> classes;
    for (const StarConfig& candidate : typeDB) {
        if (candidate.starType == type) classes.push_back(&candidate);
    }
    // An empty list has nothing to draw from. The message reads the type's name, so `type` must
    // not be null.
    if (classes.empty()) throw std::runtime_error("StarTypes has no class for " + type->_typeName);
    // Returns a copy, which stays valid after a later `init`; the pointers in `classes` would not.
    return *Rndm::pick(classes);
}
