// What the firing code tells the effects manager about a shot. Lengths are display units, times seconds and angles
// radians.
#pragma once

/// A travelling shot of a direct-fire weapon.
struct BoltShot {
    double speed = 0;  ///< Per second.
    double damage = 0;
    double shiftX = 0;  ///< The muzzle's offset across and along the shooter.
    double shiftY = 0;
    double width = 1;
    double aimError = 0;      ///< Side of the square around the target in which the aim falls.
    double leadTime = 0;      ///< How far ahead of a moving target a true shot is aimed.
    double angleShift = 0;    ///< Fragment pellets: the turn off the target's direction.
    bool fixedAngle = false;  ///< Plasma: fired along the shooter's nose.
};

struct BeamShot {
    double damage = 0;
    double shiftX = 0;
    double width = 1;
    double aimError = 0;        ///< Laser and gauss: with any error, three shots in four miss.
    double distanceFactor = 1;  ///< Laser and gauss: range over distance; below 1 the beam falls short.
};

struct RocketShot {
    double maxSpeed = 0;  ///< Per second.
    double damage = 0;
    double width = 1;
    bool weaveSide = false;
    double aimError = 0;
    int salvoIndex = 0;  ///< Each place in the salvo waits a tenth of a second.
    bool isTorpedo = false;
};
