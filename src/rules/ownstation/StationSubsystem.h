// The own station's eight subsystems, and the sale of their next levels. What a level gives is in `OwnStationData`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct OwnStationData;

enum class SubsystemRefusal { None, QuestRequired, TooLittleTrade, AtMaximum, TooPoor };

struct StationSubsystem {
    const char* nameKey;
    const char* icon;
    std::uint32_t OwnStationData::*level;
    std::uint32_t maxLevel;
    /// One line on what the present level gives.
    std::string (*describe)(const OwnStationData&);
    std::uint32_t quest = 0;       ///< Must have been taken up before any level is sold; 0 for none.
    std::string_view action = {};  ///< By which stories learn of an upgrade.

    /// In the order shown.
    static const std::array<StationSubsystem, 8> all;

    // These are of the live game's station.
    std::uint32_t Level() const;
    std::uint32_t upgradeCost() const;
    /// The trade experience that the next level asks for.
    int TradeNeeded() const;
    SubsystemRefusal CheckUpgrade() const;
    SubsystemRefusal Upgrade() const;

    /// Sends the action if no level is left to buy, for a story that began to wait only after the last was bought.
    void ReportIfComplete() const;
};
