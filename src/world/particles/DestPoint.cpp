/*
 * Follows its asteroid each frame and flags itself once its ship is flagged or has another target.
 */
#include "world/particles/DestPoint.h"

#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

DestPoint::DestPoint() : ParticleBase("antiRocketPart") {
    _img->visible = false;
}

void DestPoint::UpdateParams(Ship& ship) {
    _parent = &ship;
    MoveTo(ship);
}

void DestPoint::Step(double /*dt*/) {
    if (_parent->killMe || _parent->targetObject.get() != this) killMe = true;

    const Ship* player = ShipsManager::LivePlayer();
    if (!player) {
        _target.reset();
    } else if (_target) {
        // The asteroid's position is relative to the player, so without a live player the link is
        // dropped and the point stays put.
        MoveTo(_target->position() + player->position());
    }
}

void DestPoint::Release() {
    _parent.reset();
    _target.reset();
    counter = 0;
    timer = 0;
}
