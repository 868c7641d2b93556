/*
 * Fills a table with one row for each type of star and planet, once, when the screen opens. The
 * head and the rows both take their widths from `DiscoveryColumns` and hand over five cells in
 * either layout, so the reward has to remain the last cell of both.
 */
#include "ui/exploration/survey/StarPlanetDiscovery.h"

#include "rules/common/Game.h"
#include "rules/exploration/BodyFacts.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/save/SettingsSave.h"
#include "ui/kit/Tables.h"
#include "ui/menus/GameMenu.h"

using namespace kit;

namespace {

/// The narrow layout has no room for the last column, the reward.
std::vector<double> DiscoveryColumns() {
    // Each set adds up to 100. The narrow one has four widths for the five cells.
    if (Game::save_settings->_settings2.landscape) return {35, 11, 17, 15, 22};
    return {44, 16, 20, 20};
}

Ref<TapRow> StarPlanetDiscoveryItem(const PlanetType& type) {
    const bool found = BodyFacts::WasFound(type);
    // The rarity class becomes part of the text key: class 2 looks up "PlanetsStarsDiscRare2", so
    // each class needs a text of its own.
    const Texts cells{type.Name(), text(type.IsStar() ? "SystemObjectsTypeStar" : "SystemObjectsTypePlanet"),
                      text("PlanetsStarsDiscRare" + std::to_string(BodyFacts::RarityClass(type.chance))),
                      text(found ? "PlanetsStarsDiscFound" : "PlanetsStarsDiscNotFound"), BodyFacts::DataValue(type)};
    return TappableRow(
        type._typeName, found ? TextColorScreens::Blue : TextColorScreens::Red, [] {},
        TableCells(cells, DiscoveryColumns(), found ? Ink(TextColorScreens::Blue) : Ink(TextColor::Red)));
}

}  // namespace

void StarPlanetDiscovery::initialize() {
    setTitle(text("DiscoveredPlanetsStars"));
    setBackButton("MenuReturn", goTo(GameMenu::SCREEN_INFO_ID), nullptr);
    append(TableHead({text("PlanetsStarsDiscName"), text("PlanetsStarsDiscType"), text("PlanetsStarsDiscRareHeader"),
                      text("PlanetsStarsDiscHeader"), text("RewardHeader")},
                     DiscoveryColumns()));
    for (const PlanetType* type : PlanetType::enum_) {
        if (!type->IsBelt()) append(StarPlanetDiscoveryItem(*type));
    }
}
