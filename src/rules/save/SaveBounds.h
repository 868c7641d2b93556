// What the figures of a saved game can be: the ranges that the game itself produces, with room. A save comes from the
// player's folder, a backup or the cloud, where a damaged disk or a careless hand may have been, so every read game is
// held to them before it is shown or played. Play holds what it changes to the same ranges, and a game is written only
// as its reader takes it, so that the game's own saves are always its own to read.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

class Save;

namespace SaveBounds {

/// Seconds: twenty years of play without a pause.
inline constexpr double kMostPlayTime = 20 * 365.25 * 24 * 3600;
/// Credits earned in trade, fights or exploration: a thousand times what a full purse holds.
inline constexpr double kMostRankPoints = 1000.0 * UINT32_MAX;
/// An unpaid fine, in credits: no more than a purse holds.
inline constexpr double kMostFine = UINT32_MAX;
/// A wingman's hull and shields, in percent of the most; a charge may pass its most, but the packed figure stops here.
inline constexpr int kMostWingmanPercent = 100;
/// Rating battles won: the save has one byte for them.
inline constexpr int kMostRatingBattles = UINT8_MAX;
/// A side quest's step. The longest quest the game ships has fifteen.
inline constexpr int kMostQuestStep = 1000;
/// Goods that a mission asks to be brought, as a saved card reads them.
inline constexpr int kMostMissionGoods = 10'000;
/// Milliseconds since 1970: the last moment that a date can hold.
inline constexpr double kLatestSaveTime = 8.64e15;
/// The bytes of a system's name. The catalogue's longest has a few dozen.
inline constexpr std::size_t kLongestSystemName = 200;

/// Hull or shield points of a module that is fitted to no ship of a known model: far above the strongest ship's.
inline constexpr double kMostUnfittedPoints = 1e7;

/// A time on the play clock as a save holds it. The clock itself runs on past the most, since every timer of the game
/// is measured on it; what is stored stops there.
inline double StoredPlayTime(double seconds) {
    return std::min(seconds, kMostPlayTime);
}

/// Adds earned credits, or takes them back, to rank points, a station's trade or a guard's experience, which stop at 0
/// and at the most.
inline void AddRankPoints(double& points, double change) {
    points = std::clamp(points + change, 0.0, kMostRankPoints);
}

/// Brings each figure of the game that lies outside its range to the nearest bound (NaN to the least), a save time to
/// 0, and a system name that no system could have back to "-"; drops goods that no goods is called or of no unit, and
/// what does not fit the hold or the storage. The ranges of a ship's modules are those of the ship that they are
/// fitted to: fuel within its tank, hull and shields within its most. Returns what was changed, as "story step 257
/// (-1 to 71)" and so on joined by "; ", or nothing when all was in range.
std::string CutToBounds(Save& save);

}  // namespace SaveBounds
