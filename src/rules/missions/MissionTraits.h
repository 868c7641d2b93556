// What the mission board and the log need to know of each kind of mission, beyond its terms.
#pragma once

#include "rules/common/ButtonNames.h"

class MissionCard;
struct MissionType;
struct RealStar;

struct MissionTraits {
    /// The system that "show on map" leads to.
    enum Place { Home, Target };

    const MissionType* type;
    Place whenOffered;
    Place whenRunning;
    Place whenComplete;
    bool handsOverGoods;
    ActionName accepted;
    ActionName handedIn;

    static const MissionTraits& Of(const MissionCard& card);
};

/// Where the map takes the player for an offer, and for a mission in hand. Null when that system is unknown.
const RealStar* OfferPoint(const MissionCard& card);
const RealStar* MissionPoint(const MissionCard& card);
