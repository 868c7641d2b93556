// The physics world of the planet surface. There is one for the run; it holds no body between landings.
#pragma once

#include <array>
#include <cstdint>

#include "engine/display/Geometry.h"

class b2Body;
class b2Shape;
class b2World;
struct b2Vec2;

/// Two fixtures collide only when the mask of each holds the category of the other.
namespace CollisionTypes {
inline constexpr std::uint16_t RockCollisionBits = 1;
inline constexpr std::uint16_t CarCollisionBits = 2;  ///< Axles and their housings.
inline constexpr std::uint16_t FloorCollisionBits = 4;
inline constexpr std::uint16_t CarBodyCollisionBits = 8;
inline constexpr std::uint16_t Wheel1CollisionBits = 16, Wheel2CollisionBits = 32, Wheel3CollisionBits = 64;
inline constexpr std::array kWheelBits{Wheel1CollisionBits, Wheel2CollisionBits, Wheel3CollisionBits};
inline constexpr std::uint16_t kEverything = 0xFFFF;
}  // namespace CollisionTypes

namespace SurfacePhysics {

/// Display units for each unit of physics length. Every `Point` here is in display units.
inline constexpr double worldScale = 15;

struct Substance {
    float density;
    float friction;
    float restitution;
    std::uint16_t category;
    std::uint16_t mask = CollisionTypes::kEverything;
};

/// The impulse of each wheel's latest contact with the ground. It stays when the wheel lifts off.
inline std::array<double, CollisionTypes::kWheelBits.size()> wheelContact{};
/// Up to this impulse a wheel counts as off the ground.
inline constexpr double kFaintestGrip = 0.1;

b2World& World();
void SetGravity(double gravity);
/// Hard knocks of the hull on the ground are sent as `CAR_SMASH` from inside the step. Forces last for one step.
void Step(double dt);
int BodyCount();
void DestroyAllBodies();

b2Body* AddStaticBody(engine::Point position);
b2Body* AddDynamicBody(engine::Point position);
void AddFixture(b2Body& body, const b2Shape& shape, const Substance& substance);
void AddBox(b2Body& body, engine::Point halfSize, const Substance& substance, engine::Point center = {});
/// Frees the body with its fixtures and joints, and clears the pointer. Does nothing for null.
void DestroyBody(b2Body*& body);

float ToPhysics(double length);
b2Vec2 ToPhysics(engine::Point point);
engine::Point CenterOfMass(const b2Body& body);

}  // namespace SurfacePhysics
