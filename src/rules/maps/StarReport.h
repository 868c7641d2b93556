// What the galaxy map's panel tells about a star, gathered from the catalogues and the live save.
#pragma once

#include <optional>
#include <string>
#include <vector>

class MissionCard;
struct Engineer;
struct RoutePoint;
struct StationDBItem;

struct StarReport {
    struct Station {
        const StationDBItem* record = nullptr;
        int reputation = 0;  ///< The player's, in percent.
        int distance = 0;    ///< Light seconds from the star.
    };

    explicit StarReport(const RoutePoint& star);

    bool ratingBattle;
    const MissionCard* mission = nullptr;  ///< The first that leads here.
    bool quest;
    const Engineer* engineer;
    bool explored;
    std::vector<Station> stations;
    std::optional<std::string> gatePartner;
};

/// Whether the system is where the mission is done or, once it is complete, handed in.
bool LeadsTo(const MissionCard& mission, const std::string& system);
/// Whether the player's next rating battle is fought there.
bool HoldsRatingBattle(const std::string& system);
/// The system at the other end of its jump gate, repaired or not.
std::optional<std::string> GatePartnerOf(const std::string& system);
