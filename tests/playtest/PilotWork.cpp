// What the pilot is paid for: fighting, scanning and mining.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/platform/Engine.h"
#include "playtest/Pilot.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/Save.h"
#include "ui/hud/panels/CargoBoxPanel.h"
#include "world/Universe.h"
#include "world/particles/CargoBox.h"
#include "world/planets/AsteroidSpace.h"
#include "world/planets/PlanetManager.h"
#include "world/planets/PlanetSputAst.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"
#include "world/surface/PlanetSurfaceManager.h"
#include "world/surface/UniversePlanet.h"

using namespace ButtonNames;

namespace {

// Both are seconds of game time. fight() counts its limit in rounds of 10, so 600 allows 60
// rounds, while the shorter limit bounds single waits such as a scan or the fetching of a box.
constexpr double kLongestFightSeconds = 600, kLongestTaskSeconds = 60;
/// Leaves the fingers of the stick and the fire button free.
constexpr int kSurfaceFinger = 2;

// Looks the ship up afresh at each call. The callers check for null, as the name may not be in the
// system yet.
Ship* Npc(std::string_view name) {
    return Universe::getInstance()->shipsManager->FindNPC(name);
}

PlanetManager& Planets() {
    return *Universe::getInstance()->planetManager;
}

// The angle between the bearing and the ship's heading, from 0 to pi. The remainder folds the
// difference across the full turn: a bearing of 0.1 and a heading of 6.2 differ by -6.1, which
// becomes about 0.18.
double OffTheNose(double bearing) {
    return std::abs(std::remainder(bearing - Pilot::ship().Heading(), kTwoPi));
}

// Takes the first match in the list's order, not the nearest. Boxes marked for removal or not
// rendered are passed over, and null means that there is none to go for.
CargoBox* BoxOf(const GoodsType* goods) {
    const auto found = std::ranges::find_if(CargoBox::Boxes, [goods](const CargoBox* box) {
        return !box->killMe && box->rendered && box->_cargoType == goods->_typeName;
    });
    return found == CargoBox::Boxes.end() ? nullptr : found->get();
}

/// The nearest that still yields. A rock's position is its offset from the ship.
const AsteroidSpace* RockToWork() {
    const AsteroidSpace* best = nullptr;
    for (const AsteroidSpace* rock : SpaceParticalsSystem::_instance->asteroids()) {
        if (!rock->visible || rock->availableMaterials == 0) continue;
        // Offsets are measured from the ship, so the distance to (0, 0) is the distance to the
        // ship. Squares suffice for a comparison.
        if (!best || rock->SquaredDistanceTo(0, 0) < best->SquaredDistanceTo(0, 0)) best = rock;
    }
    return best;
}

}  // namespace

// Presses the attack button only with the weapons stowed, because further presses of that same
// button are how disarm() gets out of attack mode.
void Pilot::arm() {
    backToFlight();
    if (!ship().AttackMode) press(BUTTON_ACTION_ATTACK);
}

void Pilot::disarm() {
    constexpr int kWeaponGroups = 4;
    backToFlight();
    // One press need not end attack mode, so the state is read again after each. With the weapons
    // stowed already nothing is pressed, and if four presses do not do it the step fails.
    for (int presses = 0; ship().AttackMode; ++presses) {
        require(presses < kWeaponGroups, "stow the weapons");
        press(BUTTON_ACTION_ATTACK);
    }
}

// Works in rounds: each one sets up target, weapons and autopilot if they are not in place, then
// lets the autopilot fight or steers towards the enemy by hand. It ends when the enemy is dead or
// `enough` holds, and the weapons are stowed afterwards.
void Pilot::fight(std::string_view name, const Condition& enough) {
    constexpr double kRoundSeconds = 10;
    require(waitFor([&] { return Npc(name) != nullptr; }, kLongestTaskSeconds), "find " + std::string(name));
    // Looked up once and held, so that the later checks are about this very ship, whatever the
    // name would find by then.
    const Ref<Ship> enemy = Npc(name);
    // An empty `enough` is allowed and means a fight to the death.
    const auto over = [&] { return !enemy->IsAlive() || (enough && enough()); };
    // Three things must hold together: the enemy is the target, the weapons are out, and the
    // autopilot has the ship. Losing one of them makes the next round set things up again.
    const auto attacking = [&] {
        return ship().TargetShip() == enemy.get() && ship().AttackMode && !ship().IsManual();
    };

    // Counts a full 10 seconds per round even if the round ended early, so this limits the number
    // of rounds rather than the time that passed.
    for (double seconds = 0; !over(); seconds += kRoundSeconds) {
        require(seconds < kLongestFightSeconds, "defeat " + enemy->Name);
        if (!attacking()) {
            select(*enemy);
            arm();
            // The autopilot acts on the current target, so it is asked for only once the selection
            // has taken.
            if (ship().TargetShip() == enemy.get()) useShipMenu(BUTTON_ACTION_AUTOPILOT);
        }
        // Asked again, since the attempt just above may have failed.
        if (attacking()) {
            // The condition also does work: it looks after the heat at each check. Running out of
            // time here is no failure, as the outer loop just begins another round.
            waitFor(
                [&] {
                    cool();
                    return over() || !attacking();
                },
                kRoundSeconds);
        } else {
            // With no attack under way the ship turns towards the enemy for 2.5 seconds at most,
            // and then the next round tries the menus again.
            steer([&] { return ship().AngleTo(*enemy); }, over, kRoundSeconds / 4);
        }
    }
    listen();
    disarm();
}

// Meant to be called over and over during a fight. It does nothing below a temperature of 90,
// while a heatsink is at work, or with none left, so a tap is not spent in vain.
void Pilot::cool() {
    constexpr double kTooHot = 90;
    const Ship& me = ship();
    if (me.info->Temperature < kTooHot || me.HeatsinkActivated || me.info->heatCount < 1) return;
    game.tap(BUTTON_ACTION_HEATSINK);
}

// Fights whoever attacks the player, nearest first, until nobody does or the hull falls below
// half: with a maximum of 200 it fights on at 100 and leaves off at 99. Returns at once when there
// is no attacker.
void Pilot::defend() {
    constexpr int kMostFoes = 20;
    // Badly hurt, the pilot flies on rather than fights.
    constexpr double kFitToFight = 0.5;
    const auto fit = [] { return ship().info->Hull() >= ship().info->HullMax * kFitToFight; };
    const auto nearestFoe = []() -> Ship* {
        Ship* nearest = nullptr;
        for (const Ref<Ship>& other : Universe::getInstance()->shipsManager->shipsNPC) {
            // A foe is a living ship that targets the player with its weapons out. One that merely
            // targets the player does not count.
            if (!other->IsAlive() || !other->TargetsPlayer() || !other->AttackMode) continue;
            if (!nearest || ship().SquaredDistanceTo(*other) < ship().SquaredDistanceTo(*nearest)) {
                nearest = other.get();
            }
        }
        return nearest;
    };
    for (int foes = 0; fit() && nearestFoe(); ++foes) {
        require(foes < kMostFoes, "fight off the attackers");
        const Ref<Ship> foe = nearestFoe();
        // The fight also ends when the foe turns away or the own hull gets too weak, so the loop
        // can judge the situation anew.
        fight(foe->Name, [&] { return !foe->TargetsPlayer() || !fit(); });
    }
}

// Unlike fight(), this does not wait for the enemy to appear, and it uses neither the target nor
// the autopilot.
void Pilot::fightByHand(std::string_view name) {
    const Ref<Ship> enemy = Npc(name);
    require(enemy.get() != nullptr, "find " + std::string(name));
    backToFlight();
    // Steering asks for the bearing again and again, and each time the trigger is held as well, so
    // the ship fires while it turns.
    const auto aimAndFire = [&] {
        holdFire();
        return ship().AngleTo(*enemy);
    };
    const bool won = steer(
        aimAndFire, [&] { return !enemy->IsAlive(); }, kLongestFightSeconds);
    // Comes before the check, so that the fire button is let go even when the fight was not won.
    releaseFire();
    require(won, "defeat " + enemy->Name);
}

void Pilot::scan(std::string_view planet) {
    const SystemObjects& bodies = Planets().systemObjects;
    const auto body = std::ranges::find(bodies, planet, [](const auto& each) { return each->fullName; });
    // Must precede the use of `body`, which points past the end if no body has that full name.
    require(body != bodies.end(), "find the planet " + std::string(planet));
    openMenuOf(*(*body)->obj, BUTTON_ACTION_PLANET_SCAN);
    press(BUTTON_ACTION_PLANET_SCAN);
    require(waitFor([] { return !Planets().scanInProcess; }, kLongestTaskSeconds), "finish the scan");
}

// `count` is the total wanted in the hold, not an addition to it, so with enough aboard no shift
// is worked. Each shift does one thing: fetch a box, work the rocks, or fly to the belt.
void Pilot::mine(const GoodsType* mineral, int count) {
    constexpr int kMostShifts = 60;
    constexpr double kCruisingSpeed = 40;
    const SystemObjects& bodies = Planets().systemObjects;
    const auto belt = std::ranges::find_if(bodies, [mineral](const auto& body) {
        return body->type->IsBelt() && std::ranges::count(body->_prop_Materials, mineral) > 0;
    });
    require(belt != bodies.end(), "find a belt with " + mineral->_typeName);
    // Orbits are scaled to the ship's coordinates, whose origin is the centre of the system. With
    // orbits 100 to 140 and a scale of 2, the middle lies at 240 and the half width is 40.
    const double middle = ((*belt)->orbitFrom + (*belt)->orbitTo) / 2 * screen::systemScale;
    const double halfWidth = ((*belt)->orbitTo - (*belt)->orbitFrom) / 2 * screen::systemScale;
    // Towards the centre from outside the middle of the belt, and directly away from it from
    // inside.
    const auto toBelt = [&] { return ship().AngleTo(0, 0) + (std::hypot(ship().x, ship().y) < middle ? kPi : 0); };
    const auto inBelt = [&] {
        return PlanetManager::currentAsteroidBelt == *belt && PlanetManager::currentAsteroidBeltDistance == 0;
    };

    // The laser fires only with the weapons out.
    arm();
    for (int shift = 0; Game::save->_cargo->GetCargoTypeCount(mineral) < count; ++shift) {
        require(shift < kMostShifts, "mine " + mineral->_typeName);
        defend();
        // Boxes come before rocks, because workRocks() returns at once while a box of the mineral
        // lies about.
        if (BoxOf(mineral)) {
            collect(mineral);
        } else if (inBelt()) {
            workRocks([&] { return BoxOf(mineral) || !inBelt(); });
        } else {
            // Well inside, since at its edge the search for rocks soon takes the ship out again.
            creep(
                toBelt, [&] { return inBelt() && std::abs(std::hypot(ship().x, ship().y) - middle) < halfWidth / 2; },
                kCruisingSpeed / (1 + shift));
        }
    }
}

/// Rocks come into view only as the ship moves, so with none at hand it cruises along the belt.
void Pilot::workRocks(const Condition& until) {
    constexpr double kNearestAim = 55, kFarthestAim = 280, kOnTarget = 0.15, kProspectingSpeed = 1.5;
    const auto work = [&] {
        if (until()) return true;
        const AsteroidSpace* rock = RockToWork();
        // With no rock in view the course is a quarter turn from the direction to the centre,
        // which leads along the belt.
        const double bearing = rock ? std::atan2(rock->y, rock->x) : ship().AngleTo(0, 0) + kPi / 2;
        // A range of 0 stands for no rock, and it lies outside the reach, so the ship neither aims
        // nor slows down.
        const double range = rock ? std::hypot(rock->x, rock->y) : 0;
        const bool aimed = range > kNearestAim && range < kFarthestAim && OffTheNose(bearing) < kOnTarget;
        // Within reach, it turns onto the rock at a crawl, as a heavy ship cannot turn fast while it moves.
        const bool inReach = range > kNearestAim && range < kFarthestAim;
        const double fastest = inReach ? kProspectingSpeed / 4 : kProspectingSpeed;
        // A rock too close to aim at is backed away from.
        const bool tooClose = rock && range <= kNearestAim;
        // The stick is let go when the aim is good or the ship is faster than allowed, 0.375
        // within reach and 1.5 otherwise. Else it is held towards the bearing, or opposite to it
        // if the rock is too close.
        aimed || ship().speed > fastest ? releaseStick() : holdStick(tooClose ? bearing + kPi : bearing);
        if (aimed) holdFire();
        return false;
    };
    // The result is ignored, as a minute without a box merely ends this shift and mine() decides
    // what comes next.
    waitFor(work, kLongestTaskSeconds);
    stop();
}

/// Taps the box's button at the top of the screen, and the ship fetches the box. The buttons are for the nearest
/// boxes, so the pilot first draws near the box if it has none.
void Pilot::collect(const GoodsType* goods) {
    constexpr double kApproachSpeed = 3, kSettleSeconds = 0.5;
    constexpr size_t kShownLength = 7;
    const std::string name = goods->Name();
    const bool cut = utf8Length(name) > kShownLength;
    // Rebuilds the label as the button shows it, counted in characters rather than bytes:
    // "Titanium" becomes "Titaniu.", and "Liquid Oxygen" becomes "Liquid." since the trailing
    // space is trimmed.
    const std::string shown = cut ? std::string(trimmed(utf8Substr(name, 0, kShownLength))) + "." : name;
    const auto button = [&]() -> engine::Container* {
        for (const Sighting& seen : game.sightings()) {
            engine::Container* parent = seen.object->parent();
            // The same text may stand elsewhere on the screen, so its parent must be a box button.
            // That parent is what gets tapped.
            if (seen.label == shown && dynamic_cast<CargoBoxButton*>(parent)) return parent;
        }
        return nullptr;
    };
    const auto gone = [](const WeakRef<CargoBox>& box) { return !IsAlive(box.get()) || box->killMe; };
    const WeakRef<CargoBox> wanted = BoxOf(goods);

    releaseFire();
    if (!button()) {
        // The box may vanish on the way, so the heading is kept once it is gone instead of reading
        // its position.
        creep([&] { return gone(wanted) ? ship().Heading() : ship().AngleTo(*wanted.get()); },
              [&] { return gone(wanted) || button(); }, kApproachSpeed);
    }
    stop();
    engine::Container* shownButton = button();
    // Without a button there is nothing to tap, and the caller finds out from the hold that
    // nothing was gained.
    if (!shownButton) return;
    // Counted before the tap, to recognise a box that was picked up during the short wait after
    // it.
    const int held = Game::save->_cargo->GetCargoTypeCount(goods);
    game.tap(*shownButton);
    game.wait(kSettleSeconds);
    // A box at hand may be in the hold already.
    if (Game::save->_cargo->GetCargoTypeCount(goods) > held) return;
    auto* target = ship().targetObject.as<CargoBox>();
    require(target && target->_cargoType == goods->_typeName, "make a box of " + goods->_typeName + " the target");
    // Follows the box that the tap made the target, which may be another than `wanted`.
    const WeakRef<CargoBox> box = target;
    require(waitFor([&] { return gone(box); }, kLongestTaskSeconds), "fetch the " + goods->_typeName);
}

void Pilot::land(std::string_view planet) {
    const SystemObjects& bodies = Planets().systemObjects;
    const auto body = std::ranges::find(bodies, planet, [](const auto& each) { return each->fullName; });
    require(body != bodies.end(), "find the planet " + std::string(planet));
    openMenuOf(*(*body)->obj, BUTTON_ACTION_PLANET_LANDING);
    press(BUTTON_ACTION_PLANET_LANDING);
    require(UniversePlanet::getInstance() != nullptr, "land on " + std::string(planet));
}

// Finds the button once and puts the finger down and up at that same point. The last frame lets
// the game take in the release before the caller goes on.
void Pilot::holdOnSurface(std::string_view button, double seconds) {
    const engine::Point spot = game.locate(button);
    game.engine().injectFingerDown(kSurfaceFinger, spot);
    game.wait(seconds);
    game.engine().injectFingerUp(kSurfaceFinger, spot);
    game.frame();
}

void Pilot::drill() {
    // A drilling takes 2 s down and as long up again, and the rover must not move meanwhile.
    constexpr double kDrillingSeconds = 4.5, kSettleSeconds = 1.5, kNudgeSeconds = 0.3;
    constexpr int kMostNudges = 200;
    // The sum over all materials, so a deposit of whatever kind counts as success.
    const auto yield = [] {
        const auto& held = Game::save->_extra.materials;
        return std::accumulate(held.begin(), held.end(), 0);
    };
    const auto surface = [this]() -> UniversePlanet& {
        require(UniversePlanet::getInstance() != nullptr, "stay on the surface");
        return *UniversePlanet::getInstance();
    };
    // The scanner's cells, by their offset from the rover's: the nearest deposit, or none.
    const auto nearestDeposit = [&]() -> std::optional<int> {
        const auto& cells = surface().SURFACE_MANAGER->ResourcesCurrent;
        std::optional<int> nearest;
        for (int cell = 0; cell < static_cast<int>(cells.size()); ++cell) {
            // Negative offsets lie to the left of the rover and 0 is right under it. If two
            // deposits are equally far, the left one wins, as it comes first and a later one must
            // be strictly nearer.
            const int offset = cell - PlanetSurfaceManager::FloorPartsView;
            if (cells.at(cell) > 0 && (!nearest || std::abs(offset) < std::abs(*nearest))) nearest = offset;
        }
        return nearest;
    };
    const int before = yield();
    for (int nudges = 0; yield() == before; ++nudges) {
        require(nudges < kMostNudges, "drill a deposit");
        const std::optional<int> deposit = nearestDeposit();
        // An empty result is not equal to 0, so without a deposit in view the rover drives on
        // instead of drilling.
        if (deposit == 0) {
            game.tap(BUTTON_PLANET_MINING);
            game.wait(kDrillingSeconds);
        } else {
            // With nothing in view it goes right every time, so the search does not turn back on
            // itself.
            holdOnSurface(deposit && *deposit < 0 ? BUTTON_PLANET_LEFT : BUTTON_PLANET_RIGHT, kNudgeSeconds);
            game.wait(kSettleSeconds);
        }
    }
}

// Holds the button for 3.3 seconds and then allows one more for the surface to disappear, which is
// the sign that the ship is up.
void Pilot::takeOff() {
    constexpr double kHoldSeconds = 3.3;
    require(UniversePlanet::getInstance() != nullptr, "be on a surface");
    holdOnSurface(BUTTON_PLANET_TAKEOFF, kHoldSeconds);
    require(waitFor([] { return UniversePlanet::getInstance() == nullptr; }, 1), "take off");
    backToFlight();
}

// Returns right after the press, so a caller must wait for the action's outcome itself.
void Pilot::usePlanetMenu(std::string_view planet, std::string_view action) {
    const SystemObjects& bodies = Planets().systemObjects;
    const auto body = std::ranges::find(bodies, planet, [](const auto& each) { return each->fullName; });
    require(body != bodies.end(), "find the planet " + std::string(planet));
    openMenuOf(*(*body)->obj, action);
    press(action);
}

// `count` is the total in the hold. Boxes must be known already, since this does not search or
// mine for more.
void Pilot::gather(const GoodsType* goods, int count) {
    constexpr int kMostBoxes = 20;
    for (int boxes = 0; Game::save->_cargo->GetCargoTypeCount(goods) < count; ++boxes) {
        require(boxes < kMostBoxes && BoxOf(goods), "gather " + goods->_typeName);
        // By the list of objects and the autopilot, as the buttons for boxes shift when more lie about.
        const WeakRef<CargoBox> box = BoxOf(goods);
        select(*box.get());
        useShipMenu(BUTTON_ACTION_AUTOPILOT);
        // A box not reached in time is no failure yet: the loop tries again, and that attempt
        // counts towards the 20.
        waitFor([&] { return !IsAlive(box.get()) || box->killMe; }, kLongestTaskSeconds);
    }
    stop();
}
