// Every picture that a catalogue names is in the atlas where the game looks for it.
#include <algorithm>

#include "engine/assets/TextureAtlas.h"
#include "playtest/GameTest.h"
#include "rules/career/MissionType.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Game.h"
#include "rules/galaxy/StationType.h"
#include "rules/modules/ModuleSubType.h"
#include "rules/ships/ShipType.h"

namespace {

using CataloguePictures = GameTest;

// Looks up each catalogue entry by the same name field that labels a failure. The checks are
// EXPECT and not ASSERT, so a single run lists all the missing pictures instead of stopping at the
// first.
TEST_F(CataloguePictures, AreAllInTheirAtlases) {
    // Relies on find returning null for a name that the atlas does not hold.
    const auto lacks = [](const Game::Atlas& atlas, const std::string& name) { return !atlas->find(name); };
    for (const CharacterType* character : CharacterType::all)
        EXPECT_FALSE(lacks(Game::VECTOR_SPRITES_CHARS, character->_textureName)) << character->_textureName;
    for (const ModuleSubType* category : ModuleSubType::enum_)
        EXPECT_FALSE(lacks(Game::VECTOR_INTERFACE, category->_typeName)) << category->_typeName;
    for (const StationType* station : StationType::enum_)
        EXPECT_FALSE(lacks(Game::VECTOR_SPRITES_STATIONS, station->_typeName)) << station->_typeName;
    for (const MissionType* mission : MissionType::AllTypes)
        EXPECT_FALSE(lacks(Game::VECTOR_SPRITES, mission->_icon)) << mission->_icon;
    for (const ShipType* model : ShipType::all) {
        // Ship pictures are spread over four atlases, and a model does not say which one holds its
        // own. One hit is enough; a model fails only if all four lack its sprite.
        const bool drawn =
            std::ranges::any_of(std::array{Game::VECTOR_SPRITES_SHIPS, Game::VECTOR_SPRITES_SHIPS2,
                                           Game::VECTOR_SPRITES_SHIPS3, Game::VECTOR_SPRITES_SHIPS4},
                                [&](const Game::Atlas& atlas) { return atlas->find(model->spriteName) != nullptr; });
        EXPECT_TRUE(drawn) << model->spriteName;
    }
}

}  // namespace
