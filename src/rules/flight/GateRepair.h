// Repairing one side of a pair of warp gates. A side quest opens the offer, and makes one repair free.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "rules/common/Payloads.h"

class Save;

namespace GateRepair {

inline constexpr std::uint32_t kQuest = 100039;
inline constexpr std::uint32_t kPrice = 30'000'000;

/// The current step of the quest in each side-story slot.
using SideSteps = std::array<int, 3>;

struct Repaired {
    std::string partner;  ///< The system at the other end.
    bool partnerRepaired = false;
};

/// The assistant's offer at a broken gate; nothing until the quest has come that far.
std::optional<DialogText> Offer(const Save& save, const SideSteps& steps);
/// Takes the price and marks the system's side repaired. Changes nothing without a broken side or the means to pay.
std::optional<Repaired> Accept(Save& save, const std::string& system, const SideSteps& steps);
/// What the assistant says afterwards.
DialogText Report(const Repaired& gate);

}  // namespace GateRepair
