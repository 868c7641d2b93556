// The makers of mission cards. A board calls them one after another on one seeded sequence, so every draw counts,
// also those taken before a maker gives up.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Numbers.h"
#include "rules/career/MissionCard.h"
#include "rules/career/NameGenerator.h"
#include "rules/common/Rndm.h"
#include "rules/common/globalSettings.h"
#include "rules/galaxy/DBs.h"
#include "rules/goods/GoodsType.h"
#include "rules/goods/MarketSource.h"
#include "rules/goods/MarketType.h"
#include "rules/ships/ShipType.h"

namespace {

using Card = Ref<MissionCard>;
using S = ShipType;

// Levels run from 0 to 3, and this is the bound above them.
constexpr int kLevels = 4;
constexpr double kHuntRange = 15;              ///< Light years.
constexpr double kDeliveryRangePerLevel = 15;  ///< Light years.
constexpr double kSwarmRange = 100;            ///< Light years.
constexpr int kVoyageRangePerLevel = 100;      ///< Light years.
constexpr int kAnyPolice = -1;
constexpr int kPoliced = 1;

// A level outside the catalogue throws, because of `at`.
Card NewCard(const MissionType* type, int level) {
    Card card = makeRef<MissionCard>();
    card->SetTerms(type, ReputationLevel::AllTypes.at(level));
    return card;
}

// The cap is exclusive: 2 gives level 0 or 1, and `AnyLevel` gives 0 to 3.
int DrawLevel(int cap, int lowest = 0) {
    return Rndm::integer(lowest, cap == MissionCard::AnyLevel ? kLevels : cap);
}

// clang-format off
S::List PirateShips(int level) {
    switch (level) {
        case 0:  return {S::ION, S::ATOM, S::CHASER};
        case 1:  return {S::VERTEX, S::KLA6, S::HAWK, S::PANGOLINMK2, S::PHOENIX, S::FALCON, S::WASP};
        case 2:  return {S::KLA8M, S::AVANT, S::ZEUS, S::SCORPION, S::OVERSEER, S::SPECTER, S::VIKING, S::VALKIRIA,
                         S::GLADIATOR, S::THERION};
        // Serves level 3, the highest that `DrawLevel` gives without a cap.
        default: return {S::MANTIS, S::CARDINAL, S::GOLIATH, S::NEMESIS, S::HYPERION, S::TITAN, S::DISCORDIA};
    }
}

// Level 0 has no case and would get the top ships. `MakeCaravanHunt` turns such cards away before
// it asks.
S::List CaravanShips(int level) {
    switch (level) {
        case 1:  return {S::DELVER, S::BURAN};
        case 2:  return {S::KLA9, S::PORTER, S::DELVER};
        default: return {S::HYPERION, S::KRAKEN, S::GRINDER};
    }
}
// clang-format on

/// Those with a price on their head fly what pirates fly, and some working ships too.
S::List VictimShips(int level) {
    // Starting from the pirates' list, level 1 grows from seven models to eight and level 3 from
    // seven to nine.
    S::List ships = PirateShips(level);
    if (level == 1) ships.push_back(S::DELVER);
    if (level == 3) ships.insert(ships.end(), {S::GRINDER, S::KRAKEN});
    return ships;
}

// Extra credits for the toughest models, added to the level's reward.
int TargetBonus(const ShipType* model) {
    if (model == S::HYPERION || model == S::TITAN || model == S::DISCORDIA) return 1'600'000;
    return model == S::NEMESIS ? 400'000 : 0;
}

/// A card for a named pilot in another system that has a station.
Card DrawNamedTarget(const MissionType* type, const std::string& system, const std::string& station, int levelCap,
                     double maxDistance, int minPolice) {
    // The level is drawn before the search, so this draw is spent even when no station fits.
    Card card = NewCard(type, DrawLevel(levelCap));
    const StationDBItem* nearby = DBs::GetNextStation(system, station, maxDistance, false, minPolice);
    if (!nearby || !nearby->systemObject) return nullptr;
    // `system` must be a name the catalogue knows, because the lookup is dereferenced at once.
    card->SetDestination(*nearby->systemObject, *DBs::GetSystem(system));
    // Drawn after the search has succeeded, so a failed search takes no name from the sequence.
    card->TargetShipName = NameGenerator::GetName();
    return card;
}

Card WithTargetShip(const Card& card, S::List (*shipsOfLevel)(int)) {
    // Passes a failed draw on, which lets the makers chain the two steps without a check of their
    // own.
    if (!card) return nullptr;
    card->TargetShipType = Rndm::pick(shipsOfLevel(card->Level->_level));
    // Adds to the reward that `SetTerms` has set, so it has to come after it.
    card->Reward += TargetBonus(card->TargetShipType);
    return card;
}

int DrawBudget(const MissionCard& card) {
    // A level reward of 10000 gives a budget between 8000 and 12000.
    return toInt(card.Type->LevelReward(*card.Level) * Rndm::float_(0.8, 1.2));
}

/// Picks goods that the budget can buy among the fitting rows. The card pays the budget plus what the goods are worth.
template <class Fits>
bool DrawLoad(MissionCard& card, const MissionCard::Market& market, int budget, int maxCount, Fits fits) {
    std::vector<const MarketSource*> candidates;
    for (const MarketSource& row : market) {
        // The price must be below the budget, so at least one unit can be afforded.
        if (fits(row) && row.price < budget) candidates.push_back(&row);
    }
    // Returns before the pick, so an empty choice takes no draw here.
    if (candidates.empty()) return false;

    const MarketSource* row = Rndm::pick(candidates);
    card.TargetGoods = row->goods;
    // A budget of 10000 at a price of 3000 buys 3 units, and the card pays 10000 + 9000 = 19000.
    // With a limit of 2 units it pays 16000. `maxCount` must be at least 1 for the clamp to hold.
    card.TargetGoodsCount = std::clamp(toInt(static_cast<double>(budget) / row->price), 1, maxCount);
    card.Reward = budget + card.TargetGoodsCount * row->price;
    return true;
}

bool IsMineral(const GoodsType* goods) {
    return goods->_market == MarketType::Minerals;
}

bool IsEscapePod(const GoodsType* goods) {
    return goods == GoodsType::EscapePod || goods == GoodsType::EscapePodRare || goods == GoodsType::EscapePodPirate ||
           goods == GoodsType::EscapePodRarePirate;
}

/// A trip to a far star, paid by the distance. Where a level has no star in reach, the next one up is tried.
Card DrawVoyage(const MissionType* type, const std::string& system, bool commonStarsAllowed) {
    // Starts at a random level and climbs. Levels below the drawn one are not tried, and a search
    // that fails at level 3 gives null.
    for (int level = DrawLevel(kLevels); level < kLevels; ++level) {
        // Level 1 has an outer range of 200 light years, with 100 passed beside it.
        const int outer = kVoyageRangePerLevel * (level + 1);
        const RealStar* star = DBs::GetNextTouristSystem(system, outer, outer / 2.0, commonStarsAllowed);
        if (!star) continue;
        Card card = NewCard(type, level);
        card->SetDestination(*star, *DBs::GetSystem(system));
        // Replaces the flat reward from `SetTerms`, and needs the distance that `SetDestination`
        // has just stored. A level reward of 9000 with range 200 and distance 150 pays 6750.
        card->Reward = toInt(type->LevelReward(*card->Level) * card->Distance / outer);
        return card;
    }
    return nullptr;
}

// Tested from the dearest down, so the first match wins: a cost of 0.24 is already high, 0.22 is
// medium and 0.1 is low.
const ReputationLevel* MiningLevel(const GoodsType& mineral) {
    if (mineral._basicCost >= 1) return ReputationLevel::VeryHighLevel;
    if (mineral._basicCost >= 0.24) return ReputationLevel::HighLevel;
    return mineral._basicCost >= 0.2 ? ReputationLevel::MediumLevel : ReputationLevel::LowLevel;
}

int MiningCount(double cost) {
    // Cheap minerals are asked for in bulk: a cost of 0.5 gives 3.5 squared, 12.25, so 13 units.
    // The floor of 1 keeps the count at 2 or more, as with a cost of 3.5.
    return toInt(std::max(1.0, (4 - cost) * (4 - cost))) + 1;
}

}  // namespace

Card MissionCard::MakeFindGoods(const Market& market) {
    const int level = DrawLevel(kLevels);
    Card card = NewCard(MissionType::FindGoods, level);
    const int budget = DrawBudget(*card);
    // The limit grows with the square of the level: at level 2 a drawn factor of 3 allows 27
    // units.
    const int maxCount = (level + 1) * (level + 1) * Rndm::integer(2, 6);
    // A factor above 1 marks goods that the station pays extra for. Minerals are left to the
    // mining jobs.
    const auto inDemand = [](const MarketSource& row) { return row.sellbuyKoef > 1 && !IsMineral(row.goods); };
    if (!DrawLoad(*card, market, budget, maxCount, inDemand)) return nullptr;
    // Tested after the pick, so drawing one of these costs the whole offer instead of leading to
    // another pick. Moving the test into the filter would change what the seeded sequence yields.
    if (card->TargetGoods == GoodsType::Drone || IsEscapePod(card->TargetGoods)) return nullptr;
    return card;
}

Card MissionCard::MakeCourier(const std::string& system, const std::string& station, int levelCap, double maxDistance) {
    // The level is drawn ahead of the station search, and so is spent even if no target is found.
    Card card = NewCard(MissionType::Courier, DrawLevel(levelCap));
    const StationDBItem* target = DBs::GetNextStation(system, station, maxDistance);
    if (!target) return nullptr;
    card->SetDestination(*target, *DBs::GetSystem(system));
    return card;
}

Card MissionCard::MakeMoneyHelp(const std::string& /*system*/, const std::string& station, int levelCap) {
    // The lowest level here is 1, so the sum that the player gives is not taken from level 0.
    Card card = NewCard(MissionType::MoneyHelp, DrawLevel(levelCap, 1));
    const StationDBItem* home = DBs::GetStation(station);
    if (!home) return nullptr;
    // Set directly, so reward and reputation keep the values of the drawn level. As all these
    // cards then share one level, `Compare` tells them apart by their reward.
    card->Level = ReputationLevel::MediumLevel;
    // The job ends where it began. The target is assigned without `SetDestination`, and the
    // distance stays 0.
    card->TargetStation = home;
    if (home->systemObject) card->TargetSystem = home->systemObject;
    return card;
}

Card MissionCard::MakeDeliverGoods(const Market& market, const std::string& system, const std::string& station,
                                   int levelCap, double maxDistance) {
    const int level = DrawLevel(levelCap);
    const int size = level + 1;
    // Level 2 has size 3 and so reaches 45 light years. The exact comparison works because the
    // marker is passed on unchanged.
    if (maxDistance == DistanceByLevel) maxDistance = size * kDeliveryRangePerLevel;
    const StationDBItem* target = DBs::GetNextStation(system, station, maxDistance, false);
    // Leaves before the budget and count are drawn, so a failed search takes fewer draws than a
    // failed load.
    if (!target) return nullptr;

    Card card = NewCard(MissionType::TransferGoods, level);
    const int budget = DrawBudget(*card);
    // The limit grows with the cube of the size: at level 1 a drawn factor of 3 allows 24 units.
    const int maxCount = size * size * size * Rndm::integer(2, 4);
    // A factor below 1 marks goods that the station itself sells, so the player can buy the load
    // there.
    const auto onSale = [](const MarketSource& row) { return row.sellbuyKoef < 1; };
    if (!DrawLoad(*card, market, budget, maxCount, onSale)) return nullptr;
    // As in `MakeFindGoods`, an unsuitable pick gives up the offer and is not redrawn.
    if (card->TargetGoods == GoodsType::Drone || IsMineral(card->TargetGoods)) return nullptr;
    card->SetDestination(*target, *DBs::GetSystem(system));
    return card;
}

Card MissionCard::MakePirateHunt(const std::string& system, const std::string& station, int levelCap) {
    // The inner call takes its draws for level, station and name before the ship is picked.
    // Another order would change the cards a seed yields.
    return WithTargetShip(DrawNamedTarget(MissionType::PirateHunt, system, station, levelCap, kHuntRange, kAnyPolice),
                          PirateShips);
}

Card MissionCard::MakeContractMurder(const std::string& system, const std::string& station, int levelCap,
                                     double maxDistance) {
    // Differs from a pirate hunt in its police limit, its ship list and a range that the caller
    // can set.
    return WithTargetShip(
        DrawNamedTarget(MissionType::ContractMurder, system, station, levelCap, maxDistance, kPoliced), VictimShips);
}

Card MissionCard::MakeIntimidate(const std::string& system, const std::string& station, int levelCap,
                                 double maxDistance) {
    return WithTargetShip(DrawNamedTarget(MissionType::Intimidate, system, station, levelCap, maxDistance, kPoliced),
                          VictimShips);
}

Card MissionCard::MakeCaravanHunt(const std::string& system, const std::string& station, int levelCap,
                                  double maxDistance) {
    constexpr int kUnitsPerLevel = 15;
    Card card = DrawNamedTarget(MissionType::CaravanHunt, system, station, levelCap, maxDistance, kPoliced);
    // A card at the lowest level is dropped after its station and name have been drawn, so those
    // draws still count.
    if (!card || card->Level == ReputationLevel::LowLevel) return nullptr;

    using G = GoodsType;
    const int level = card->Level->_level;
    const GoodsType* loot[] = {G::BattleWeapons, G::BasicMedicines, G::NanoMedicines,
                               G::Robotics,      G::NaturalFabrics, G::Leather};
    card->TargetGoods = Rndm::pick(loot);
    // At level 2 the count starts from 30, and the draw adds a few units.
    card->TargetGoodsCount = level * kUnitsPerLevel + Rndm::integer(0, 5);
    card->TargetShipType = Rndm::pick(CaravanShips(level));
    // Of the caravan lists, only the top level's has this model. A count of 48 becomes 72.
    if (card->TargetShipType == S::HYPERION) card->TargetGoodsCount = toInt(card->TargetGoodsCount * 1.5);
    return card;
}

Card MissionCard::MakeMining() {
    const auto& minerals = GoodsType::enumMinerals;
    // Relies on the uncommon minerals standing at the end of the list: of 10 with 3 uncommon,
    // indexes 0 to 6 can be drawn.
    const int common = static_cast<int>(minerals.size()) - globalSettings2::uncommonMineralsCount;
    const GoodsType* mineral = minerals.at(Rndm::integer(0, common));

    // The level follows from the mineral instead of a draw, so dearer minerals pay at a higher
    // level.
    Card card = NewCard(MissionType::Mining, MiningLevel(*mineral)->_level);
    card->TargetGoods = mineral;
    card->TargetGoodsCount = MiningCount(mineral->_basicCost / globalSettings2::mining);
    return card;
}

Card MissionCard::MakeTourist(const std::string& system) {
    // Common stars are refused here, while rescue missions accept them.
    return DrawVoyage(MissionType::Tourist, system, false);
}

Card MissionCard::MakeRescueMission(const std::string& system) {
    Card card = DrawVoyage(MissionType::RescueMission, system, true);
    // Takes a name from the sequence just when the voyage was found.
    if (card) card->TargetShipName = NameGenerator::GetName();
    return card;
}

Card MissionCard::MakeBugHunt(const std::string& system) {
    // The range is the same at each level, so a retry raises the level without looking farther.
    // The reward stays that of the level, whatever the distance.
    for (int level = DrawLevel(kLevels); level < kLevels; ++level) {
        const RealStar* star = DBs::GetNextTouristSystem(system, kSwarmRange, 0, true);
        if (!star) continue;
        Card card = NewCard(MissionType::BugHunt, level);
        card->SetDestination(*star, *DBs::GetSystem(system));
        return card;
    }
    return nullptr;
}

void FixOldMiningMissions(const MissionCards& missions) {
    for (const Card& card : missions) {
        // Other jobs pass through unchanged, and so does a card that already asks for a mineral.
        if (card->Type != MissionType::Mining || card->TargetGoods->_market != MarketType::Metals) continue;
        const auto priceGap = [&](const GoodsType* mineral) {
            // Reads the card's old metal, so the search has to finish before `TargetGoods` is
            // replaced.
            return std::abs(mineral->_basicCost - card->TargetGoods->_basicCost);
        };
        // For a metal at 0.5 and minerals at 0.2 and 0.45, the second is chosen. On a tie the
        // first in the list wins. The list must not be empty.
        const GoodsType* mineral = std::ranges::min(GoodsType::enumMinerals, {}, priceGap);
        card->TargetGoods = mineral;
        card->TargetGoodsCount = MiningCount(mineral->_basicCost);
        // The pay follows the new mineral's own level, though the card itself is then marked low.
        // Its reputation is left as saved.
        card->Reward = toInt(card->Type->LevelReward(*MiningLevel(*mineral)));
        card->Level = ReputationLevel::LowLevel;
    }
}
