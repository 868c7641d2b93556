// The pilot on screens and at stations.
#include "playtest/Pilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/display/Stage.h"
#include "rules/career/MissionCard.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/common/WorldState.h"
#include "rules/flight/Refusals.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/ModuleRows.h"
#include "rules/outfitting/SlotFitting.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipInfo.h"
#include "rules/ships/ShipType.h"
#include "ui/exploration/objects/SystemObjectPanel.h"
#include "ui/maps/system/PlanetSystemMap.h"
#include "ui/missions/common/MissionCardPanel.h"
#include "world/particles/CargoBox.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/stations/StationsManager.h"
#include "world/story/DialogManager.h"

using namespace ButtonNames;

namespace {

/// Long enough for a round menu to slide open or a screen to take another's place.
constexpr double kSettleSeconds = 0.5;
constexpr int kTapAttempts = 8;

// Finds a station of the current system by name, or gives null. The manager keeps ownership, and
// the stations change with the system, so look it up again after a journey, as dockAt does.
StationBase* StationHere(std::string_view name) {
    const auto& stations = StationsManager::_instance->stations;
    const auto found = std::ranges::find(stations, name, [](const auto& station) { return station->Name; });
    return found == stations.end() ? nullptr : found->get();
}

}  // namespace

Ship& Pilot::ship() {
    require(ShipsManager::LivePlayer() != nullptr, "stay alive");
    return *ShipsManager::LivePlayer();
}

void Pilot::require(bool done, std::string_view what) {
    if (done) return;
    throw PlaytestFailure(fmt::format("the pilot could not {} (in {}, at story step {})", what,
                                      WorldState::currSystemName, WorldState::mainStoryID));
}

// Both fingers are lifted before reading, or the ship would fly and shoot on through the talk. The
// release clears the held flags, so steer simply puts the stick finger down again on its next
// frame. With no dialog open nothing is released.
void Pilot::listen(std::string_view answer) {
    while (DialogManager::dialogCount > 0) {
        releaseStick();
        releaseFire();
        game.readDialogs();
        if (!game.seesNamed("answer")) continue;
        const std::string_view wanted = answer.empty() ? std::string_view(standingAnswer) : answer;
        game.tap(!wanted.empty() && game.sees(wanted) ? wanted : "answer");
    }
}

void Pilot::press(std::string_view label) {
    listen();
    game.tap(label);
    game.wait(kSettleSeconds);
}

// The condition is asked first, so a wait may end with a dialog still unread; callers that need
// the board empty listen afterwards, as jump does. It may also act: steer and creep move the stick
// from inside it.
bool Pilot::waitFor(const Condition& condition, double seconds) {
    return game.waitUntil(
        [&] {
            if (condition()) return true;
            listen();
            return false;
        },
        seconds);
}

void Pilot::awaitStoryStep(int step, double seconds) {
    require(waitFor([step] { return WorldState::mainStoryID >= step; }, seconds), fmt::format("reach step {}", step));
}

bool Pilot::inFlight() {
    return game.valueAt("screen") == "flight" && !PlanetSystemMap::_instance->visible;
}

bool Pilot::offers(std::string_view label) {
    try {
        game.locate(label);
        return true;
    } catch (const PlaytestFailure&) {
        return false;
    }
}

// Does one thing per attempt and then looks again. With a reward notice over the galaxy map, the
// first attempt accepts it, the second closes the map and the third finds the ship in flight. The
// reward is looked for before flight is, as a notice may lie over either.
void Pilot::backToFlight() {
    constexpr std::string_view kWaysOut[] = {"ExitSystemMap", "MenuReturn", "MenuClose", BUTTON_SCREEN_GALAXY_MAP};
    for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
        listen();
        if (offers("MissionAcceptReward")) {
            press("MissionAcceptReward");
        } else if (inFlight()) {
            return;
        } else {
            const auto* way = std::ranges::find_if(kWaysOut, [this](auto label) { return offers(label); });
            if (way != std::end(kWaysOut)) press(*way);
        }
    }
    require(false, "leave the screen " + Playtest::shown(game.valueAt("screen")));
}

// Tries up to 49 spots, the middle first, and takes one only if what is touched there is the
// object or a part of it. For a box at x = 100, 50 wide, each row of tries goes 125, 120, 130 and
// so on. True means that a tap went out, not that a menu opened, so callers check for that
// themselves.
bool Pilot::tapInSpace(GameObject& object) {
    constexpr double kSpots[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8};
    const engine::Rect box = object.stageBounds();
    for (const double down : kSpots) {
        for (const double across : kSpots) {
            const engine::Point spot{box.x + box.width * across, box.y + box.height * down};
            const engine::DisplayObject* touched = engine::stage().objectAt(spot);
            if (!touched || !touched->isWithin(object)) continue;
            game.tap(spot);
            game.wait(kSettleSeconds);
            return true;
        }
    }
    return false;
}

void Pilot::openShipMenu() {
    for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
        backToFlight();
        if (offers(BUTTON_SCREEN_SPECS)) return;
        if (!tapInSpace(ship())) game.wait(1);
    }
    require(false, "open the ship menu");
}

void Pilot::useShipMenu(std::string_view action) {
    openShipMenu();
    press(action);
}

void Pilot::select(const GameObject& object) {
    const bool isContact = dynamic_cast<const Ship*>(&object) || dynamic_cast<const CargoBox*>(&object);
    useShipMenu(BUTTON_SCREEN_SYSTEM_OBJECTS);
    press(isContact ? "SystemObjectsObjectHeader" : "SystemObjectsHeaderStarSystem");
    listen();
    // A row is known by any text in it, since some things, such as a gate, have no name of their own.
    for (const Sighting& seen : game.sightings()) {
        const engine::DisplayObject* part = seen.object;
        while (part && !dynamic_cast<const SystemObjectPanel*>(part)) part = part->parent();
        const auto* row = static_cast<const SystemObjectPanel*>(part);
        // The address decides, so two objects of one name are not mixed up. Sightings outside a
        // row end with a null panel and are passed over.
        if (!row || row->targetObject.get() != &object) continue;
        game.tap(*seen.object);
        return game.wait(kSettleSeconds);
    }
    // A ship or a box may have vanished meanwhile, so its absence is no failure here: the
    // destination stays as it was, and flyTo selects again. A missing station or body does fail.
    backToFlight();
    require(isContact, "find " + object.Name + " in the list of objects");
}

void Pilot::openMenuOf(GameObject& object, std::string_view button) {
    for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
        backToFlight();
        // Before the first tap a button in sight could belong to another object's menu, so it
        // counts only from the second attempt on.
        if (attempt > 0 && offers(button)) return;
        // Nobody docks under attack.
        defend();
        flyTo(object);
        // The ship menu may lie over it.
        if (offers(BUTTON_SCREEN_SPECS)) tapInSpace(ship());
        // An answered attack arms the weapons again, and they would fire at the station.
        disarm();
        if (!tapInSpace(object)) game.wait(1);
        // The tap may bring up a fine to pay in place of the menu; once that is settled, the next
        // attempt taps again.
        if (game.sees("FinePayBTN")) settlePayments();
    }
    require(false, "open the menu of " + object.Name);
}

void Pilot::settlePayments() {
    if (offers("OkButton")) press("OkButton");
    press("GetBountyClaimBTN");
    press("FinePayBTN");
    require(!HasPaymentsDue(WorldState::currSystemName), "pay the fine");
}

void Pilot::dockAt(std::string_view station) {
    // Only a catalogued station that is not here causes a journey. One outside the catalogue has
    // to be in this system already, or the next line fails.
    if (const StationDBItem* entry = DBs::GetStation(station); entry && !StationHere(station)) travelTo(entry->system);
    require(StationHere(station) != nullptr, fmt::format("find the station {}", station));
    openMenuOf(*StationHere(station), BUTTON_SCREEN_PORT_SERVICE);
}

void Pilot::visit(std::string_view station, std::string_view action) {
    dockAt(station);
    press(action);
}

void Pilot::service(std::string_view station) {
    visit(station, BUTTON_SCREEN_PORT_SERVICE);
    for (const char* button : {"RepairAllBtn", "ByShipAmmo", "BTN_BuyFuel"}) press(button);
    backToFlight();
}

void Pilot::openOwnStation() {
    // The system has to be named before the script runs, as its first step arrives at that
    // station. Unlike most skills this one sets the state directly and does not fly there.
    OwnStation()._systemName = "Wolf 1462";
    game.run(R"(
        set arrive own
        read
        set ownStation repaired
        set near station
        set action BUTTON_SCREEN_OWNSTATION
        wait 0.5
    )");
}

void Pilot::tapCard(std::string_view rowPrefix, const CardFilter& wanted) {
    listen();
    for (const Sighting& seen : game.sightings()) {
        const auto* row = dynamic_cast<const MissionCardPanel*>(seen.object);
        if (row && seen.label.starts_with(rowPrefix) && wanted(*row->_card)) return press(seen.label);
    }
    require(false, fmt::format("find the {} on the board", rowPrefix));
}

void Pilot::takeCard(const CardFilter& wanted) {
    tapCard("offer", wanted);
    press("MissionAcceptYes");
}

void Pilot::handInCard(const CardFilter& wanted) {
    tapCard("mission", wanted);
    // The story may go on at once, and its next lines wait behind the reward.
    game.tap("MissionAcceptReward");
    game.wait(kSettleSeconds);
    listen();
}

// Chooses the slot before going to the station, so a ship with no room fails without the journey.
// The four passes run in order of preference, and the first hit ends them all. If slot 0 is empty
// and slot 1 holds the same kind, and both fit, an ordinary module goes into 0 but a singleton
// into 1.
void Pilot::buyModule(std::string_view station, const BaseModule& row) {
    ShipInfo& info = *ship().info;
    const auto fits = [&](int slot) {
        const SlotFitting fitting(info, slot, std::string(station));
        // Null for a slot that is not bound to one core kind; a core slot takes only its own.
        const ModuleSubType* core = fitting.moduleSubTypeRestriction();
        return fitting.moduleRestriction()->Accepts(row.type) && (!core || core == row.category) &&
               fitting.CheckRow(row) == FitRefusal::None;
    };
    const auto holds = [&](int slot) { return SlotFitting(info, slot, std::string(station)).Installed(); };
    const auto holdsKind = [&](int slot) { return holds(slot) && holds(slot)->Type()->category == row.category; };
    int chosen = -1;
    const int slots = info.modules->SlotCount();
    // A ship carries only one of some kinds, and that one is replaced.
    for (int slot = 0; slot < slots && chosen < 0 && row.singleton; ++slot) {
        if (fits(slot) && holdsKind(slot)) chosen = slot;
    }
    for (int slot = 0; slot < slots && chosen < 0; ++slot) {
        if (fits(slot) && !holds(slot)) chosen = slot;
    }
    for (int slot = 0; slot < slots && chosen < 0; ++slot) {
        if (fits(slot) && holdsKind(slot)) chosen = slot;
    }
    for (int slot = 0; slot < slots && chosen < 0; ++slot) {
        if (fits(slot) && !SlotFitting(info, slot, std::string(station)).moduleSubTypeRestriction()) chosen = slot;
    }
    require(chosen >= 0, "find a slot for " + row.category->_typeName + row.mClassName);
    visit(station, BUTTON_SCREEN_PORT_SHIPYARD);
    press("BUTTON_MODULESSHOP");
    press(fmt::format("module{}", chosen));
    press(row.category->_typeName + row.mClassName);
    press("ShipPurchase");
    for (const char* answer : {"SellOldModuleAnswer", "YesAnswer"}) {
        if (offers(answer)) press(answer);
    }
    // Read afresh from the ship. Comparing addresses tells this very row from another of the same
    // category.
    const Module* fitted = SlotFitting(*ship().info, chosen, std::string(station)).Installed();
    require(fitted && fitted->Type() == &row, "buy " + row.category->_typeName + row.mClassName);
}

void Pilot::buyShip(std::string_view station, const ShipType& model) {
    visit(station, BUTTON_SCREEN_PORT_SHIPYARD);
    press(BUTTON_SHIPSHOP);
    press(model._typeName);
    press("ShipPurchase");
    press("BuyNewShipSellOld");
    require(ship().type == &model, "buy a " + model._typeName);
}

void Pilot::buyGoods(std::string_view station, const GoodsType& goods, int count) {
    constexpr int kMostUnits = 500;
    CargoData& hold = *Game::save->_cargo;
    // A total, not the amount to buy: with 3 units aboard and 5 asked for, the loop runs until the
    // hold has 8.
    const int wanted = hold.GetCargoTypeCount(&goods) + count;
    visit(station, BUTTON_SCREEN_PORT_MARKET);
    press(goods._typeName);
    for (int units = 0; hold.GetCargoTypeCount(&goods) < wanted; ++units) {
        // Ends a purchase that never goes through, for want of money or room, say; it also caps
        // one order at 500 units.
        require(units < kMostUnits, "buy " + goods._typeName);
        press("plus");
        press("apply");
    }
    backToFlight();
}

// Stays in this system, and one tap has to do: if something covers the station, it fails at once
// where openMenuOf would try again.
void Pilot::hail(std::string_view station) {
    require(StationHere(station) != nullptr, fmt::format("find the station {}", station));
    backToFlight();
    flyTo(*StationHere(station));
    disarm();
    require(tapInSpace(*StationHere(station)), fmt::format("tap the station {}", station));
    listen();
}
