// Why the pilot cannot do something in flight, and how that is said.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class Modules;
class ShipInfo;
struct ModuleSubType;
struct OwnStationData;
struct RoutePoint;

/// Two seconds of red on the message strip. A refusal replaces the shown one of its kind.
void Refuse(std::string message, std::string kind);

/// What an action asks of the ship's first module of a category.
struct ModuleNeed {
    const ModuleSubType* category;
    double minIntegrity;
    const char* messageKind;

    /// Whether the module is fitted, switched on and whole enough. If it is not, the pilot is told why.
    bool Require(const Modules& modules) const;
    /// Refuses with the text of `key` followed by the module's name.
    void Refuse(std::string_view key) const;
};

/// What a module that the pilot triggers by hand needs: its category's integrity, and the kind of its refusals.
/// Throws for a category that is not triggered by hand.
ModuleNeed TriggerNeed(const ModuleSubType* category);
/// What a launcher asks beyond its readiness: a charge left, and no launch still at work.
std::optional<std::string_view> LaunchRefusal(int charges, bool running);
/// A shield cell feeds a standing shield only. This refusal is said without the module's name.
std::optional<std::string_view> ShieldCellRefusal(const ShipInfo& ship);
/// The hangar launches fighters from its reserve.
std::optional<std::string_view> HangarRefusal(int reserve);

/// The ship stands still to dock, to open a body's menu and to ask for a jump: any speed above 0 refuses.
std::optional<std::string_view> StandStillRefusal(double speed);

/// Who looks at the ship's speed before a jump. The button asks for one only of a ship at rest; the drive takes the
/// request up a frame later, and lets pass the drift that a frame may bring.
enum class JumpCheck { Button, Drive };
/// "WarpSpeedError" while the ship moves too fast for the jump. `speed` is the one the flight measured last, the
/// components are its velocity now.
std::optional<std::string_view> JumpSpeedRefusal(JumpCheck by, double speed, double speedX, double speedY);

/// A warning, not a refusal: fighters still out when the charge begins are left behind by the jump.
std::optional<std::string_view> FightersOutWarning(std::size_t fightersOut);

/// What the drive checks when it takes a jump request, in that order.
struct JumpRequest {
    bool hasLeg;  ///< The route has a next system.
    double speed, speedX, speedY;
    bool driveOn;
};
/// The language key of the reason why the charge cannot begin.
std::optional<std::string_view> JumpRefusal(const JumpRequest& request);
/// The charge ends at once while the tank lacks the leg's fuel, or the leg needs more than the tank holds (no jump
/// fuel at all).
std::optional<std::string_view> JumpFuelRefusal(bool hasLeg, double jumpFuel, double fuel);

/// Whether the ship already flies faster than a boost would take it: the top speed that the engines' pips give, and
/// a third of the boost on top.
bool TooFastToBoost(double speed, double speedMax, double boostMax);
/// The afterburner wants its power from the engines, and a ship not already too fast.
std::optional<std::string_view> BoostRefusal(double enginePower, double powerNeeded, bool tooFast);

/// A box of goods needs room in the hold; materials go into the save, and always fit.
std::optional<std::string_view> CollectRefusal(int freeSpace, bool material);
/// The drones fly from the hold's stock of them, and only while the controller has one at hand.
std::optional<std::string_view> DroneRefusal(int dronesAboard, int dronesAtHand);

/// The language key of the reason why the ship cannot dock now.
std::optional<std::string_view> DockingRefusal(const ShipInfo& ship, double speed, bool fightersOut);
/// A fine or a bounty claim of the system is settled before any other business at its stations.
bool HasPaymentsDue(std::string_view system);
/// The mission board and the data buyers are a public station's: the pilot's own never has them.
std::optional<std::string_view> PublicServiceRefusal(bool ownStation);
/// The pilot's own station, told to jump, stays in sight for a while after it has gone, and serves only in its own
/// system. `here` is the system that the player is in.
std::optional<std::string_view> OwnStationAwayRefusal(const OwnStationData& station, const RoutePoint* here);
/// The language key of the reason why a facility of the pilot's own station, built to that level, is closed.
std::optional<std::string_view> OwnFacilityRefusal(const OwnStationData& station, unsigned level);
