/*
 * Builds the career tables from the live save at the moment of each call. Fines and bounties
 * gather pairs of system and sum and share `SumsBySystem`, while the pilot and faction tables lay
 * out their own rows. The pilot's figures also follow later rewards through a listener; the other
 * rows stay as built until a new table is made.
 */
#include "ui/missions/log/CareerTables.h"

#include "engine/core/Numbers.h"
#include "rules/career/FactionInfo.h"
#include "rules/career/Ranks.h"
#include "rules/common/Game.h"
#include "rules/common/Reward.h"
#include "rules/common/lang.h"
#include "rules/missions/CareerReview.h"
#include "rules/save/Save.h"
#include "ui/kit/Compose.h"

using namespace kit;

namespace CareerTables {
namespace {

constexpr engine::Color kFineInk = 0xFFB2B2;

/// A table of sums by star system, all in one colour.
Ref<engine::LayoutGroup> SumsBySystem(std::string_view titleKey, std::string_view sumKey, Ink ink,
                                      std::string_view ground,
                                      const std::vector<std::pair<std::string, std::int64_t>>& sums) {
    const TextStyle style = kCaption.colored(ink);
    auto table = Column({SectionHeader(text(titleKey)),
                         CaptionRow({text("DiscoveriesTableHeaderSystem"), text(sumKey)}, style, ground)});
    // With no sums, the header and the captions stand alone.
    for (const auto& [system, sum] : sums) table->append(ValueRow({system, Price(sum)}, style));
    return table;
}

}  // namespace

Ref<engine::LayoutGroup> Pilot() {
    const Save& save = *Game::save;
    // Captures nothing and goes through `Game::save` on each call, because the listener runs it
    // after `Pilot` has returned and the local `save` reference is gone. The four texts must stay
    // in the order of the captions: balance, trade, exploration, combat.
    const auto standing = [] {
        const ProgressData& progress = Game::save->_progress;
        return Texts{Price(Game::save->_cargo->balance), TraderRanks::GetRank(progress.tradeProgress)->Name(),
                     ExplorationRanks::GetRank(progress.discoveryProgress)->Name(),
                     CombatRanks::GetRank(progress.battleProgress)->Name()};
    };
    // The listener takes a bare pointer to this row, which keeps the subscription: a `Ref` in
    // there would tie the row to itself. The karma row is not part of this refresh.
    const auto figures = ValueRow(standing());
    // The daily task and the expedition pay out while the log stands open.
    figures->keep(
        bus.on(Events::SHOW_REWARD, [row = figures.get(), standing](const Reward&) { row->setTexts(standing()); }));
    return Column({SectionHeader(text("PilotRankHeader")),
                   CaptionRow({text("MarketSellBuyBalance"), text("TradeStatusHeader"), text("ExplorationStatusHeader"),
                               text("CombatStatusHeader")},
                              kCaption.sized(9)),
                   figures, CaptionRow({text("KarmaLevelHeader"), text("KarmaHeader")}),
                   ValueRow({MoralityRanks::GetRank(save._extra.karma)->Name(), std::to_string(save._extra.karma)})});
}

Ref<engine::LayoutGroup> Factions() {
    auto table = Column({SectionHeader(text("FactionRepHeader")),
                         CaptionRow({text("FactionName"), text("FactionReput"), text("FactionRank")})});
    for (const FactionStatus& status : FactionInfo::GetStatus()) {
        table->append(
            ValueRow({status.faction->Name(), Whole(status.faction_reputation), status.factionLevel()->Name()}));
    }
    return table;
}

Ref<engine::LayoutGroup> Fines() {
    std::vector<std::pair<std::string, std::int64_t>> fines;
    // Each entry gets a row, even with a fine of 0, whereas the bounty table takes its systems
    // from `SystemsWithBounties`.
    for (const SystemProgressData& system : Game::save->_progress.systemProgress) {
        fines.emplace_back(system.Name, toUint(system.Fine));  // a full purse passes an int
    }
    return SumsBySystem("FinesHeader", "FineHeader", kFineInk, "bg_tab_bg_red", fines);
}

Ref<engine::LayoutGroup> Bounties() {
    std::vector<std::pair<std::string, std::int64_t>> bounties;
    for (const std::string& system : SystemsWithBounties()) {
        bounties.emplace_back(system, Game::save->_progress.GetSystemBounty(system));
    }
    return SumsBySystem("BountyClaimHeader", "RewardHeader", engine::kWhite, "bg_tab_bg_white", bounties);
}

}  // namespace CareerTables
