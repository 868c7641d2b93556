#include "rules/encounters/EncounterRewards.h"

#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/encounters/StarSystemEvent.h"
#include "rules/save/Save.h"

namespace EncounterRewards {

namespace {

constexpr int kFeeUnit = 10'000;
constexpr int kRemotenessUnit = 100'000;
constexpr int kBattleFee = 200'000;

/// A unit near space, and a seeded draw of units from `deepFrom` up to, but not including, `deepBelow` in deep space.
int RemotenessBonus(const StarSystemEventPlace* place, int deepFrom, int deepBelow) {
    if (place == StarSystemEventPlace::DeepSpace) return Rndm::integer(deepFrom, deepBelow) * kRemotenessUnit;
    return place == StarSystemEventPlace::NearSpace ? kRemotenessUnit : 0;
}

}  // namespace

int RescueFee(const StarSystemEventPlace* place) {
    const int fee = Rndm::integer(5, 10) * kFeeUnit;
    const int bonus = RemotenessBonus(place, 4, 9);
    return fee + bonus;
}

int AidFee(const StarSystemEventPlace* place) {
    const int fee = Rndm::integer(1, 3) * kFeeUnit;
    const int bonus = RemotenessBonus(place, 2, 4);
    return fee + bonus;
}

int BattleFee() {
    return kBattleFee;
}

Reward Pay(int credits) {
    Game::save->_cargo->AddCredits(credits);
    return {.title = text("Ev_Reward"), .credits = credits};
}

}  // namespace EncounterRewards
