// The company that the player's mining attracts: another miner first, pirates later.
#include "rules/career/NameGenerator.h"
#include "rules/common/SystemSafety.h"
#include "rules/galaxy/RoutePoint.h"
#include "world/Chance.h"
#include "world/encounters/EncounterKit.h"
#include "world/encounters/EventManager.h"
#include "world/encounters/MinerPirates.h"

namespace {

/// The least and the most minutes of mining before each visitor comes.
struct Patience {
    double pirateFrom, pirateTo, minerFrom, minerTo;
};

// Ten million minutes come to 600 million seconds once converted, more than play ever reaches, so
// in deep space the pirate's time never comes up.
constexpr double kNeverMinutes = 10'000'000;
// Applied to the miner's threshold after a visit: one drawn at 60 seconds becomes 6060, which
// makes a second miner in the same system unlikely.
constexpr double kNextMinerFactor = 101;

// The place is looked at before the security, so the security counts only where the place is
// neither deep nor near space. The last line takes whatever level is left over.
Patience PatienceIn(const StarSystemEventPlace* place, const SystemSafety* security) {
    if (place == StarSystemEventPlace::DeepSpace) return {kNeverMinutes, kNeverMinutes, 0, 60};
    if (place == StarSystemEventPlace::NearSpace) return {2, 3, 1, 2};
    if (security == SystemSafety::High) return {3, 8, 0.5, 1.5};
    if (security == SystemSafety::Medium) return {3, 7, 1, 3};
    if (security == SystemSafety::Low) return {2, 4, 1, 3};
    return {2, 3, 0.5, 1.5};
}

void BringFellowMiner() {
    ShipSpawn miner;
    miner.Name = NameGenerator::GetName();
    miner.charType = CharacterType::GetRandomTouristChar();
    miner.color = Rndm::pick(ShipType::ION->colors);
    miner.shipModel = Rndm::pick(ShipType::enumMiners);
    miner.shipBehaivor = NPCType::Miner;
    miner.spawnX = miner.spawnY = 1;
    bus.emit(Events::SPAWN_SHIP, miner);

    // The order knows the ship only by its name, so it has to follow the spawn and repeat the same
    // name.
    ShipControl order;
    order.ShipName = miner.Name;
    order.SetTarget = "player";
    order.shipBehavior = NPCType::Miner;
    bus.emit(Events::CONTROL_SHIP, order);
}

}  // namespace

// Reads `place` and `point`, so both must be set for the new system first. Mining time starts
// again from zero, and nothing mined elsewhere counts towards these thresholds.
void EventManager::SetMiningTimers() {
    ShipsManager::miningTime = ShipsManager::lastMiningTime = 0;
    const Patience minutes = PatienceIn(place, point->security);
    nextPirateSpawnTime = RandomBetween(minutes.pirateFrom, minutes.pirateTo) * 60;
    nextMinerSpawnTime = RandomBetween(minutes.minerFrom, minutes.minerTo) * 60;
}

void EventManager::CheckMinerSpawn() {
    const double mined = ShipsManager::miningTime;
    if (mined > nextMinerSpawnTime) {
        nextMinerSpawnTime *= kNextMinerFactor;
        BringFellowMiner();
    }
    if (mined > nextPirateSpawnTime) {
        // The wait is a share of the whole old threshold, counted from now. With a threshold of
        // 180, 181 seconds mined and a draw of 0.75, the next one comes after 181 + 135 = 316
        // seconds.
        nextPirateSpawnTime = mined + nextPirateSpawnTime * RandomBetween(0.56, 0.96);
        SpawnPirateToMiner();
    }
}
