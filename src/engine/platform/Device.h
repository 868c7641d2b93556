// What the machine says about itself. None of it needs a window.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The player's language as a lower-case code such as "en" or "zh"; "en" when the system names none.
std::string deviceLanguage();
/// Bytes that this process holds, and bytes that the machine has left.
std::uint64_t memoryUsed();
std::uint64_t memoryFree();
/// Gives the pages that the allocator holds free back to the machine. It takes a few milliseconds: for a moment when
/// the screen stands still.
void giveBackFreeMemory();

}  // namespace engine
