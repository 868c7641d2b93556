/*
 * Answers two questions for the mission log from the live save: which systems appear on the bounty
 * vouchers, and which achievements the career's progress has earned. Nothing here remembers what
 * was unlocked before, so each call reports every listed achievement whose condition holds at that
 * moment.
 */
#include "rules/missions/CareerReview.h"

#include <algorithm>

#include "rules/career/FactionInfo.h"
#include "rules/career/Ranks.h"
#include "rules/common/Game.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"

std::vector<std::string> SystemsWithBounties() {
    std::vector<std::string> systems;
    for (const Voucher& voucher : Game::save->_progress.bounty) {
        // Several vouchers from one system give one entry: A, B, A yields A, B.
        if (std::ranges::count(systems, voucher.SystemName) == 0) systems.push_back(voucher.SystemName);
    }
    return systems;
}

void UnlockCareerAchievements() {
    const ProgressData& progress = Game::save->_progress;
    // Progress must exceed the Level9 value, so reaching it exactly earns nothing yet. The same
    // strict comparison holds for Level5 below.
    const bool merchant = progress.tradeProgress > TraderRanks::Level9->_value;
    const bool explorer = progress.discoveryProgress > ExplorationRanks::Level9->_value;
    const bool fighter = progress.battleProgress > CombatRanks::Level9->_value;
    const auto esteemedBy = [](const FactionType* faction) {
        return FactionInfo::GetStatus(faction).faction_reputation > FactionLevel::Level5->reputation;
    };
    // clang-format off
    const std::pair<const Achievement*, bool> conditions[] = {
        {Achievement::AbsolutePrime,           merchant && explorer && fighter},
        {Achievement::GreatExplorer,           explorer},
        {Achievement::GalacticMerchant,        merchant},
        {Achievement::ExcellentFighter,        fighter},
        {Achievement::TheEmpireAppreciatesYou, esteemedBy(FactionType::GreatEmpire)},
        {Achievement::FederationElite,         esteemedBy(FactionType::TradeFederation)},
        {Achievement::PillarOfTheAlliance,     esteemedBy(FactionType::StellarAlliance)},
        {Achievement::CompleteIndependence,    esteemedBy(FactionType::Independent)},
    };
    // clang-format on
    for (const auto& [achievement, earned] : conditions) {
        if (earned) Game::CloudAchives->Unlock(achievement);
    }
}
