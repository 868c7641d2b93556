// The largest outside file of each kind that the game reads, and the largest picture that it decodes. Each is set far
// above what the game itself writes or ships (the figure after it), so that only a file padded, swapped or made by
// hand reaches it, and is refused before it is read whole or decoded.
#pragma once

#include <cstddef>

namespace engine::limits {

inline constexpr std::size_t kMegabyte = std::size_t{1} << 20;

/// A length in megabytes, as the game names one.
constexpr double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / kMegabyte;
}

/// A save slot, the settings, a backup or the cloud save: a game that has been to 5,000 systems stores 73 KB.
inline constexpr std::size_t kSave = 16 * kMegabyte;
/// A quest file: the longest of the game's own is 10 KB, in Russian.
inline constexpr std::size_t kQuest = 1 * kMegabyte;
/// A language file, or any other JSON or XML document among the assets: the longest shipped is 0.7 MB.
inline constexpr std::size_t kDocument = 8 * kMegabyte;
/// The stars-and-stations mod: the game's whole star catalogue is 0.7 MB.
inline constexpr std::size_t kWorldMod = 8 * kMegabyte;
/// A picture, such as a texture pack's page: the largest that the game writes is 1 MB, and 30 MB unpacked.
inline constexpr std::size_t kPicture = 64 * kMegabyte;
/// A music track, which is streamed rather than read whole: the game's own are 2 MB; an hour of MP3 is 150 MB.
inline constexpr std::size_t kMusic = 256 * kMegabyte;
/// config.json and the services' progress file, which hold a few lines.
inline constexpr std::size_t kConfig = 1 * kMegabyte;

/// The entries of a folder that the game reads, the rest left out in name order: the game's largest folder holds 184
/// pictures, and a player's a few dozen tracks, quests or pages.
inline constexpr std::size_t kMostEntries = 5'000;

/// A picture's sides and pixels, read from its header before it is decoded: the largest page that the game writes is
/// 908 x 8,139 pixels (7.4 million), and the largest that it ships 2,048 x 2,048. Each decoded page costs 4 bytes a
/// pixel, and a texture pack holds a dozen of them.
inline constexpr int kLongestSide = 16384;
inline constexpr long long kMostPixels = 8LL << 20;
/// A JPEG's scans, counted before it is decoded: each costs a pass over every pixel, however few bytes it takes. The
/// game's own JPEGs have one, and encoders write ten at most for a progressive one.
inline constexpr int kMostScans = 100;

}  // namespace engine::limits
