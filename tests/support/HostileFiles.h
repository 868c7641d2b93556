// Files made the way a careless modder, a damaged disk or a prank makes them, for the tests of what the game reads.
#pragma once

#include <cstdint>
#include <string>

/// A PNG whose header gives it `side` x `side` pixels of one bit, with only a few hundred bytes of its deflated zero
/// rows after it: what the header says is all that a decoder needs in order to set the whole picture aside.
std::string OneBitPng(std::uint32_t side);
std::string OneBitPng(std::uint32_t width, std::uint32_t height);

/// A grey progressive JPEG of that size whose every scan is a few bytes of one run of empty blocks over the whole
/// picture: each costs the decoder a pass over every pixel.
std::string ManyScanJpeg(std::uint16_t width, std::uint16_t height, int scans);

/// A WAV file of 16-bit samples whose header gives `rate` and `channels`, with `bytes` of silence for its samples.
std::string WavFile(std::uint32_t rate, std::uint16_t channels, std::uint32_t bytes);

/// One header of an MP3 frame, then `bytes` of junk: what a cut download or a renamed file may hold.
std::string JunkMp3(std::size_t bytes);

/// Makes `path` a named pipe that nothing writes to: opening it for reading waits for ever.
void MakePipe(const std::string& path);
/// Gives the file `bytes` in all, the part beyond its content a hole of zeros that takes no room on the disk.
void Lengthen(const std::string& path, std::uint64_t bytes);
