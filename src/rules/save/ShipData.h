// The save forms of a ship (flown, parked or on guard) and of the modules stored at stations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class ByteArray;
}

class Module;
class Ship;

class ShipData : public RefCounted {
public:
    /// A new ship of the start model with its default fit, a full tank and its shields up.
    static Ref<ShipData> StartShip();

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);

    std::string Type;                  ///< The model's key; empty marks an empty record.
    std::string Station;               ///< Where it is parked; empty for the flown ship.
    std::vector<Ref<Module>> Modules;  ///< In slot order, null for an empty slot.
    /// The tint's RGB below its opacity times 256; a top byte of 0 leaves the default opacity.
    std::uint32_t color = 0xFFFFFFFF;
    Ref<Ship> shipLink;  ///< A guard's ship while it is in flight. Not stored.
};

struct ModulesData {
    std::vector<Ref<Module>> Modules;
    std::vector<std::string> Station;  ///< Where each lies, in step with `Modules`; "none" when that is not known.

    void Add(Ref<Module> module, std::string station);
    void RemoveAt(int index);

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};
