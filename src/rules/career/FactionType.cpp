/*
 * Fills the catalogues of factions and of standing levels, and turns their codes into display
 * texts. `Init` has to run before either list is read.
 */
#include "rules/career/FactionType.h"

#include "rules/common/Catalogue.h"
#include "rules/common/lang.h"

void FactionType::Init() {
    // clang-format off
    BuildRows(enum_, {
        {GreatEmpire,     {"Russian"}},
        {TradeFederation, {"USA"}},
        {StellarAlliance, {"China"}},
        {Independent,     {"Independent"}},
        {Pirates,         {"Pirates"}},
    });
    // The first threshold is 0, so a faction without any reputation yet still has a level.
    BuildRows(FactionLevel::enum_, {
        {FactionLevel::Level1, {"Level1",   0}},
        {FactionLevel::Level2, {"Level2",  70}},
        {FactionLevel::Level3, {"Level3", 180}},
        {FactionLevel::Level4, {"Level4", 360}},
        {FactionLevel::Level5, {"Level5", 780}},
    });
    // clang-format on
}

const FactionType* FactionType::FindByCode(std::string_view code) {
    return FindRow(enum_, code);
}

std::string FactionType::Name() const {
    return textOr("Faction" + _typeName, _typeName);
}

std::string FactionType::NameShort() const {
    return textOr("FactionShort" + _typeName, _typeName);
}

// Shares the "Faction" prefix with the names of factions, so a level's code must differ from every
// faction's code.
std::string FactionLevel::Name() const {
    return textOr("Faction" + _typeName, _typeName);
}
