// The pirates' raids on the live game's own station. A raid begins when it is due and the storage is worth it. It
// becomes an encounter if the player is there, and is fought out without the player otherwise.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

struct ShipType;
struct StarSystemEvent;

namespace StationRaids {

/// Seconds of play from one raid to the next.
constexpr double eventPeriod = 600;

/// Advances the schedule to the present play time. Returns true when the raiders are due to appear before the player:
/// the caller then sends `MakeRaiders`' event and calls `MarkArrived`.
bool CheckEvents(bool playerIsHere);
/// Still to be placed. Draws from `Rndm`.
Ref<StarSystemEvent> MakeRaiders(const ShipType* playerModel);
void MarkArrived();
/// Fights out a raid whose encounter the player has left behind.
void SettleAbandoned();

/// What each guard learns from a raid beaten off, added to his experience.
double GuardExperienceOfBeatenRaid();

/// Without a surviving guard the storage is lost and the station damaged.
void SimulatePirateEvent();
void End();

std::uint32_t Ransom();
/// The raiders ask to see a full purse, whatever they demand.
bool CanOfferRansom();
/// Ends the raid.
void PayRansom();

}  // namespace StationRaids
