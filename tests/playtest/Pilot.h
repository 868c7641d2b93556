// A player's skills, for tests that play whole stretches of the game with the default controls.
//
// The pilot may look at anything but acts only through the screen: taps, drags and held fingers. Every skill reads
// whatever is said meanwhile, retries what a chance event spoils, and throws `PlaytestFailure` when it has to give up.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "playtest/Playtest.h"

struct BaseModule;
class GameObject;
class MissionCard;
class Ship;
struct ShipType;
struct GoodsType;
struct PlanetConfig;

class Pilot {
public:
    using Condition = std::function<bool()>;
    using CardFilter = std::function<bool(const MissionCard&)>;

    explicit Pilot(Playtest& playtest) : game(playtest) {}

    /// Fails while the player has no ship.
    static Ship& ship();

    // Screens (Pilot.cpp)

    /// Reads the dialog board to its end. A question gets `answer` if it offers that, or else the standing answer if it
    /// offers that, or else its first answer.
    void listen(std::string_view answer = {});
    /// Sets the answer that every skill gives from now on where a question offers it; empty for none.
    void answerWith(std::string_view answer) { standingAnswer = answer; }
    /// Listens, taps the thing with that text, key or name, and lets the screen settle.
    void press(std::string_view label);
    /// Lets time pass, listening, and returns whether the condition came true in that many seconds.
    bool waitFor(const Condition& condition, double seconds);
    /// Fails unless the main story is at that step or past it, or gets there in time.
    void awaitStoryStep(int step, double seconds = 5);
    /// Closes reward notices, screens and maps.
    void backToFlight();
    void openShipMenu();
    /// Presses one of the ship menu's buttons, by its action name.
    void useShipMenu(std::string_view action);
    /// Makes a station, body, signal or ship the destination, through the list of objects.
    void select(const GameObject& object);

    // Stations (Pilot.cpp)

    /// Travels to the station, wherever it is, settles fines and bounties and leaves its menu open.
    void dockAt(std::string_view station);
    /// Docks and presses one of the station menu's buttons, by its action name.
    void visit(std::string_view station, std::string_view action);
    /// Repairs, rearms and refuels.
    void service(std::string_view station);
    /// Arrives at the player's own station, repaired, in Wolf 1462, and opens its screen.
    void openOwnStation();
    /// Accepts the first offer on the open mission board that passes the filter.
    void takeCard(const CardFilter& wanted);
    /// Hands in the first such mission on the open board and accepts the reward.
    void handInCard(const CardFilter& wanted);
    /// Buys the module at the station's shop and fits it: into an empty slot that takes it if there is one, or else
    /// in place of a module of its kind, or of any module that is no core one. The old one is sold.
    void buyModule(std::string_view station, const BaseModule& row);
    /// Buys that model at the station's shipyard and flies it from there, selling the old ship.
    void buyShip(std::string_view station, const ShipType& model);
    /// Buys that many units at the station's market, one at a time, and closes it.
    void buyGoods(std::string_view station, const GoodsType& goods, int count);
    /// Flies to the station in this system and taps it once, leaving open whatever that shows: its menu, or the fines
    /// to pay.
    void hail(std::string_view station);

    // Flight (PilotFlight.cpp)

    /// Holds the stick in the direction that `bearing` gives each frame, until the condition holds or time is up.
    bool steer(const std::function<double()>& bearing, const Condition& until, double seconds);
    /// Lets go of everything, switches the autopilot off and waits for the ship to rest.
    void stop();
    /// By autopilot, and comes to rest there.
    void flyTo(const GameObject& object);
    /// Drags the open galaxy map until the star at that map pixel is selected.
    void centerMapOn(engine::Point star);
    /// Drags the open system map until the body is under the crosshair, and makes it the destination.
    void pickOnSystemMap(const PlanetConfig& body);
    void plotRoute(engine::Point star);
    /// Makes the next jump of the route.
    void jump();
    /// Plans a route and jumps along it, taking on fuel as needed. A catalogue star by name, or any by its map pixel.
    void travelTo(std::string_view system);
    void travelTo(engine::Point star);
    /// Flies through the system's repaired gate to the other end.
    void passGate();
    /// Fills the tank at the main star.
    void scoop();

    // Work (PilotWork.cpp)

    /// Lets the autopilot fly the attack until the ship of that name is destroyed, or until `enough` holds.
    void fight(std::string_view name, const Condition& enough = {});
    /// The same by stick and fire button.
    void fightByHand(std::string_view name);
    /// Fights whoever is attacking the ship, nearest first, until nobody is.
    void defend();
    /// Flies to the planet of that proper name and scans it.
    void scan(std::string_view planet);
    /// Works the nearest belt that has the mineral until the hold has that many units. Needs a mining laser.
    void mine(const GoodsType* mineral, int count);
    /// Flies to the planet of that proper name and lands the rover on it. Needs a vehicle hangar.
    void land(std::string_view planet);
    /// On the surface: drives on to a deposit that the scanner shows and drills it, until the planet has yielded one
    /// more unit of a material.
    void drill();
    /// Holds the take-off button until the rover is back aboard.
    void takeOff();
    /// Flies to the planet of that proper name and presses one of the buttons of its menu, by its action name.
    void usePlanetMenu(std::string_view planet, std::string_view action);
    /// Picks up the boxes of those goods that float about until the hold has that many units.
    void gather(const GoodsType* goods, int count);

private:
    static void require(bool done, std::string_view what);
    bool inFlight();
    /// Whether something of that name could be tapped now.
    bool offers(std::string_view label);
    /// Taps a part of it that nothing covers, and returns whether there is one.
    bool tapInSpace(GameObject& object);
    /// Flies there and taps it until its menu shows `button`.
    void openMenuOf(GameObject& object, std::string_view button);
    void settlePayments();
    void tapCard(std::string_view rowPrefix, const CardFilter& wanted);

    void holdStick(double bearing);
    void holdFire();
    void releaseStick();
    void releaseFire();
    /// Flies by stick no faster than `speed`, and stops once the condition holds.
    void creep(const std::function<double()>& bearing, const Condition& until, double speed);
    /// Drags whichever map is open by that much, or as far as one drag goes.
    void pullMap(engine::Point by);
    void refuelIfLow();
    void arm();
    /// Stows the weapons, which would otherwise fire at whatever is the target, a planet or a station too.
    void disarm();
    void workRocks(const Condition& until);
    void collect(const GoodsType* goods);
    /// Holds a button of the surface game down for that long.
    void holdOnSurface(std::string_view button, double seconds);
    /// Vents a heat sink when the guns and the enemy's lasers have made the ship too hot, as the hull burns then.
    void cool();

    Playtest& game;
    bool stickHeld = false;
    bool fireHeld = false;
    std::string standingAnswer;
};
