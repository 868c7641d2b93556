/*
 * Sets the price of an offence and books it against the pilot. `PenaltyFor` is a pure lookup, so a
 * penalty can be quoted without being applied; `Charge` uses that same lookup and then writes to
 * the save.
 */
#include "rules/encounters/Police.h"

#include "rules/common/Game.h"
#include "rules/common/WorldState.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/Save.h"

namespace Police {

namespace {

constexpr int kFinePerContrabandUnit = 500;
constexpr int kFineForFighting = 3000;
constexpr int kFineOnSurrender = 4000;
constexpr int kKarmaForContraband = -3;
constexpr int kKarmaForFighting = -2;

}  // namespace

int ContrabandUnits(const CargoData& hold) {
    return hold.GetCargoTypeCount(GoodsType::Narcotics) + hold.GetCargoTypeCount(GoodsType::Slaves);
}

bool Clean(int contrabandUnits, bool onIllegalMission, int cargoTotal) {
    // Off an illegal mission the cargo total is ignored; on one, even a single unit of lawful
    // goods fails the test.
    return contrabandUnits == 0 && (!onIllegalMission || cargoTotal == 0);
}

Penalty PenaltyFor(Offence offence, int contrabandUnits) {
    switch (offence) {
        case Offence::Fighting: return {kFineForFighting, kKarmaForFighting};
        // Four units cost 2,000 credits, while the karma loss stays at 3 whatever the amount.
        case Offence::Contraband: return {contrabandUnits * kFinePerContrabandUnit, kKarmaForContraband};
        case Offence::Surrender: return {kFineOnSurrender, 0};
    }
    return {};
}

Penalty Charge(Offence offence, int contrabandUnits) {
    const Penalty penalty = PenaltyFor(offence, contrabandUnits);
    Save& save = *Game::save;
    if (penalty.karma != 0) save._extra.AddKarma(penalty.karma);
    save._progress.AddSystemFine(WorldState::currSystemName, penalty.fine);
    return penalty;
}

}  // namespace Police
