// What one blow takes from a ship, by the kind of blow: shield and hull points, heat, drag and the wear on a module.
// The ship applies it in that order, shield before hull.
#pragma once

#include <optional>

struct DamageType;
struct Hull;

struct Hit {
    /// Which modules a blow that gets through may wear.
    enum class Wear {
        None,
        Core,  ///< One of the core systems from the power plant to the fuel tank: a piercing hit.
        Any,   ///< Any slot: a blast.
    };

    double shield = 0;  ///< Points lost.
    double hull = 0;    ///< Points lost.
    double heat = 0;    ///< Added to the temperature.
    double drag = 0;    ///< The share of the speed that the hook takes; 0 for every other kind.
    Wear wearOn = Wear::None;
    double wear = 0;  ///< The share of the struck module's integrity that goes.
};

/// A blow that comes from no weapon.
struct Blow {
    double damage;
    const DamageType* kind;
    double heat = 0;
};

namespace Blows {

/// A token hit that sets off all the reactions of a real one: the victim locks on, fights back or flees.
Blow Provocation();
/// The token hit with which the sides of an encounter are set on each other.
Blow SettingOn();
/// A storm's lightning: little damage and much heat.
Blow Lightning();
/// One of the two blows with which the pilot scuttles his ship: the shield takes the whole of the first.
Blow Scuttling();
/// Ends a ship whatever it has left: its pilot suffocated, its carrier gone, or left behind at a jump.
Blow Suffocation();
Blow Orphaned();
Blow LeftBehind();
/// A seismic charge's blast on a ship `distance` away, within its reach: it grows with the distance, and right on top
/// of the charge there is none.
std::optional<Blow> SeismicBlast(int distance, double hullMax);

}  // namespace Blows

/// What a blow of `amount` comes to before it meets shield or hull: scaled for the game, nothing while damage is off.
double BlowDamage(double amount, bool damageActive);
/// An automaton's gauss gun hits harder than the same gun in other hands.
double AttackerFactor(const DamageType* kind, bool fromAutomaton);

/// A blow on a standing shield. What exceeds the shield is lost; only the kinds that pierce it reach the hull.
Hit ShieldHit(const DamageType* kind, double damage, double heat, const Hull& armour);
/// A blow on the bare hull. Plasma and gauss pierce it and wear a core system, the harder the hit, the more.
Hit HullHit(const DamageType* kind, double damage, double heat, const Hull& armour);
