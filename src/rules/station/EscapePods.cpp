/*
 * Turns the pod counts in the save's hold into priced pods, either to show them or to sell them.
 * Listing and selling share one pricing step, so their totals agree while the hold and the combat
 * rank stay the same. Selling reads the hold afresh instead of taking a list, so a list made
 * earlier may no longer match what is sold.
 */
#include "rules/station/EscapePods.h"

#include "engine/core/Numbers.h"
#include "rules/career/NameGenerator.h"
#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/Save.h"
#include "rules/station/Payments.h"

namespace EscapePods {
namespace {

constexpr int kSaleThatMovesKarma = 1'000'000;

struct PodKind {
    // Refers to the goods pointer itself, so the constant table yields whatever that pointer holds
    // when it is read.
    const GoodsType* const& goods;
    int reward;
    int blackMarketPrice;
    bool isRare;
};

// clang-format off
constexpr PodKind kPodKinds[] = {
    // goods                         reward   black market  rare
    {GoodsType::EscapePod,            65'000,  35'000,      false},
    {GoodsType::EscapePodRare,       350'000,  65'000,      true},
    {GoodsType::EscapePodPirate,      35'000,  70'000,      false},
    {GoodsType::EscapePodRarePirate, 150'000, 450'000,      true},
};
// clang-format on

std::vector<Pod> PodsAboard(PodBuyer buyer) {
    std::vector<Pod> pods;
    for (const PodKind& kind : kPodKinds) {
        const int listed = buyer == PodBuyer::BlackMarket ? kind.blackMarketPrice : kind.reward;
        // A reward of 65,000 at a factor of 1.5 gives 97,500. Each pod is rounded to whole credits
        // on its own, before any sum is made.
        const Pod pod{kind.goods, kind.isRare, toInt(listed * Payments::CombatRankFactor())};
        pods.insert(pods.end(), Game::save->_cargo->GetCargoTypeCount(kind.goods), pod);
    }
    return pods;
}

}  // namespace

std::vector<Pod> List(PodBuyer buyer) {
    std::vector<Pod> listed;
    // Pods are drawn without replacement from a temporary list, so each one aboard is listed
    // exactly once, in random order, and gets its name as it is drawn.
    for (std::vector<Pod> left = PodsAboard(buyer); !left.empty();) {
        const auto drawn = left.begin() + Rndm::integer(static_cast<double>(left.size()));
        drawn->occupant = NameGenerator::GetName();
        listed.push_back(*drawn);
        left.erase(drawn);
    }
    return listed;
}

std::int64_t Total(const std::vector<Pod>& pods) {
    std::int64_t total = 0;
    for (const Pod& pod : pods) total += pod.price;
    return total;
}

std::int64_t SellAll(PodBuyer buyer) {
    // The total has to be taken before the loop empties the hold, since the pods are counted
    // there. No names are drawn on this path, so selling does not advance `Rndm`.
    const std::int64_t rewardTotal = Total(PodsAboard(buyer));
    CargoData& hold = *Game::save->_cargo;
    for (const PodKind& kind : kPodKinds) hold.AddCargo(kind.goods, -hold.GetCargoTypeCount(kind.goods));
    hold.AddCredits(rewardTotal);
    // A total of exactly 1,000,000 leaves the karma alone, and a larger one moves it by a single
    // point however large it is.
    if (rewardTotal > kSaleThatMovesKarma) Game::save->_extra.AddKarma(buyer == PodBuyer::BlackMarket ? -1 : 1);
    return rewardTotal;
}

}  // namespace EscapePods
