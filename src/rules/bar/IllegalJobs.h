// The murder contracts and smuggling runs that are offered in bars. They are missions without a home station.
#pragma once

#include <optional>
#include <string>

#include "rules/bar/BarTalk.h"
#include "rules/career/MissionCard.h"

namespace IllegalJobs {

struct Offer {
    Ref<MissionCard> job;
    BarTalk pitch;
};

/// Either kind, by even chances; nothing when there is no place to send the player. Draws from `Rndm`.
std::optional<Offer> MakeOffer(const std::string& system, const std::string& station);

/// Takes the job, tells the stories and saves the game.
void Accept(const MissionCard& job);

/// Pays the smuggling runs that end at this station, late ones too, up to the first whose goods are not all aboard.
/// Saves after each, and returns whether it paid any.
bool CheckIllegalMissionDone(const std::string& station);

}  // namespace IllegalJobs
