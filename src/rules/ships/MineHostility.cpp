/*
 * Decides from the two roles whether a mine goes off: the layer's role picks two lists, and one
 * shared test reads them. A role in the first list is struck at any time, one in the second is
 * spared even in a fight, and one in neither is struck only while engaged.
 */
#include "rules/ships/MineHostility.h"

#include <algorithm>
#include <initializer_list>

#include "rules/ships/NPCType.h"

bool MineStrikes(const NPCType* layer, const NPCType* other, bool engaged) {
    using N = NPCType;
    using Roles = std::initializer_list<const NPCType*>;
    const auto strikes = [&](Roles always, Roles never) {
        const auto among = [&](Roles roles) { return std::ranges::find(roles, other) != roles.end(); };
        return among(always) || (engaged && !among(never));
    };
    const Roles outlaws = {N::Enemy, N::Pirate};
    const Roles allies = {N::Ally, N::AllyAFK};
    const Roles outsiders = {N::Explorer, N::Automaton, N::Zentarks, N::Angler};
    const Roles prey = {N::Ally, N::AllyAFK, N::LawForces, N::Trader, N::TraderNoWeapons, N::Mercenary, N::Miner};

    // clang-format off
    //                                              always      never
    if (layer == N::Enemy)           return strikes(prey,       outsiders);
    if (layer == N::LawForces)       return strikes(outlaws,    {});
    if (layer == N::Fighter)         return strikes({},         outsiders);
    if (layer == N::Player)          return strikes(outlaws,    {N::Ally, N::AllyAFK, N::Mercenary});
    if (layer == N::Trader)          return strikes(outlaws,    allies);
    if (layer == N::TraderNoWeapons) return strikes(outlaws,    allies);
    // Pirates, miners and the other roles not tested above end here: an Enemy sets their mine off
    // at once, a Trader only when engaged.
    return                                  strikes({N::Enemy}, allies);
    // clang-format on
}
