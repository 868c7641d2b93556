#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/goods/MarketSource.h"

struct StationDBItem;

/// Builds a station's market from its three roles, the market period and the player's trader rank.
/// The world owns the one generator.
class MarketGenerator {
public:
    /// Credits per unit of a goods type's basic cost.
    static constexpr int baseCost = 1000;

    /// Null until the world exists.
    inline static MarketGenerator* _instance = nullptr;
    /// The rows that the market screen shows. A rotation of the markets renews them.
    inline static std::vector<MarketSource> marketData;

    MarketGenerator() { _instance = this; }
    MarketGenerator(const MarketGenerator&) = delete;
    MarketGenerator& operator=(const MarketGenerator&) = delete;
    ~MarketGenerator();

    /// What the station sells, then what it pays extra for, then what it takes at par. Reseeds `Rndm`.
    std::vector<MarketSource> Generate(const StationDBItem& station, uint32_t stationSeed);
    /// The last station's market, drawn again for the present period and rank.
    std::optional<std::vector<MarketSource>> Regenarate();

    /// How many times the live save's market clock has come round.
    static uint32_t Period();
    /// The seed of a station that orbits the body at (x, y).
    static uint32_t StationSeed(double x, double y);

private:
    const StationDBItem* prevStation = nullptr;
    uint32_t prevSystemSeed = 0;
};
