// The base of everything that lives in a flight scene. A manager owns it and updates it once a frame; anyone ends it
// by setting `killMe`, never by calling `Destroy` while it is listed.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/display/Container.h"

class GameObject : public engine::Container {
public:
    explicit GameObject(double startX = 0, double startY = 0) { setPosition(startX, startY); }

    /// `dt` is in seconds of simulation time.
    virtual void Update(double /*dt*/) {}
    /// Leaves the display tree and releases the pictures. Overrides release their own parts first. May run twice.
    virtual void Destroy();
    /// It is out of drawing range but nearing it: pictures that are kept off the card start on their way to it.
    virtual void ComingIntoView() {}

    /// In whole display units; the differences are cut to whole numbers first.
    static int Distance(const GameObject& a, const GameObject& b);
    static int DistanceToPoint(double x1, double y1, double x2, double y2);

    double SquaredDistanceTo(double pointX, double pointY) const;
    double SquaredDistanceTo(const GameObject& other) const { return SquaredDistanceTo(other.x, other.y); }
    /// The direction from this object, in [0, 2π] from +x toward +y.
    double AngleTo(double pointX, double pointY) const;
    double AngleTo(const GameObject& other) const { return AngleTo(other.x, other.y); }
    engine::Point position() const { return {x, y}; }
    void MoveTo(engine::Point point) { setPosition(point.x, point.y); }
    void MoveTo(const GameObject& other) { setPosition(other.x, other.y); }
    void MoveBy(double dx, double dy) { setPosition(x + dx, y + dy); }
    void MoveAlong(double angle, double distance);

    const int _id = nextId++;
    std::string Name;
    double speed = 0;
    double speedX = 0;  ///< Ships keep display units per 1/60 s here; other kinds choose their own unit.
    double speedY = 0;
    double distanceFromCamRAW = 0;  ///< Squared distance to the camera object.
    double distanceFromCam = 0;     ///< 1 at the camera; 0 or less beyond drawing range.
    int depth = 0;                  ///< Draw order: one of `Universe::depthPlanets` to `depthEffects`.
    int X = 0;                      ///< A second position, for the kinds that need one.
    int Y = 0;
    bool killMe = false;
    bool rendered = false;          ///< True exactly while the renderer holds the object.
    std::string DisplacmentFilter;  ///< The lens that bends the backdrop around the object, or "".

private:
    inline static int nextId = 0;
};

/// The offset of that length in that direction.
engine::Point Polar(double angle, double length);

/// Whether there is an object and it has not been ended.
inline bool IsAlive(const GameObject* object) {
    return object && !object->killMe;
}
