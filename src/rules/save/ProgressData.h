// The player's career: standing with stations, missions taken, bounties and fines, play time, story step and ranks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "rules/career/Voucher.h"

namespace engine {
class ByteArray;
}

class MissionCard;
struct GoodsType;

struct StationProgressData {
    std::string Name;
    double Reputation = 0;  ///< 0 to `ProgressData::kHighestReputation`.

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};

struct SystemProgressData {
    std::string Name;
    double Fine = 0;  ///< Unpaid credits.

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};

struct ProgressData {
    static constexpr double kHighestReputation = 100;

    std::vector<StationProgressData> stationProgress;
    std::vector<Ref<MissionCard>> missions;
    std::vector<Voucher> bounty;
    std::vector<SystemProgressData> systemProgress;
    double timeSpentInGame = 0;  ///< Seconds; stored whole. A slot is in use when this is above 0.
    int storyQuestID = -1;       ///< The main story's step at its last checkpoint; -1 before it starts.
    double tradeProgress = 0;
    double battleProgress = 0;
    double discoveryProgress = 0;

    double GetStationReputation(std::string_view station) const;
    void AddStationReputation(std::string_view station, double change);

    int GetSystemFine(std::string_view system) const;
    void AddSystemFine(std::string_view system, int amount);
    void ResetFine(std::string_view system);

    void AddBounty(std::string pirate, std::string system, int amount);
    int GetSystemBounty(std::string_view system) const;
    /// Removes the system's vouchers and returns their sum, which the caller pays out.
    int SellVouchers(std::string_view system);
    /// Drops the vouchers and fines that are worth nothing or that no station could settle.
    void CheckValidBounties();

    // An illegal job is one taken in a bar: it has no home station.
    bool CheckHasIllegalMission() const;
    bool CheckHasIllegalMissionCargo() const;
    /// The goods of the first illegal job, or null.
    const GoodsType* GetIllegalMissionCargoType() const;
    static constexpr const char* kLegalisedHomeStation = "Feraksis";
    /// Gives every illegal job that carries goods that home station.
    void MakeMissionLegal();

    void writeExternal(engine::ByteArray& out) const;
    void readExternal(engine::ByteArray& in);
};
