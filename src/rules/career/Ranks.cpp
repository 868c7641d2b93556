/*
 * Fills the tables of combat, exploration, trade and morality ranks, and finds the rank that
 * belongs to a score. `InitRanks` must run before any lookup, because the searches go through the
 * tables that it builds. The first three kinds share one search that counts a threshold as reached
 * when it is met, while morality wants its lower bound exceeded. Display names are looked up on
 * each call and are not stored in the rows.
 */
#include "rules/career/Ranks.h"

#include "rules/common/Catalogue.h"
#include "rules/common/lang.h"

namespace {

// Works for any rank type with an `AllTypes` table and a `_value` threshold. Combat progress of
// 299,999 is still "Novice", and 300,000 is "Competent".
template <class Rank>
const Rank* RankReached(double progress) {
    return HighestRow(Rank::AllTypes, [&](const Rank& rank) { return rank._value <= progress; });
}

}  // namespace

// clang-format off
void InitRanks() {
    using C = CombatRanks;
    // The thresholds rise from row to row together with the level number, so a new rank belongs at
    // its place in the order. Wingmen start at "Expert", with one who may cost up to 1,000,000.
    BuildRows(C::AllTypes, {
        // row       key               from        wingmen  dearest wingman  bonus  level
        {C::Level1, {"Harmless",                0, 0,                 0,     0,     1}},
        {C::Level2, {"MostlyHarmless",     10'000, 0,                 0,     0.01,  2}},
        {C::Level3, {"Novice",            185'000, 0,                 0,     0.02,  3}},
        {C::Level4, {"Competent",         300'000, 0,                 0,     0.04,  4}},
        {C::Level5, {"Expert",          1'250'000, 1,         1'000'000,     0.06,  5}},
        {C::Level6, {"Master",          3'500'000, 1,         7'000'000,     0.09,  6}},
        {C::Level7, {"Dangerous",      15'000'000, 2,        30'000'000,     0.12,  7}},
        {C::Level8, {"Deadly",         40'000'000, 3,        49'000'000,     0.15,  8}},
        {C::Level9, {"Elite",          79'990'000, 4,       200'000'000,     0.18,  9}},
    });

    using E = ExplorationRanks;
    // The thresholds equal those of the combat table but are separate numbers, so a change to one
    // does not carry over. The bonuses differ at level 5: 0.08 here, 0.06 there.
    BuildRows(E::AllTypes, {
        // row       key              from        bonus  level
        {E::Level1, {"Aimless",                0, 0,     1}},
        {E::Level2, {"MostlyAimless",     10'000, 0.01,  2}},
        {E::Level3, {"Scout",            185'000, 0.02,  3}},
        {E::Level4, {"Surveyor",         300'000, 0.04,  4}},
        {E::Level5, {"Trailblazer",    1'250'000, 0.08,  5}},
        {E::Level6, {"Pathfinder",     3'500'000, 0.09,  6}},
        {E::Level7, {"Ranger",        15'000'000, 0.12,  7}},
        {E::Level8, {"Pioneer",       40'000'000, 0.15,  8}},
        {E::Level9, {"Elite",         79'990'000, 0.18,  9}},
    });

    using T = TraderRanks;
    // The key "Elite" also occurs in the combat and exploration tables. That causes no clash,
    // since each kind has its own table and its own text prefix.
    BuildRows(T::AllTypes, {
        // row       key                from         bonus  level
        {T::Level1, {"Penniless",                 0, 0,     1}},
        {T::Level2, {"MostlyPenniless",      10'000, 0.01,  2}},
        {T::Level3, {"Peddler",             100'000, 0.02,  3}},
        {T::Level4, {"Dealer",              750'000, 0.03,  4}},
        {T::Level5, {"Merchant",          3'800'000, 0.04,  5}},
        {T::Level6, {"Broker",           33'000'000, 0.05,  6}},
        {T::Level7, {"Entrepreneur",    130'000'000, 0.06,  7}},
        {T::Level8, {"Tycoon",          380'000'000, 0.08,  8}},
        {T::Level9, {"Elite",           600'000'000, 0.1,   9}},
    });

    using M = MoralityRanks;
    // Each range begins where the one before it ends. `GetRank` looks only at the lower bound, so
    // a moved border must be changed in both neighbouring rows to keep them in step.
    BuildRows(M::AllTypes, {
        // row         key         karma from, to
        {M::Despised, {"Despised", -100, -60}},
        {M::Disliked, {"Disliked",  -60, -20}},
        {M::Average,  {"Average",   -20,  20}},
        {M::Liked,    {"Liked",      20,  60}},
        {M::Idolized, {"Idolized",   60, 100}},
    });
}
// clang-format on

const CombatRanks* CombatRanks::GetRank(double progress) {
    return RankReached<CombatRanks>(progress);
}

const ExplorationRanks* ExplorationRanks::GetRank(double progress) {
    return RankReached<ExplorationRanks>(progress);
}

const TraderRanks* TraderRanks::GetRank(double progress) {
    return RankReached<TraderRanks>(progress);
}

const MoralityRanks* MoralityRanks::GetRank(double karma) {
    // The comparison is strict, so a shared border belongs to the lower rank: karma 20 is still
    // "Average", and 20.5 is "Liked".
    return HighestRow(AllTypes, [&](const MoralityRanks& rank) { return rank._valueFrom < karma; });
}

// The prefix tells equal keys apart: "CombatRankElite" and "TraderRankElite" can have different
// texts. Without a text, the bare key is shown.
std::string CombatRanks::Name() const {
    return textOr("CombatRank" + _typeName, _typeName);
}

std::string ExplorationRanks::Name() const {
    return textOr("ExplorationRank" + _typeName, _typeName);
}

std::string TraderRanks::Name() const {
    return textOr("TraderRank" + _typeName, _typeName);
}

std::string MoralityRanks::Name() const {
    return textOr("MoralityRank" + _typeName, _typeName);
}
