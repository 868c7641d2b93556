/*
 * Wraps a single Box2D world in free functions that take display units and convert them to physics
 * lengths on the way in. The world and its contact listener are built together the first time
 * World() is called. A body is created bare at its position and then given fixtures. During Step
 * the listener turns contacts with the floor into wheelContact readings and CAR_SMASH events, so
 * code that reads the wheels belongs after a step.
 */
#include "world/surface/SurfacePhysics.h"

#include <box2d/box2d.h>

#include "engine/core/Faults.h"
#include "rules/common/Events.h"

namespace {

class ContactListener : public b2ContactListener {
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        using namespace CollisionTypes;
        constexpr double kHarmlessImpulse = 10;
        // Box2D gives the two fixtures in no useful order, so their categories are merged and each
        // test below asks only whether a kind is present.
        const unsigned touching =
            contact->GetFixtureA()->GetFilterData().categoryBits | contact->GetFixtureB()->GetFilterData().categoryBits;
        if (!(touching & FloorCollisionBits) || impulse->count == 0) return;

        double strength = impulse->normalImpulses[0];
        if ((touching & CarBodyCollisionBits) && strength > kHarmlessImpulse) {
            // A failure that left the step would leave the world locked for good.
            guarded("a rover crash", [&] { bus.emit(Events::CAR_SMASH, strength); });
        }
        // Contacts solved later overwrite earlier ones, within a step as well as between steps.
        for (size_t wheel = 0; wheel < kWheelBits.size(); ++wheel) {
            if (touching & kWheelBits[wheel]) SurfacePhysics::wheelContact[wheel] = strength;
        }
    }
};

// The world keeps a bare pointer to the listener. The listener is declared first, so it is built
// before the world and outlives it.
struct ListenedWorld {
    ListenedWorld() { world.SetContactListener(&contactListener); }

    ContactListener contactListener;
    b2World world{{0, 0}};
};

b2Body* AddBodyOfType(b2BodyType type, engine::Point position) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = SurfacePhysics::ToPhysics(position);
    return SurfacePhysics::World().CreateBody(&definition);
}

}  // namespace

namespace SurfacePhysics {

b2World& World() {
    static ListenedWorld physics;
    return physics.world;
}

// Display y grows downwards, so a positive gravity pulls towards the ground.
void SetGravity(double gravity) {
    World().SetGravity({0, static_cast<float>(gravity)});
}

void Step(double dt) {
    constexpr int kVelocityIterations = 6, kPositionIterations = 2;
    World().Step(static_cast<float>(dt), kVelocityIterations, kPositionIterations);
}

int BodyCount() {
    return World().GetBodyCount();
}

// Asks for the head of the list anew each time, since destroying a body unlinks it. Only the local
// pointer is cleared, so pointers held elsewhere must be dropped by their owners.
void DestroyAllBodies() {
    while (b2Body* body = World().GetBodyList()) DestroyBody(body);
}

b2Body* AddStaticBody(engine::Point position) {
    return AddBodyOfType(b2_staticBody, position);
}

b2Body* AddDynamicBody(engine::Point position) {
    return AddBodyOfType(b2_dynamicBody, position);
}

// Box2D clones the shape, so the caller's may be a local, as in AddBox.
void AddFixture(b2Body& body, const b2Shape& shape, const Substance& substance) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = substance.density;
    fixture.friction = substance.friction;
    fixture.restitution = substance.restitution;
    fixture.filter.categoryBits = substance.category;
    fixture.filter.maskBits = substance.mask;
    body.CreateFixture(&fixture);
}

void AddBox(b2Body& body, engine::Point halfSize, const Substance& substance, engine::Point center) {
    b2PolygonShape box;
    box.SetAsBox(ToPhysics(halfSize.x), ToPhysics(halfSize.y), ToPhysics(center), 0);
    AddFixture(body, box, substance);
}

// Box2D forbids this during a step, so it must not be reached from a contact callback.
void DestroyBody(b2Body*& body) {
    if (body) World().DestroyBody(body);
    body = nullptr;
}

// At 15 display units to one, a length of 30 becomes 2.
float ToPhysics(double length) {
    return static_cast<float>(length / worldScale);
}

b2Vec2 ToPhysics(engine::Point point) {
    return {ToPhysics(point.x), ToPhysics(point.y)};
}

engine::Point CenterOfMass(const b2Body& body) {
    const b2Vec2& center = body.GetWorldCenter();
    return {center.x * worldScale, center.y * worldScale};
}

}  // namespace SurfacePhysics
