/*
 * Fills the purpose and model tables and looks models up by key or by the number in a save. Init
 * must run before either lookup, since both walk enum_.
 */
#include "rules/galaxy/StationType.h"

#include "rules/common/Catalogue.h"

void StationPurposeType::Init() {
    BuildRows(
        enum_,
        {{HiTech, {"HiTech"}}, {TraderPost, {"TraderPost"}}, {Industrial, {"Industrial"}}, {Military, {"Military"}}});
}

void StationType::Init() {
    using Purpose = StationPurposeType;
    // The rows below copy the purpose pointers, so these must be set first.
    Purpose::Init();
    // clang-format off
    BuildRows(enum_, {
        // row             key                parts pivot own  purpose
        {OrbitalDark,     {"OrbitalDark",     3,    1,    3,   Purpose::Military}},
        {OrbitalWhite,    {"OrbitalWhite",    3,    2,    0,   Purpose::Industrial}},
        {NovaStation,     {"NovaStation",     3,    0.8,  2,   Purpose::TraderPost}},
        {FarmStation,     {"FarmStation",     3,    0.8,  1,   Purpose::TraderPost}},
        {StationHighTech, {"StationHighTech", 3,    2.5,  4,   Purpose::HiTech}},
        {AsteroidStation, {"AsteroidStation", 1,    0,    5,   Purpose::Industrial}},
    });
    // clang-format on
}

const StationType* StationType::FindByTypeName(std::string_view key) {
    return FindRow(enum_, key);
}

const StationType* StationType::OfOwnStation(int modelNumber) {
    // The first match wins. Number 0 finds OrbitalWhite by its own row; 6 matches nothing and gets
    // it as the fallback.
    for (const StationType* model : enum_) {
        if (model->ownStationModel == modelNumber) return model;
    }
    return OrbitalWhite;
}
