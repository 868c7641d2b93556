/*
 * Opens the way to two grids of body types, which one class fills: `TileList` walks through all
 * the types and keeps those whose `IsStar` equals the flag that its subclass gave it.
 */
#include "ui/exploration/survey/TypeCatalogues.h"

#include "engine/widgets/TileGrid.h"
#include "rules/common/Main.h"
#include "rules/galaxy/PlanetType.h"
#include "ui/menus/GameMenu.h"

using namespace kit;

void DiscoveriesScreen::initialize() {
    setTitle(text("MenuDiscoveries"));
    centerBody();
    append({TextButton("MenuStars", goTo(GameMenu::SCREEN_STARS_ID)),
            TextButton("MenuPlanets", goTo(GameMenu::SCREEN_PLANETS_ID)),
            TextButton("MenuBiological", goTo(GameMenu::SCREEN_MAIN_ID)),
            TextButton("MenuAnomalies", goTo(GameMenu::SCREEN_MAIN_ID)),
            TextButton("MenuReturn", goTo(GameMenu::SCREEN_MAIN_ID))});
}

// The flag is stored because the tiles are not made here but later, in `initialize`.
TileList::TileList(std::string_view titleKey, bool stars) : MenuScreen(text(titleKey)), showsStars(stars) {}

void TileList::initialize() {
    setBackButton("MenuReturn", goTo(GameMenu::SCREEN_DISCOVERIES_ID), nullptr);
    std::vector<engine::TileGrid::Item> tiles;
    for (const PlanetType* type : PlanetType::enum_) {
        // One comparison serves both grids. Belts are not filtered out here, so with the flag off
        // any type that is not a star gets a tile.
        if (type->IsStar() == showsStars) tiles.push_back({type->_typeName});
    }
    append(makeRef<engine::TileGrid>(engine::fontNamed(Main::Console2_name)))->setItems(tiles);
}
