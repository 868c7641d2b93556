#pragma once

#include <functional>

/// The steering input of the player's ship. The on-screen stick (`VirtualStick`) and the gamepad write it, the flight
/// code reads it every frame. The values last until the next write.
struct StickControl {
    /// Deflection in units of the stick's radius: x to the right, y downwards.
    inline static double X = 0;
    inline static double Y = 0;
    /// Length of the deflection; 0 means no steering. At most 1 for a finger, up to √2 for a gamepad.
    inline static double R = 0;
    /// Direction of the deflection in radians, in (0, 2π]; π more while the pilot is drunk.
    inline static double Angle = 0;
    /// True while the fire area or the space key is held.
    inline static bool AllowAttack = false;

    /// Called after each write that leaves the stick deflected. The application uses it to abort a charging jump.
    inline static std::function<void()> onDeflected;

    /// Sets the outputs from a gamepad stick.
    static void InjectPos(double x, double y);
    /// Sets the outputs from a finger that went down at (startX, startY) and is now at (x, y).
    static void Drag(double startX, double startY, double x, double y, double radius, double drunk);
    /// Lets go of the stick. `Angle` keeps its value.
    static void Release();
};
