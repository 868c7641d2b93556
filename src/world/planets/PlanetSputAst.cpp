/*
 * Puts a body and its moons under one object whose position is the body's centre, so that a tilt
 * or a move takes in all of them. Update advances the body and the moons before it sorts them by
 * the depths they have reached.
 */
#include "world/planets/PlanetSputAst.h"

#include "rules/common/Events.h"
#include "rules/common/Rndm.h"
#include "world/Taps.h"
#include "world/planets/Asteroid.h"

PlanetSputAst::PlanetSputAst(const PlanetType* type, int temperature, double atX, double atY, int moonCount, int rings,
                             const std::string& bodyName)
    : GameObject(toInt(atX), toInt(atY)) {
    setRotation(Rndm::float_(-0.1, 0.1));
    planet = add<PlanetNew>(type, temperature, rings, bodyName);
    // The globe's origin is its top-left corner, so one of size 300 goes to -150, -150.
    planet->setPosition(-planet->planetSize / 2.0, -planet->planetSize / 2.0);
    planet->sputnics = moonCount;
    DisplacmentFilter = planet->DisplacmentFilter;
    AddMoons(moonCount);
    // Reads systemId at the tap, as it is still -1 during construction.
    OnSingleTouchEnd(*this, [this] { bus.emit(Events::PLANET_SELECTED, int{systemId}); });
}

void PlanetSputAst::AddMoons(int count) {
    int altitude = 0;
    for (int i = 0; i < count; ++i) {
        // Altitudes add up, which keeps the orbits apart: the third moon is 51 to 60 above the
        // edge.
        altitude += Rndm::integer(17, 20);
        const int size = Rndm::integer(10, 15);
        const double phaseSpeed = planet->rotationSpeed * Rndm::float_(0.05, 0.2);
        const int phase = Rndm::integer(0, 360);
        const auto moon = add<Asteroid>(size, planet->planetSize / 2 + altitude, phaseSpeed, phase);
        moon->setRotation(Rndm::float_(-0.4, 0.4));
        moons.push_back(moon);
    }
}

void PlanetSputAst::Update(double dt) {
    if (disposed()) return;
    planet->Update(dt);
    for (const Ref<Asteroid>& moon : moons) moon->Update(dt);
    if (!moons.empty()) OrderMoons();
}

void PlanetSputAst::OrderMoons() {
    sortChildren([](const engine::DisplayObject& a, const engine::DisplayObject& b) {
        // The cast is unchecked, so every direct child must be a GameObject.
        return static_cast<const GameObject&>(a).depth < static_cast<const GameObject&>(b).depth;
    });
}

void PlanetSputAst::UpdateRotation(double angle) {
    planet->TurnShading(angle);
    for (const Ref<Asteroid>& moon : moons) moon->img->setRotation(angle);
}

void PlanetSputAst::Destroy() {
    planet->Destroy();
    moons.clear();
    GameObject::Destroy();
}
