#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One of the five powers that stations belong to.
struct FactionType {
    std::string _typeName;  ///< The code that the station catalogue uses.

    inline static const FactionType *GreatEmpire, *TradeFederation, *StellarAlliance, *Independent, *Pirates;
    inline static std::vector<const FactionType*> enum_;

    /// Also builds `FactionLevel`.
    static void Init();
    /// The faction with that code, or null.
    static const FactionType* FindByCode(std::string_view code);

    std::string Name() const;
    std::string NameShort() const;
};

/// A step of the player's standing with a faction.
struct FactionLevel {
    std::string _typeName;
    int reputation = 0;  ///< Summed station reputation that reaches it.

    inline static const FactionLevel *Level1, *Level2, *Level3, *Level4, *Level5;
    inline static std::vector<const FactionLevel*> enum_;

    std::string Name() const;
};
