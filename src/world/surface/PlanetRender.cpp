/*
 * Keeps the followed object at a fixed place on the screen by moving the world's layers the other
 * way, and bobs the whole view while SHAKE lasts.
 */
#include "world/surface/PlanetRender.h"

#include <cmath>
#include <utility>

#include "engine/core/Numbers.h"
#include "rules/common/Main.h"
#include "world/surface/SurfacePhysics.h"

void PlanetRender::Add(const Ref<GameObjectPhysics>& object) {
    if (std::exchange(object->rendered, true)) return;
    obj.push_back(object);
    layer1->addChild(object);
}

void PlanetRender::Update(double dt) {
    ReleaseFlagged();
    if (CAMERA_OBJECT) {
        // Halfway across and two thirds of the way down: 400 on a screen 600 high.
        const engine::Point onScreen{Main::screenWidth / 2.0, Main::screenHeight / 1.5};
        const engine::Point origin = onScreen - CAMERA_OBJECT->position();
        layer1->setPosition(origin.x, origin.y);
        lineBatch->setPosition(origin.x, origin.y);
        rimBatch->setPosition(origin.x, origin.y);
        y = shakeShift;
    }
    if (SHAKE > 0) Shake(dt);
}

void PlanetRender::Destroy() {
    for (const auto& object : obj) object->killMe = true;
    // Run here because no later Update will come to free the bodies.
    ReleaseFlagged();
    CAMERA_OBJECT = nullptr;
    dispose();
}

void PlanetRender::ReleaseFlagged() {
    std::erase_if(obj, [](const Ref<GameObjectPhysics>& object) {
        if (!object->killMe) return false;
        object->removeFromParent();
        object->rendered = false;
        SurfacePhysics::DestroyBody(object->physBody_);
        return true;
    });
}

void PlanetRender::Shake(double dt) {
    constexpr double kBobsPerSecond = 2, kFaintest = 0.01;
    shakeProcess += dt * kBobsPerSecond * kTwoPi;
    shakeShift = std::sin(shakeProcess) * SHAKE / 3;
    // The decay alone would never reach 0, hence the cut-off below. From 3 it takes about 11
    // seconds.
    SHAKE -= SHAKE / 2 * dt;
    if (SHAKE < kFaintest) SHAKE = 0;
}
