/*
 * Defines the colour constants and points the public names at them, so callers pass around
 * pointers to shared, unchanging objects.
 */
#include "rules/common/TextColor.h"

namespace {

// One object per ARGB value, which gives a bare number an address to point at. Two names with the
// same value would share one pointer.
template <std::uint32_t Argb>
constexpr TextColor kHud{Argb};

// clang-format off
constexpr TextColorScreens kBlue   {0xFF9FEBFF, "BG_ActiveMission"};
constexpr TextColorScreens kRed    {0xFFE8A9A9, "BG_FailedMission"};
constexpr TextColorScreens kGreen  {0xFFD0E8A9, "BG_CompleteMission"};
constexpr TextColorScreens kWhite  {0xFFFFFFFF, "BG_NonActiveMission"};
constexpr TextColorScreens kGold   {0xFFFFE2AD, "BG_storyMission"};
constexpr TextColorScreens kPurple {0xFFECD2FF, "BG_Purple"};
// clang-format on

}  // namespace

// The address of such a constant is known at compile time, so initialisers in other source files
// can already read these pointers.
const TextColor* const TextColor::Blue = &kHud<0xFF30B4FF>;
const TextColor* const TextColor::Red = &kHud<0xFFFF9393>;
const TextColor* const TextColor::Green = &kHud<0xFFB4BC39>;
const TextColor* const TextColor::BlueLight = &kHud<0xFFC7EDFF>;

const TextColorScreens* const TextColorScreens::Blue = &kBlue;
const TextColorScreens* const TextColorScreens::Red = &kRed;
const TextColorScreens* const TextColorScreens::Green = &kGreen;
const TextColorScreens* const TextColorScreens::White = &kWhite;
const TextColorScreens* const TextColorScreens::Gold = &kGold;
const TextColorScreens* const TextColorScreens::Purple = &kPurple;
