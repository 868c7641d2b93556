/*
 * Resolves a station's owner and strips market roles in illegal goods according to its star's
 * security.
 */
#include "rules/galaxy/StationDBItem.h"

#include "rules/career/FactionType.h"
#include "rules/common/SystemSafety.h"
#include "rules/galaxy/RealStar.h"
#include "rules/goods/MarketType.h"

const FactionType* StationDBItem::fractionType() const {
    const FactionType* faction = FactionType::FindByCode(fraction);
    return faction ? faction : FactionType::Independent;
}

void StationDBItem::ApplyLegalityRule() {
    if (!systemObject) return;
    const auto forbid = [](const MarketType*& role) {
        if (role == MarketType::NonLegal) role = nullptr;
    };
    const SystemSafety* security = systemObject->security;
    // Illegal goods are never bought at the neutral role, are sold only under anarchy, and are
    // bought high only where security is neither anarchy nor low.
    forbid(GoodsBuyingNeutral);
    if (security != SystemSafety::Anarchy) forbid(GoodsSelling);
    if (security == SystemSafety::Anarchy || security == SystemSafety::Low) forbid(GoodsBuyingHigh);
}
