// What the escape pods in the player's hold fetch at a station, and handing them over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GoodsType;

enum class PodBuyer { RescueService, BlackMarket };

namespace EscapePods {

struct Pod {
    const GoodsType* goods = nullptr;
    bool isRare = false;
    int price = 0;  ///< With the combat rank's bonus.
    std::string occupant{};
};

/// Every pod aboard. Order and names are drawn from `Rndm` where it stands, so they differ each time.
std::vector<Pod> List(PodBuyer buyer);
std::int64_t Total(const std::vector<Pod>& pods);
/// Sells what is aboard now, and returns the credits paid. A large sale moves the karma.
std::int64_t SellAll(PodBuyer buyer);

}  // namespace EscapePods
