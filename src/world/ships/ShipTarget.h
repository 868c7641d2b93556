// The invisible point ahead of the player's nose that free-aimed guns fire at. ShipsManager owns the only one.
#pragma once

#include "world/GameObject.h"

class ShipTarget final : public GameObject {
public:
    ShipTarget() : GameObject(0, 0) {}
};
