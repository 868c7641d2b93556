/*
 * Builds one row of a hire list, with name, level and ship type at 50, 25 and 25 percent of the
 * width, and emits the row's index on a tap.
 */
#include "ui/missions/bar/MercenaryPlanel.h"

#include "rules/common/Events.h"
#include "rules/ships/Fleet.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

using namespace kit;

MercenaryPlanel::MercenaryPlanel(const Fleet& pilot, int index)
    : TapRow(pilot.isAllowedByLevel() ? TextColorScreens::Blue : TextColorScreens::Red,
             [index] { bus.emit(Events::MERCENARY_SELECTED, int{index}); }) {
    name = "mercenary" + std::to_string(index);
    // The texts need both checks to be blue, while the row's own colour above depends on the level
    // check alone.
    const bool allowed = pilot.isAllowedByLevel() && pilot.isAllowedByBigShips();
    const TextStyle style{.size = 9, .color = allowed ? Ink(TextColorScreens::Blue) : Ink(TextColor::Red)};
    append({Percent(50, Line(pilot.Name, style)), Percent(25, Line(pilot.Level->Name(), style)),
            Percent(25, Line(pilot.shipType->Name(), style))});
}
