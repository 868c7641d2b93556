/*
 * Holds a position in the world that, once given an object to follow, moves onto it at every
 * `Update`.
 */
#include "world/stations/EventPoint.h"

EventPoint::EventPoint(int atX, int atY, const StarSystemEventType* eventType, int level)
    : GameObject(atX, atY), type(eventType), Level(level) {}

void EventPoint::Update(double /*dt*/) {
    if (followingObject) MoveTo(*followingObject);
}

void EventPoint::Destroy() {
    followingObject = nullptr;
    GameObject::Destroy();
}
