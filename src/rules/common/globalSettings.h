// Gameplay figures that several parts of the game share. Distances are in system units unless a line says otherwise.
#pragma once

#include <cstdint>

struct ShipLevel;
struct ShipType;

namespace globalSettings {

/// The model of a new game's ship.
const ShipType* startShip();
/// The skill level of the player's ship.
const ShipLevel* startShipLevel();

// Flight and combat
inline constexpr bool damageActive = true;
inline constexpr bool shipsSelectable = true;
inline constexpr int warpPrepareTimeNormal = 5;          ///< Seconds a jump charges.
inline constexpr int warpPrepareTimeBattle = 45;         ///< The same while mass-locked.
inline constexpr double shipAttackDistanceScale = 0.72;  ///< The share of its range within which a weapon fires.
inline constexpr double nearStationNPC_dist = 40;        ///< Closer than this, a ship is near a station.

// Other ships
inline constexpr int shipNPCViewDistance = 300;  ///< How far a ship sees loose cargo.
inline constexpr int toFarDistanceForNPC = 300;  ///< Beyond this a ship gives up the chase.
inline constexpr int resetWeaponsTimeNPC = 7;    ///< Seconds until failed weapons are tried again.
inline constexpr double minersPercent = 0.2;     ///< The share of traders that mine where there is a belt.

// Rare things appear when a draw in [0, 100) is above these
inline constexpr int automatonChance = 60;
inline constexpr int zentarksChance = 60;
inline constexpr int anglersChance = 92;
inline constexpr int stormChance = 80;

// Deep space begins beyond both of these, in light years
inline constexpr int distFromSolToDiscover = 300;
inline constexpr int distFromVoidToDiscover = 150;

// Mining and trade
inline constexpr int asteroidsRockToIceTemp = 250;  ///< A warmer belt is rock, any other ice.
inline constexpr int miningOneItemSec = 1;
inline constexpr int materialCountMax = 50;  ///< Of each craft material.
inline constexpr double minStationRep = 0;
inline constexpr std::uint32_t marketUpdateSec = 4000;  ///< Ticks of the market clock between rotations.

// View and touch
inline constexpr double ScrollMinShift = 10;  ///< UI units of vertical travel beyond which a touch is a scroll.
inline constexpr double zoomMax = 0.3;        ///< Bounds of the automatic zoom's offset.
inline constexpr double zoomMin = -0.2;

}  // namespace globalSettings

namespace globalSettings2 {

inline constexpr double mining = 40;                      ///< Minerals are worth this many times their listed cost.
inline constexpr int uncommonMineralsCount = 2;           ///< The last minerals, which no belt or mission offers.
inline constexpr int timeCoreMining = 40;                 ///< Seconds until a seismic charge goes off.
inline constexpr double coreMiningAsteroidChance = 0.05;  ///< That a belt asteroid has a core worth cracking.
inline constexpr double MaxSpeedFireCorrect = 2.5;        ///< Shots lead only targets slower than this on both axes.

}  // namespace globalSettings2
