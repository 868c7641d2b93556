// The role that a ship plays in flight, the player's own included. Quest files name roles by their keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct NPCType {
    std::string _typeName;
    int BadNPCLevel = 0;  ///< 0 peaceful, 1 the player's side, 2 hostile.
    bool FollowPlayer = false;

    const std::string& Name() const { return _typeName; }

    static void Init();
    /// Null if no role has that key.
    static const NPCType* GetTypeByName(std::string_view name);

    inline static const NPCType *Player, *TraderNoWeapons, *Miner, *Explorer, *Trader, *Pirate, *LawForces, *Fighter,
        *Enemy, *Ally, *AllyAFK, *Mercenary, *Automaton, *Zentarks, *Angler;
    inline static std::vector<const NPCType*> enum_;
};

/// The standing order of a fighter or an escort.
enum class ShipSlaveAction { Attack, Return };
