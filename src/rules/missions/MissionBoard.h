// What a station's mission board lists, and the taking of a mission.
#pragma once

#include <optional>
#include <string>

#include "rules/career/MissionCard.h"
#include "rules/missions/JobRefusal.h"

struct BoardListing {
    /// The save's own cards that began here or lead here.
    MissionCards accepted;
    MissionCards offered;
    /// Set when the station will not deal with a pilot of this karma. Nothing is offered then.
    std::optional<std::string> moralityRefusal;

    static BoardListing Of(const MissionCards& offers, const std::string& station);
};

/// The first reason for which the board turns the player down.
std::optional<JobRefusal> CheckAcceptance(const MissionCard& offer);
/// Two of those reasons, which hold in the bar too.
std::optional<JobRefusal> CheckMissionLimit();
std::optional<JobRefusal> CheckDeliveryMeans(const MissionCard& offer);

/// Puts a copy of the offer into the live save and starts its clock. A delivery's goods are bought and loaded.
Ref<MissionCard> TakeMission(const MissionCard& offer);
/// Takes a mission from that station's board, tells the stories and saves the game.
void AcceptMission(const MissionCard& offer, const std::string& station);
