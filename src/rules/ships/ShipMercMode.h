// Whom the wingmen attack. The save keeps the chosen row's id, which is also its index.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct ShipMercMode {
    std::string_view _typeName;  ///< Also the language key.
    int id;

    std::string Name() const;

    static const ShipMercMode* const Attack;   ///< Also whoever the player attacks.
    static const ShipMercMode* const Defence;  ///< Only those who attack the player or the wingman.
    static const std::array<const ShipMercMode*, 2> enum_;
};
