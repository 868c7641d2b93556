/*
 * Lays out one wingman's row when it is constructed and never updates it; the fleet screen
 * replaces the whole panel instead. Whether his ship is present is decided once and selects the
 * text, the figures and the fading. The tap carries only the index given at construction.
 */
#include "ui/station/aboard/ShipFleetPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/common/Events.h"
#include "rules/common/lang.h"
#include "rules/ships/Fleet.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"
#include "ui/hud/HudParts.h"
#include "world/ships/Ship.h"

using namespace kit;

namespace {

constexpr double kWingmanPictureSide = 32;
constexpr double kAbsentGroundAlpha = 0.2;
constexpr double kAbsentPictureAlpha = 0.5;

std::string WholePercent(double share) {
    return fmt::format("{}%", toInt(share * 100));
}

Ref<engine::Control> WingmanFigures(const Texts& texts, double alpha) {
    const auto row = Row({}, 2);
    for (const std::string& words : texts) {
        row->append(Fill(Line(words, {.size = 8, .color = TextColorScreens::Green, .alpha = alpha})));
    }
    return row;
}

// Only for a wingman who is present, since it follows shipLink without a check. The five values
// must keep the order of the captions in the constructor.
Texts ConditionOf(const Fleet& wingman) {
    ShipInfo& ship = *wingman.shipLink->info;
    return {WholePercent(hud::Share(ship.Hull(), ship.HullMax)),
            WholePercent(hud::Share(ship.Shield(), ship.ShieldMax)), WholePercent(Fleet::CalcAmmoLeft(&ship)),
            Tenths(ship.JumpMaxFullFuel) + " ly", fmt::format("{} {}", wingman.damage, text("Unit_dps"))};
}

std::string TermsOf(const Fleet& wingman) {
    // The share is capped for display: 1.2 is shown as 100%.
    return fmt::format("{} [{}: {}]", wingman.Level->Name(), text("FleetReward"),
                       WholePercent(std::min(wingman.RewardPercent(), 1.0)));
}

std::string ArrivalOf(const Fleet& wingman) {
    return fmt::format("{}{}{}", text("FleetTimeTravelT"), wingman.awayFromPlayer, text("FleetTimeTravelU"));
}

}  // namespace

ShipFleetPanel::ShipFleetPanel(int index, const Fleet& wingman)
    : TapRow(TextColorScreens::Blue, [index] { bus.emit(Events::SHIP_FLEET_SELECTED, int{index}); }) {
    name = wingman.Name;
    // The same test as ShipOf in FleetScreen.cpp. If the two differed, a row could look present
    // yet offer only dismissal.
    const bool present = wingman.shipLink && wingman.shipLink->IsAlive();
    const Texts captions{text("FleetHull"), text("FleetShields"), text("FleetAmmo"), text("FleetJump"),
                         text("FleetPower")};
    const auto picture = ShipIcon(*wingman.shipType, kWingmanPictureSide);
    // An absent wingman gets one dash per caption, so the two rows of figures keep the same number
    // of columns.
    const auto lines = Column(
        {Line(fmt::format("{} [{}]", wingman.shipType->shipName(), wingman.Name), {.color = TextColorScreens::Blue}),
         Line(present ? TermsOf(wingman) : ArrivalOf(wingman), {.size = 9, .color = TextColorScreens::Gold}),
         WingmanFigures(captions, 0.7),
         WingmanFigures(present ? ConditionOf(wingman) : Texts(captions.size(), "-"), 1)},
        3);
    append({picture, Fill(lines)});

    if (!present) {
        background()->setAlpha(kAbsentGroundAlpha);
        picture->setAlpha(kAbsentPictureAlpha);
    }
}
