/*
 * Builds the table of roles and finds a row by its key. The role pointers start as null and Init
 * hands them to BuildRows with their rows, so comparing a ship's role with them means something
 * only after Init has run.
 */
#include "rules/ships/NPCType.h"

#include "rules/common/Catalogue.h"

// The strings are the keys that GetTypeByName looks for, so a renamed key no longer matches its
// old spelling. Ally has hostility 0, not 1.
void NPCType::Init() {
    // clang-format off
    BuildRows(enum_, {
        //                               hostility  follows the player
        {Player,          {"Player",          1,    false}},
        {TraderNoWeapons, {"TraderNoWeapons", 0,    false}},
        {Miner,           {"Miner",           0,    false}},
        {Explorer,        {"Explorer",        0,    false}},
        {Trader,          {"Trader",          0,    false}},
        {Pirate,          {"Pirate",          2,    false}},
        {LawForces,       {"LawForces",       0,    false}},
        {Fighter,         {"Fighter",         1,    false}},
        {Enemy,           {"Enemy",           2,    false}},
        {Ally,            {"Ally",            0,    true}},
        {AllyAFK,         {"AllyAFK",         0,    false}},
        {Mercenary,       {"Mercenary",       0,    true}},
        {Automaton,       {"Automaton",       2,    false}},
        {Zentarks,        {"Zentarks",        2,    false}},
        {Angler,          {"Angler",          2,    false}},
    });
    // clang-format on
}

const NPCType* NPCType::GetTypeByName(std::string_view name) {
    return FindRow(enum_, name);
}
