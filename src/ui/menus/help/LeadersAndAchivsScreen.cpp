/*
 * Lays out one tile for each entry of a table and opens the matching view of the game services
 * when a tile is tapped. The table is the single source for both steps: a tile is named after its
 * entry's action, and the handler looks that name up again when it comes back on the bus. A new
 * rating therefore needs a new entry and nothing else here.
 */
#include "ui/menus/help/LeadersAndAchivsScreen.h"

#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/save/Achievements.h"
#include "ui/kit/ButtonPanleWithIcon.h"
#include "ui/kit/ColumnsLayout.h"

using namespace kit;

namespace {

struct RatingTile {
    std::string_view action;
    const char* icon;
    const char* title;
    const char* subtitle;
    // A plain function pointer, so the entries' lambdas may capture nothing. Each reads its
    // service from Game at the tap, not when the table is built.
    void (*open)();
};

// clang-format off
constexpr RatingTile kRatingTiles[] = {
    {ButtonNames::BUTTON_LEADER_BOARD_SYSTEMS, "icon_discovery", "ExplSysRatingsBtn",  "Achiv_dscr_systems",
        [] { Game::CloudLeaderbords->ShowExploredSystems(); }},
    {ButtonNames::BUTTON_LEADER_BOARD_PLANETS, "icon_landing",   "ExplPlnsRatingsBtn", "Achiv_dscr_planets",
        [] { Game::CloudLeaderbords->ShowExploredPlanets(); }},
    {ButtonNames::BUTTON_LEADER_BOARD_BATTLES, "icon_fleet",     "Arena_Score",        "Achiv_dscr_battles",
        [] { Game::CloudLeaderbords->ShowArenaScore(); }},
    {ButtonNames::BUTTON_ACHIVs,               "icon_bookmark",  "AchievementsBtn",    "Achiv_dscr_achivs",
        [] { Game::CloudAchives->Show(); }},
};
// clang-format on

void OpenRating(const std::string& action) {
    for (const RatingTile& tile : kRatingTiles) {
        // The bus also carries the names of other buttons; one that matches no entry opens nothing
        // and plays no sound.
        if (tile.action != action) continue;
        Play(EffectsSound::button);
        tile.open();
    }
}

}  // namespace

void LeadersAndAchivsScreen::initialize() {
    setTitle(text("RatingsBtn"));
    setBackButton("MenuReturn", goAway());
    centerBody();

    const auto columns = append(ColumnsLayout::ForScreen());
    for (const RatingTile& tile : kRatingTiles) {
        columns->deal(makeRef<ButtonPanleWithIcon>(std::string(tile.action), SpritePicture(tile.icon), text(tile.title),
                                                   text(tile.subtitle)));
    }
    listen(Events::BUTTON_END_TOUCH, OpenRating);
}
