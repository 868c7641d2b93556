// What the pilot's deeds in flight do to his karma, and how bad karma wears off. The world says which deed was
// done; what it is worth is written here. The police's charges have their own table, with their fines.
#pragma once

namespace Karma {

enum class Deed {
    PirateGangBeaten,       ///< The gang that hailed him was fought to the last ship.
    LookedAway,             ///< Left a civilian to his attacker.
    CivilianSaved,          ///< From pirates.
    ExplorerSaved,          ///< From a swarm mother.
    PilotAided,             ///< A stranded pilot given what he asked for.
    DistressedPilotKilled,  ///< By the player's hand.
    StayedOutOfLawsFight,   ///< Asked to help the police against pirates, he would not.
    SidedWithLaw,           ///< And the pirates were beaten.
    SidedWithPirates,       ///< And they lived.
    PoliceAttacked,         ///< His first shot at a police ship.
};

/// What the deed adds to the karma.
int For(Deed deed);
/// Adds it in the live save, which tells the player.
void Credit(Deed deed);

/// Bad karma wears off by a point for each stretch of play. `lastEased` is the play time of the last point, and moves
/// on when another is due.
void WearOff(double playTime, double& lastEased);

}  // namespace Karma
