// How a mission stands at this moment, and the four lines that say so on its card.
#pragma once

#include <string>
#include <string_view>

class MissionCard;

enum class MissionState { Ready, Failed, Running, Story, OnOffer };

struct MissionSummary {
    MissionState state = MissionState::OnOffer;
    /// An offer above the player's reputation.
    bool locked = false;
    /// It can be handed in although nothing in flight has marked it complete.
    bool forceCompleted = false;

    std::string title;
    std::string reputation;
    std::string destination;
    std::string reward;

    /// `station` is the one whose board shows the card, or empty in flight.
    /// A mission that was failed outright loses its `Complete` here.
    static MissionSummary Of(MissionCard& card, bool accepted, std::string_view station);
};

/// The reputation, 0 to 100, that decides which of a station's missions are open.
double MissionReputation(std::string_view station);
/// Units of the mission's goods in the player's hold.
int GoodsHeldFor(const MissionCard& card);
