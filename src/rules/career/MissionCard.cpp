#include "rules/career/MissionCard.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "rules/common/Game.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/StationType.h"
#include "rules/goods/GoodsType.h"
#include "rules/ships/ShipType.h"

namespace {

// A function-local static gives one address for the whole run, which `HasTargetSystem` compares
// against.
const RealStar* NoSystem() {
    static const RealStar nameless;
    return &nameless;
}

const StationDBItem* NoStation() {
    static const StationDBItem none{.Name = "none", .system = "", .type = StationType::OrbitalDark, .fraction = ""};
    return &none;
}

// Having no target is not having the same target.
bool SameSystem(const MissionCard& a, const MissionCard& b) {
    return a.HasTargetSystem() && a.TargetSystem == b.TargetSystem;
}

bool SameStation(const MissionCard& a, const MissionCard& b) {
    return a.HasTargetStation() && a.TargetStation == b.TargetStation;
}

bool SameTerms(const MissionCard& a, const MissionCard& b) {
    return a.Type == b.Type && a.HomeStation == b.HomeStation && a.Level == b.Level;
}

}  // namespace

// Copies catalogue pointers as they stand, so the catalogues must be filled before a card is made.
MissionCard::MissionCard()
    : Type(MissionType::Mining),
      TargetSystem(NoSystem()),
      TargetStation(NoStation()),
      TargetShipType(ShipType::ION),
      TargetGoods(GoodsType::Alexandrite),
      Level(ReputationLevel::LowLevel) {}

Ref<MissionCard> MissionCard::Clone() const {
    auto copy = makeRef<MissionCard>(*this);
    copy->reserv = 0;
    // The cached home is dropped, so the copy looks it up again and can be given another
    // `HomeStation`.
    copy->_homeSystem = nullptr;
    return copy;
}

bool MissionCard::Failed() const {
    // With a duration of 600 seconds, a job taken at 1000 is still good at 1600 and fails after
    // that. Story and completed jobs do not expire.
    return !Story && !Complete && TimeStart != NeverFails && Game::PlayTime() - TimeStart > Type->_durationSeconds;
}

const RealStar* MissionCard::HomeSystem() const {
    if (!_homeSystem) {
        // Only a found star is cached; a failed lookup is tried again at the next call.
        // `HomeStation` should be set before the first success, as a later change does not refresh
        // the cache.
        if (const StationDBItem* home = DBs::GetStation(HomeStation)) _homeSystem = home->systemObject;
    }
    return _homeSystem;
}

bool MissionCard::HasTargetSystem() const {
    return TargetSystem != NoSystem();
}

bool MissionCard::HasTargetStation() const {
    return TargetStation != NoStation();
}

void MissionCard::SetTerms(const MissionType* type, const ReputationLevel* level) {
    Type = type;
    Level = level;
    // Changing `Level` directly later on leaves reward and reputation as they were.
    Reward = toInt(type->LevelReward(*level));
    Reputation = type->_reputationBase + level->_level;
}

void MissionCard::SetDestination(const RealStar& target, const RealStar& home) {
    TargetSystem = &target;
    Distance = std::sqrt(target.SquaredDistanceTo(home.x, home.y));
}

void MissionCard::SetDestination(const StationDBItem& target, const RealStar& home) {
    TargetStation = &target;
    // A station without a system object leaves the target system and distance untouched.
    if (target.systemObject) SetDestination(*target.systemObject, home);
}

// Kind, home station and level must match first; then each kind has its own test. Two bug hunts
// with equal pay are alike even for different stars, while two tourist trips need the same star.
bool MissionCard::Compare(const MissionCard& a, const MissionCard& b) {
    using Kind = MissionType;
    if (!SameTerms(a, b)) return false;
    const bool sameGoods = a.TargetGoods == b.TargetGoods;
    const bool sameReward = a.Reward == b.Reward;
    const bool sameName = a.TargetShipName == b.TargetShipName;

    const Kind* kind = a.Type;
    if (kind == Kind::Mining || kind == Kind::FindGoods) return sameGoods;
    if (kind == Kind::Courier) return SameStation(a, b);
    if (kind == Kind::MoneyHelp) return SameStation(a, b) && sameReward;
    if (kind == Kind::TransferGoods) return SameStation(a, b) && sameGoods;
    if (kind == Kind::Tourist) return SameSystem(a, b);
    if (kind == Kind::BugHunt) return SameSystem(a, b) || sameReward;
    if (kind == Kind::RescueMission || kind == Kind::CaravanHunt) return SameSystem(a, b) || sameReward || sameName;
    // The kinds left, such as pirate hunts, are alike if they share either the system or the
    // target's name.
    return SameSystem(a, b) || sameName;
}

// Stricter than `Compare`: the reward must match for every kind, and goods must match in count as
// well as type.
bool MissionCard::CompareFull(const MissionCard& a, const MissionCard& b) {
    using Kind = MissionType;
    if (!SameTerms(a, b) || a.Reward != b.Reward) return false;
    const bool sameLoad = a.TargetGoods == b.TargetGoods && a.TargetGoodsCount == b.TargetGoodsCount;

    const Kind* kind = a.Type;
    if (kind == Kind::Mining || kind == Kind::FindGoods) return sameLoad;
    if (kind == Kind::Courier || kind == Kind::MoneyHelp) return SameStation(a, b);
    if (kind == Kind::TransferGoods) return SameStation(a, b) && sameLoad;
    if (kind == Kind::Tourist) return SameSystem(a, b);
    if (kind == Kind::PirateHunt) return SameSystem(a, b) && a.TargetShipName == b.TargetShipName;
    return false;
}
