#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "rules/career/MissionType.h"

namespace engine {
class ByteArray;
}

struct GoodsType;
struct MarketSource;
struct RealStar;
struct ShipType;
struct StationDBItem;

/// One mission: an offer on a board, a story or quest job, or a job taken and kept in the save.
class MissionCard : public RefCounted {
public:
    /// `TimeStart` of a card that never runs out of time.
    static constexpr int NeverFails = std::numeric_limits<int>::max();
    /// `TimeStart` of a card that has been failed outright.
    static constexpr int ForcedFailure = std::numeric_limits<int>::min();
    /// As a level cap: draw among all levels.
    static constexpr int AnyLevel = -1;
    /// As a delivery's reach: the higher the level, the farther.
    static constexpr double DistanceByLevel = -1;

    const MissionType* Type;
    int Reward = 0;  ///< Credits; for `MoneyHelp`, what the player gives.
    double Reputation = 0;
    const RealStar* TargetSystem;        ///< Never null: a card without one points at a nameless star.
    double Distance = 0;                 ///< Light years from home, in the galactic plane.
    const StationDBItem* TargetStation;  ///< Never null: a card without one points at a station named "none".
    std::string TargetShipName;
    const ShipType* TargetShipType;
    double TargetShipHull = 1;
    const GoodsType* TargetGoods;
    int TargetGoodsCount = 0;
    int reserv = 0;  ///< Saved and read back, otherwise unused.
    const ReputationLevel* Level;
    std::string HomeStation;  ///< Empty for an illegal job taken in a bar.
    bool Complete = false;
    int TimeStart = 0;  ///< Seconds of play at acceptance.
    bool Story = false;

    MissionCard();

    Ref<MissionCard> Clone() const;
    /// Whether time has run out on the live save's clock.
    bool Failed() const;
    /// The star of the home station, or null.
    const RealStar* HomeSystem() const;
    bool HasTargetSystem() const;
    bool HasTargetStation() const;

    void writeExternal(engine::ByteArray& out) const;
    /// Into a new card. Whatever the catalogues no longer know keeps its default.
    void readExternal(engine::ByteArray& in);

    /// Sets kind and level, with the reward and reputation that go with them.
    void SetTerms(const MissionType* type, const ReputationLevel* level);
    /// Sets the target system and its distance from `home`.
    void SetDestination(const RealStar& target, const RealStar& home);
    /// Sets the target station with its system, and that system's distance from `home`.
    void SetDestination(const StationDBItem& target, const RealStar& home);

    /// Whether two offers are too alike to stand on one board.
    static bool Compare(const MissionCard& a, const MissionCard& b);
    /// Whether two cards are the very same offer.
    static bool CompareFull(const MissionCard& a, const MissionCard& b);

    // The generators draw from `Rndm` where it stands, leave `HomeStation` empty, and give null when nothing fits.
    using Market = std::vector<MarketSource>;
    static Ref<MissionCard> MakeFindGoods(const Market& market);
    static Ref<MissionCard> MakeCourier(const std::string& system, const std::string& station, int levelCap = AnyLevel,
                                        double maxDistance = 15);
    static Ref<MissionCard> MakeMoneyHelp(const std::string& system, const std::string& station,
                                          int levelCap = AnyLevel);
    static Ref<MissionCard> MakeDeliverGoods(const Market& market, const std::string& system,
                                             const std::string& station, int levelCap = AnyLevel,
                                             double maxDistance = DistanceByLevel);
    static Ref<MissionCard> MakePirateHunt(const std::string& system, const std::string& station,
                                           int levelCap = AnyLevel);
    static Ref<MissionCard> MakeMining();
    static Ref<MissionCard> MakeTourist(const std::string& system);
    static Ref<MissionCard> MakeContractMurder(const std::string& system, const std::string& station,
                                               int levelCap = AnyLevel, double maxDistance = 15);
    static Ref<MissionCard> MakeRescueMission(const std::string& system);
    static Ref<MissionCard> MakeBugHunt(const std::string& system);
    static Ref<MissionCard> MakeCaravanHunt(const std::string& system, const std::string& station,
                                            int levelCap = AnyLevel, double maxDistance = 25);
    static Ref<MissionCard> MakeIntimidate(const std::string& system, const std::string& station,
                                           int levelCap = AnyLevel, double maxDistance = 15);

private:
    mutable const RealStar* _homeSystem = nullptr;
};

using MissionCards = std::vector<Ref<MissionCard>>;

/// Older saves hold mining jobs for metals, which can no longer be mined. Turns each into a job for a mineral.
void FixOldMiningMissions(const MissionCards& missions);
