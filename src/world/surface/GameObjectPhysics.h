// The base of everything drawn on the planet surface, which may follow a physics body. A manager owns it; anyone ends
// it by setting `killMe`, after which the renderer frees its body and the manager destroys it.
#pragma once

#include <string_view>

#include "engine/display/Container.h"
#include "engine/display/Image.h"

class b2Body;

class GameObjectPhysics : public engine::Container {
public:
    explicit GameObjectPhysics(b2Body* body = nullptr) : physBody_(body) {}

    /// Takes the body's place and angle.
    virtual void Update(double dt);
    virtual void Destroy() { dispose(); }

    engine::Point position() const { return {x, y}; }

    b2Body* physBody_;  ///< Null without a body, and once it is freed.
    bool killMe = false;
    bool rendered = false;  ///< True exactly while the renderer holds the object.
};

/// Puts a picture of the landing atlas on top of `parent`.
Ref<engine::Image> AddLandingPicture(engine::Container& parent, std::string_view picture, double scale = 1);
