/*
 * Fills a station's board with mission cards drawn from a random sequence that is reseeded from
 * the movement seed and the station seed. `Generate` first trims the memory of handed-in cards,
 * then looks up the station and lets a `Board` offer pirate or honest work, followed by a possible
 * long trip. Each new card goes through `Board::Add`, which drops those that match a card already
 * on the board, in the player's progress or among the handed-in ones. The order of the random
 * draws matters: adding, removing or moving one changes the offers that come after it.
 */
#include "rules/career/MissionGenerator.h"

#include <algorithm>

#include "rules/career/FactionType.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/WorldState.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/quests/MainStory.h"
#include "rules/save/Save.h"
#include "rules/ships/ShipType.h"

namespace {

constexpr size_t kRememberedHandIns = 6;
constexpr int kBeginnerCardsWanted = 3;
constexpr int kLowestLevelOnly = 0;
constexpr double kPirateRange = 60;         ///< Light years.
constexpr double kLongHaulHomeRange = 100;  ///< Light years from Sol.
constexpr uint32_t kAutomatonQuest = 100009;
constexpr const char* kAutomatonHaunts[] = {"Electra", "HIP 21038", "Alcyone", "HIP 14111",
                                            "Atlas",   "Maia",      "Celaeno", "HIP 17694"};

/// One station's board while it is being filled.
class Board {
public:
    MissionCards cards;

    // The board keeps references to the market, the system name and the station record, so all
    // three must outlive it. In `Generate` they do, because the board is a local there.
    Board(const MissionCard::Market& market, const std::string& system, const StationDBItem& station)
        : _market(market),
          _system(system),
          _station(station.Name),
          _faction(station.fraction),
          _restricted(MainStory::IsStorySystem(system)) {}

    /// False when the galaxy lacks a place that the board needs.
    bool Fill() {
        if (_faction == FactionType::Pirates->_typeName) {
            AddPirateWork();
        } else {
            AddHonestWork();
        }
        // In a story system the long trip is skipped and the board counts as complete. A false
        // result makes `Generate` throw away the cards that were already added.
        return _restricted || AddLongHaul();
    }

private:
    // A null card is ignored, so a maker that finds nothing to offer can return null. The home
    // station is filled in before the comparison, so `Compare` sees it on the new card. A dropped
    // card is not replaced.
    void Add(const Ref<MissionCard>& card) {
        if (!card) return;
        card->HomeStation = _station;
        const auto holdsAlike = [&](const MissionCards& list) {
            return std::ranges::any_of(
                list, [&](const MissionCard* other) { return other && MissionCard::Compare(*card, *other); });
        };
        if (holdsAlike(Game::save->_progress.missions) || holdsAlike(MissionGenerator::DoneMissions)) return;
        if (!holdsAlike(cards)) cards.push_back(card);
    }

    template <class Make>
    void AddSome(int fewest, int most, Make make) {
        // The upper end passed is one above `most`, so a call with 2 and 3 asks for `integer(2,
        // 4)`. The number drawn counts attempts, not cards, since `Add` may refuse some of them.
        for (int left = Rndm::integer(fewest, most + 1); left > 0; --left) Add(make());
    }

    // Only cards that made it onto the board count: with two of the lowest level the answer is
    // yes, with three it is no. Levels are shared table rows, so comparing pointers is enough.
    // Story systems get no beginner work.
    bool NeedsBeginnerWork() const {
        const auto isEasy = [](const MissionCard* card) { return card->Level == ReputationLevel::LowLevel; };
        return !_restricted && std::ranges::count_if(cards, isEasy) < kBeginnerCardsWanted;
    }

    void AddPirateWork() {
        // The four makers are used as plain function pointers, so they must share one signature
        // for this list to compile. Their order here is also the order of their draws.
        for (const auto make : {MissionCard::MakeCourier, MissionCard::MakeContractMurder, MissionCard::MakeCaravanHunt,
                                MissionCard::MakeIntimidate}) {
            AddSome(1, 3, [&] { return make(_system, _station, MissionCard::AnyLevel, kPirateRange); });
        }
        // This has to follow the general offers, because it counts the easy cards among them. The
        // extra cards are still subject to the duplicate check, so the wanted number is a trigger
        // and not a promise.
        if (NeedsBeginnerWork()) {
            Add(MissionCard::MakeCourier(_system, _station, kLowestLevelOnly, kPirateRange));
            Add(MissionCard::MakeDeliverGoods(_market, _system, _station, kLowestLevelOnly, kPirateRange));
            Add(MissionCard::MakeFindGoods(_market));
        }
    }

    void AddHonestWork() {
        // Story systems skip these four kinds, the voyages and the beginner cards, which leaves
        // mining, courier work and possibly the automaton hunt.
        if (!_restricted) {
            AddSome(2, 3, [&] { return MissionCard::MakeFindGoods(_market); });
            AddSome(1, 1, [&] { return MissionCard::MakeMoneyHelp(_system, _station); });
            AddSome(2, 3, [&] { return MissionCard::MakeDeliverGoods(_market, _system, _station); });
            AddSome(2, 3, [&] { return MissionCard::MakePirateHunt(_system, _station); });
        }
        if (_station == "Frontier Lab") AddAutomatonHunt();
        AddSome(2, 3, MissionCard::MakeMining);
        AddSome(1, 3, [&] { return MissionCard::MakeCourier(_system, _station); });
        if (!_restricted) AddVoyages();
        if (NeedsBeginnerWork()) {
            Add(MissionCard::MakeCourier(_system, _station, kLowestLevelOnly));
            Add(MissionCard::MakePirateHunt(_system, _station, kLowestLevelOnly));
            Add(MissionCard::MakeDeliverGoods(_market, _system, _station, kLowestLevelOnly));
        }
    }

    // Stations with a faction offer tourist trips. Those whose faction is "None" offer rescues
    // instead, joined by bug hunts once the main story has reached the alien attack.
    void AddVoyages() {
        if (_faction != "None") {
            AddSome(1, 3, [&] { return MissionCard::MakeTourist(_system); });
            return;
        }
        if (WorldState::mainStoryID >= MainStory::AlienAttack)
            AddSome(1, 3, [&] { return MissionCard::MakeBugHunt(_system); });
        AddSome(1, 3, [&] { return MissionCard::MakeRescueMission(_system); });
    }

    void AddAutomatonHunt() {
        const QuestSaveData* quest = Game::save->_quests.FindQuestSaveData(kAutomatonQuest);
        if (!quest || !quest->isCompleted) return;
        // The draw is taken only after the quest is completed, so from then on the mining and
        // courier offers that follow it come from a later point in the sequence. An unknown star
        // merely omits this card and does not fail the board.
        const RealStar* haunt = DBs::GetSystem(Rndm::pick(kAutomatonHaunts));
        if (!haunt) return;

        auto card = makeRef<MissionCard>();
        card->Type = MissionType::PirateHunt;
        card->Reward = 800'000;
        card->Reputation = 8;
        card->TargetSystem = haunt;
        card->Distance = 50;
        card->TargetShipName = text("ShipTypeAutomaton");
        card->TargetShipType = ShipType::AUTOMATON;
        Add(card);
    }

    /// Now and then, near Sol, a trip across the galaxy with no time limit.
    bool AddLongHaul() {
        const int offer = Rndm::integer(1, 20);
        const RealStar* home = DBs::GetSystem(_system);
        const RealStar* sol = DBs::GetSystem("Sol");
        // Both stars are needed to measure the distance, so a missing one fails the whole board,
        // whatever offer was drawn.
        if (!home || !sol) return false;
        // Squares are compared to avoid a root: 100 light years become 10,000, and a system
        // exactly that far away gets no offer.
        if (home->SquaredDistanceTo(sol->x, sol->y) >= kLongHaulHomeRange * kLongHaulHomeRange) return true;

        // The target may be a station or a star, hence the generic pointer. Time and reward are
        // set after `SetTerms`, so these values stand whatever it assigned. Offer 1 pays
        // 12,000,000 plus a draw from 100 up to about 1,000,000. True means that the target
        // exists, even if `Add` then refuses the card.
        const auto add = [&](const MissionType* type, const auto* target, int reward, int maxBonus) {
            if (!target) return false;
            auto card = makeRef<MissionCard>();
            card->SetTerms(type, ReputationLevel::MediumLevel);
            card->SetDestination(*target, *home);
            card->TimeStart = MissionCard::NeverFails;
            card->Reward = reward + Rndm::integer(100, maxBonus);
            Add(card);
            return true;
        };
        switch (offer) {
            case 1: return add(MissionType::Courier, DBs::GetStation("Laickoms Station"), 12'000'000, 1'000'000);
            case 2: return add(MissionType::Courier, DBs::GetStation("Astro City"), 5'600'000, 1'000'000);
            case 3: return add(MissionType::Tourist, DBs::GetSystem("Sagittarius A*"), 30'000'000, 2'000'000);
            default: return true;
        }
    }

    const MissionCard::Market& _market;
    const std::string& _system;
    const std::string& _station;
    const std::string& _faction;
    const bool _restricted;
};

}  // namespace

MissionCards MissionGenerator::Generate(const MissionCard::Market& market, const std::string& system,
                                        const std::string& station, uint32_t stationSeed) {
    // With nine remembered cards the first three are erased and the last six stay. The size test
    // also keeps the iterator subtraction within the list.
    if (DoneMissions.size() > kRememberedHandIns) {
        DoneMissions.erase(DoneMissions.begin(), DoneMissions.end() - kRememberedHandIns);
    }
    Rndm::reseed(WorldState::movementSeed + stationSeed);

    const StationDBItem* record = DBs::GetStation(station);
    if (!record) return {};
    Board board(market, system, *record);
    return board.Fill() ? board.cards : MissionCards{};
}
