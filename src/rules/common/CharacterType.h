// The speakers of dialogs and the pilots of named ships.
#pragma once

#include <string>
#include <string_view>

#include "rules/common/Catalogue.h"

struct CharacterType {
    std::string _typeName;     ///< Names the character in quest files and saves, and is the shown name.
    std::string _textureName;  ///< The portrait in the characters atlas.

    const std::string& Name() const { return _typeName; }
    /// The name over the character's lines, in the player's language. Those who have a name of their own in the story
    /// speak under it, pirates and tourists under what they are, everyone else under the key.
    std::string ShownName() const;
    /// The portrait's name. Takes one seeded draw, as a pick among the character's portraits (each has one).
    const std::string& GetImage() const;

    static void Init();
    /// The character with that key, or `None`.
    static const CharacterType* GetChar(std::string_view key);
    /// One seeded draw among the six pirates.
    static const CharacterType* GetRandomPirateChar();
    /// One seeded draw among the four tourists.
    static const CharacterType* GetRandomTouristChar();

    inline static Rows<CharacterType> all;
    inline static const CharacterType *Tourist1, *Pirate1, *Tourist2, *Pirate2, *Tourist3, *Pirate3, *Tourist4,
        *Pirate4, *Pirate5, *Pirate6, *Henry, *Informant, *Eva, *EdmondAnger, *PoliceForces, *Assistant, *DragTrader,
        *PoliceHead, *EvilRobo, *drLandau, *Hopper, *Automaton, *Walker, *YuriGrom, *None, *Kaito, *Dina, *DailyTask,
        *Expedition, *Victor, *Ruby, *YanaSeest;
};
