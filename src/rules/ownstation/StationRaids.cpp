/*
 * Schedules raids by play time and settles those that the player does not fight. CheckEvents
 * drives it: it moves the schedule on, then either tells the caller to place the raiders or, with
 * the player away, lets the raid run for a while and simulates it. Two flags in the raid's slot
 * carry the state between calls, one for a raid under way and one for an encounter already placed;
 * End clears both. The simulation wears down the guards, and if none survives it empties the
 * storage and damages the station.
 */
#include "rules/ownstation/StationRaids.h"

#include <algorithm>

#include "rules/career/NameGenerator.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Rndm.h"
#include "rules/common/Speech.h"
#include "rules/common/globalSettings.h"
#include "rules/common/lang.h"
#include "rules/encounters/StarSystemEvent.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/ownstation/OwnStation.h"
#include "rules/ownstation/StationGuards.h"
#include "rules/ownstation/TradeRoutes.h"
#include "rules/save/SaveBounds.h"
#include "rules/ships/Fleet.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

namespace {

constexpr int kRaid = OwnStationData::_eventTypePirates;
constexpr int kLostCargo = OwnStationData::_eventTypeLostCargo;

constexpr int kUnitsWorthRaiding = 50;
constexpr int kMostRaidEscorts = 5;
constexpr int kRaidDanger = 5;
constexpr double kVeteranExperience = 10;
constexpr double kExperienceOfBeatenRaid = 0.3;
constexpr std::uint32_t kRansomPerLevel = 200'000;
constexpr std::uint32_t kBalanceToOfferRansom = 2'000'000;
constexpr int kAlarmSeconds = 3;

/// The signal does not reach deep space.
void SoundAlarm() {
    const GalaxyMap* map = GalaxyMap::_instance;
    if (!map || map->distFromSol() >= globalSettings::distFromSolToDiscover) return;
    Speech::AssistantSays(text("StationAssaultAlarm"), kAlarmSeconds);
}

void BeginPeriod(int slot, double now) {
    OwnStation()._lastEventTime[slot] = now;
    OwnStation()._lastNextEventTime[slot] = now + StationRaids::eventPeriod;
}

/// Moves on the slots that are due, and returns whether that has started a raid.
bool AdvanceSchedule(double now) {
    OwnStationData& station = OwnStation();
    std::vector<double>& due = station._lastNextEventTime;
    for (const int slot : {kRaid, kLostCargo}) {
        // A due time of 0 means nothing is scheduled yet, so the first raid comes one full period
        // after the first check at the earliest.
        if (due[slot] == 0) BeginPeriod(slot, now);
    }
    if (due[kLostCargo] < now) due[kLostCargo] = now + StationRaids::eventPeriod;
    if (station._eventInProcess[kRaid] != 0 || due[kRaid] >= now) return false;

    // Moved on before the storage is looked at, so a station with too little to steal is left
    // alone for another whole period.
    due[kRaid] = now + StationRaids::eventPeriod;
    if (station.cargoTotal() <= kUnitsWorthRaiding) return false;
    station._eventInProcess[kRaid] = 1;
    station._lastEventTime[kRaid] = now;
    return true;
}

/// Wears the guards down, the green ones most, and returns whether any is left.
bool GuardsHold() {
    OwnStationData& station = OwnStation();
    // Starts at 1 so that the division below also works with no guards or with unarmed ones.
    double defence = 1;
    for (const ShipData* guard : station._guards) defence += StationGuards::CalcDamage(*guard);
    // A total damage of 199 makes the defence 200, and a draw of 100 then gives a share of 0.5.
    // Stronger guards lower it for all.
    const double share = Rndm::float_(50, 150) / defence;

    bool held = false;
    for (std::size_t i = 0; i < station._guards.size(); ++i) {
        double& health = station._guardsDamage[i];
        // Falls from 1 without experience to 0 at 10 or more. At experience 5 and a share of 0.5,
        // a draw of 0.5 costs 0.5 * (0.5 + 0.25) = 0.375 of the health.
        const double inexperience = std::clamp(1 - station._guardsExp[i] / kVeteranExperience, 0.0, 1.0);
        health = std::max(health - share * (Rndm::float_(0.4, 0.6) + 0.5 * inexperience), 0.0);
        // A destroyed guard learns nothing and does not count as holding the station.
        if (health == 0) continue;
        SaveBounds::AddRankPoints(station._guardsExp[i], share);
        held = true;
    }
    return held;
}

}  // namespace

namespace StationRaids {

bool CheckEvents(bool playerIsHere) {
    const double now = Game::PlayTime();
    // The schedule must stay the left operand: the other way round, it would stand still whenever
    // the player is here.
    if (AdvanceSchedule(now) && !playerIsHere) SoundAlarm();

    const OwnStationData& station = OwnStation();
    if (station._eventInProcess[kRaid] == 0) return false;
    if (playerIsHere) return station._eventParam[kRaid] == 0 && station.cargoTotal() > kUnitsWorthRaiding;

    const double began = station._lastEventTime[kRaid];
    // Leaves the player time to come. A raid that began at 1000 has its next due time at 1600, so
    // it is settled once play time passes 1400.
    if (now > began + (station._lastNextEventTime[kRaid] - began) * 2 / 3) SimulatePirateEvent();
    return false;
}

Ref<StarSystemEvent> MakeRaiders(const ShipType* playerModel) {
    auto raid = makeRef<StarSystemEvent>(StarSystemEventType::PirateStationAttack);
    raid->Pirate_char = CharacterType::GetRandomPirateChar();
    raid->namePirate = NameGenerator::GetName();
    // Without hired wingmen there is one escort, and the draw is skipped because its range would
    // be empty. The cap of 5 applies to large fleets.
    const int forWingmen = Fleet::hired.empty() ? 0 : Rndm::integer(1, static_cast<double>(Fleet::hired.size()));
    raid->shipPirateSupport = std::min(1 + forWingmen, kMostRaidEscorts);
    raid->dangerousLevel = Rndm::integer(kRaidDanger, kRaidDanger);
    raid->shipPirate = ShipType::GetEqualShip(playerModel);
    raid->Pirate_level = ShipLevel::Level4;
    return raid;
}

void MarkArrived() {
    // Stops CheckEvents from asking for the same raiders again. The alarm sounds here because
    // CheckEvents stays silent while the player is present.
    OwnStation()._eventParam[kRaid] = 1;
    SoundAlarm();
}

void SettleAbandoned() {
    if (OwnStation()._eventParam[kRaid] == 1) SimulatePirateEvent();
}

double GuardExperienceOfBeatenRaid() {
    return kExperienceOfBeatenRaid;
}

void SimulatePirateEvent() {
    // Comes first so that the raid is over whichever way this function returns.
    End();
    OwnStationData& station = OwnStation();
    if (station.cargoTotal() < kUnitsWorthRaiding || TradeRoutes::routes.empty() || !station.isRepaired()) return;
    if (GuardsHold()) return;

    station.ClearStorage();
    station.AddDamage(Rndm::float_(0.1, 0.13));
    Speech::AssistantSays(text("StationAssaultFailed"), kAlarmSeconds);
}

void End() {
    OwnStation()._eventInProcess[kRaid] = OwnStation()._eventParam[kRaid] = 0;
}

std::uint32_t Ransom() {
    // Runs from 200,000 at traders level 0 to 1,400,000 at level 6, which a balance that passes
    // CanOfferRansom covers.
    return (OwnStation()._level_traders + 1) * kRansomPerLevel;
}

bool CanOfferRansom() {
    return Game::save->_cargo->balance > kBalanceToOfferRansom;
}

void PayRansom() {
    // Widened to a signed type before the minus, as negating the unsigned sum would wrap to a
    // large positive one.
    Game::save->_cargo->AddCredits(-std::int64_t{Ransom()});
    End();
}

}  // namespace StationRaids
