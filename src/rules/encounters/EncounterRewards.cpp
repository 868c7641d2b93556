/*
 * Works out fees and thanks for encounters and books them in the live save. The fee functions only
 * compute a sum; nothing is credited until it goes through `Pay`, whereas `ThankForBeatenGang`
 * changes the save itself and returns the toast for what it did.
 */
#include "rules/encounters/EncounterRewards.h"

#include <algorithm>

#include "rules/common/Game.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/encounters/StarSystemEvent.h"
#include "rules/galaxy/StationDBItem.h"
#include "rules/goods/CraftMaterial.h"
#include "rules/save/Save.h"

namespace EncounterRewards {

namespace {

constexpr int kFeeUnit = 10'000;
constexpr int kRemotenessUnit = 100'000;
constexpr int kBattleFee = 200'000;
// The reputation that a beaten gang earns, drawn from the first up to, but not including, the second.
constexpr int kThanksFrom = 6;
constexpr int kThanksBelow = 9;
constexpr double kFullReputation = 100;

/// A unit near space, and a seeded draw of units from `deepFrom` up to, but not including, `deepBelow` in deep space.
int RemotenessBonus(const StarSystemEventPlace* place, int deepFrom, int deepBelow) {
    if (place == StarSystemEventPlace::DeepSpace) return Rndm::integer(deepFrom, deepBelow) * kRemotenessUnit;
    return place == StarSystemEventPlace::NearSpace ? kRemotenessUnit : 0;
}

}  // namespace

int RescueFee(const StarSystemEventPlace* place) {
    // Five to nine units, so 50,000 to 90,000, plus 400,000 to 800,000 in deep space. The two
    // draws stand in separate statements because C++ does not fix the order in which the operands
    // of a sum are evaluated, and a seeded sequence depends on it.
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

std::optional<Reward> ThankForBeatenGang(const std::vector<const StationDBItem*>& stations) {
    if (stations.empty()) return std::nullopt;

    Save& save = *Game::save;
    const double gain = Rndm::integer(kThanksFrom, kThanksBelow);
    // The whole gain must fit with room to spare: for a gain of 8, a station at 91 qualifies and
    // one at 92 is passed over.
    const auto grateful = std::ranges::find_if(stations, [&](const StationDBItem* station) {
        return save._progress.GetStationReputation(station->Name) < kFullReputation - gain;
    });
    const std::string& name = (grateful != stations.end() ? *grateful : stations.front())->Name;
    save._progress.AddStationReputation(name, gain);
    save._extra.AddMaterial(CraftMaterial::LegacyFirmware, 1);
    return Reward{.title = text("Ev_Reward"), .reputation = gain, .faction = name};
}

}  // namespace EncounterRewards
