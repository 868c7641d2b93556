// How each category of weapon is fed, what a shot costs it, and what it puts into space. Gunnery applies these rules.
#pragma once

class AsteroidSpace;
class GameObject;
class Module;
class Ship;
struct ModuleSubType;

/// One weapon about to fire.
struct Shot {
    Ship& ship;
    Module& weapon;
    GameObject& target;
    double distance;  ///< Pixels to the target's edge.
    int group;        ///< The slot's size class, from 0.
    int position;     ///< Among the slots of that class.
    int salvoIndex;   ///< Among the ship's powered weapons.
    double shiftX;    ///< The muzzle's offset from the ship's axis.
    double aimError;
    double rangeFactor = 1;             ///< Range over distance: below 1 when the target is out of range.
    AsteroidSpace* asteroid = nullptr;  ///< What a mining beam has found.
};

struct WeaponKind {
    enum class Reach {
        Aimed,      ///< Beyond its range only under free aim, and then wildly. Loses track of a silent ship.
        Sprayed,    ///< Beyond its range only under free aim. Its aim never suffers.
        Unlimited,  ///< At any distance.
        Grapple,    ///< Strictly within its range, and not at an overheated ship.
        FreeAim,    ///< At any distance, but only under free aim.
        Asteroid,   ///< Only under free aim, at a rock of its own choosing.
    };
    enum class Feed {
        Energy,     ///< Fires whenever it has cooled down.
        Magazine,   ///< The same while the magazine lasts, which is then reloaded from the reserve.
        Rack,       ///< A magazine that is emptied all at once.
        Chamber,    ///< One round at a time from the reserve; the last one chambered is never fired.
        Capacitor,  ///< One shot at a time, recharged from nothing.
    };

    const ModuleSubType*& category;
    Reach reach;
    Feed feed;
    double reloadSeconds;  ///< Of a magazine or a rack.
    bool heats;
    double lifeInShots;  ///< 0 for a weapon that never wears.
    /// Puts the shot into space and returns the rounds that it took from a magazine or a rack.
    int (*fire)(const Shot&);

    /// Null for a module that is no weapon.
    static const WeaponKind* Of(const Module& module);
};

/// The weapon cannot swivel, so the whole ship must be aimed.
bool IsBowFixed(const Module& weapon);
