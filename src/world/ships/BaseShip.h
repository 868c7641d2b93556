// The part of a ship that needs no picture: its model, what is fitted to it and the statistics that follow.
#pragma once

#include "engine/core/Ref.h"
#include "world/GameObject.h"

class Modules;
class ShipInfo;
struct ShipType;

class BaseShip : public GameObject {
public:
    explicit BaseShip(const ShipType* model);

    void Destroy() override;

    /// Neither flagged for removal nor torn down.
    bool IsAlive() const { return !killMe && info; }

    const ShipType* const type;
    Ref<Modules> modules;  ///< Empty after Destroy.
    Ref<ShipInfo> info;    ///< Empty after Destroy, so a present `info` marks a ship that can still be read.

private:
    void calculateSpecs();
};
