// The badge beside a star on the galaxy map: what the chosen filter finds there, or else what waits for the player.
#pragma once

#include <optional>

struct MarkerInfo;

enum class StarBadge {
    None,
    // The goods filter, from the weakest match to the strongest.
    BuysHigh,
    Buys,
    Sells,
    // The faction filter.
    Faction,
    // No filter.
    MissionTarget,
    MissionComplete,
    Quest,
    Engineer,
    RatingBattle,
    Gate,
};

/// By the map's filters and the live save. Nothing where the star keeps the badge that it has: the goods filter
/// passes over stars without stations.
std::optional<StarBadge> BadgeOf(const MarkerInfo& star);
