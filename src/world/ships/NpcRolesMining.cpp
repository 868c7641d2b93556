// NPC miners: they fly to a marker in a belt and, while the player can see them, work the rocks around it.
#include <cmath>

#include "rules/common/Rndm.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/goods/GoodsType.h"
#include "rules/save/CargoData.h"
#include "world/particles/DestPoint.h"
#include "world/particles/ParticalsManager.h"
#include "world/planets/AsteroidSpace.h"
#include "world/planets/PlanetManager.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/ships/Flight.h"
#include "world/ships/NpcRoles.h"
#include "world/stations/StationBase.h"

namespace {

constexpr double kMiningReach = 10;  // System units.
constexpr double kMiningArc = kPi / 3;
constexpr double kSecondsPerUnit = 8;
constexpr int kUnitsPerAsteroid = 2;
constexpr double kDustSpread = kPi / 6;

/// Miners work the first belt of the main star, but only where it has at least two.
const PlanetConfig* BeltToMine() {
    const PlanetConfig* first = nullptr;
    for (const PlanetConfig* object : CurrentSystemObjects()) {
        if (!object->type->IsBelt() || object->group != 0) continue;
        if (first) return first;
        first = object;
    }
    return nullptr;
}

// Lets go of the rock and puts the marker back at the place in the belt chosen by SendToBelt.
void ReturnToSpot(DestPoint& marker) {
    marker._target.reset();
    marker.setPosition(marker.SpotX, marker.SpotY);
}

// A miner without a belt to work becomes a trader, and Direct treats it as ordinary traffic from
// the next pass on.
void SendToBelt(Ship& miner) {
    const PlanetConfig* belt = BeltToMine();
    if (!belt) {
        miner.behaivor = NPCType::Trader;
        return;
    }
    // The middle of the belt, cut to whole units before scaling: orbits 100 and 145 give 122.
    const double radius = std::trunc((belt->orbitFrom + belt->orbitTo) / 2) * screen::systemScale;
    const double angle = unseededRandom() * kTwoPi;
    DestPoint& marker = *Particles().AddDestPoint(miner);
    marker.SpotX = toInt(radius * std::cos(angle));
    marker.SpotY = toInt(radius * std::sin(angle));
    ReturnToSpot(marker);
    miner.targetObject = &marker;
}

void ShowBeam(Ship& miner, const DestPoint& marker) {
    Particles().AddMiningLaser(miner, marker.x, marker.y, 0);
    Sounds().playOrContinue_effect_with_distance(miner.x, miner.y, EffectsSound::rockMining);
    if (GameObject* dust = Particles().AddSimpleSmokeToPos(marker.x, marker.y)) {
        // Dust drifts from the rock towards the miner, up to 15 degrees to either side.
        const double direction = marker.AngleTo(miner) + (unseededRandom() - 0.5) * kDustSpread;
        dust->speedX = std::cos(direction);
        dust->speedY = std::sin(direction);
    }
}

}  // namespace

// Takes one step per pass: get a marker, fly to it, choose a rock, then work it. If the marker is
// lost, targetObject is empty and the cycle starts again.
void NpcRoles::Mine(Ship& miner) const {
    if (!miner.targetObject) {
        SendToBelt(miner);
        return;
    }
    auto* marker = miner.targetObject.as<DestPoint>();
    if (!marker) return;
    // The rock has gone out of sight, so the marker must not stay tied to it.
    if (marker->_target && !marker->_target->visible) {
        ReturnToSpot(*marker);
        return;
    }
    if (!miner.visible || UnitsBetween(miner, *marker) >= kMiningReach) return;

    if (marker->_target) {
        if (AngleOffBow(miner, *marker) < kMiningArc) WorkAsteroid(miner, *marker);
    } else if (const Ship* player = ShipsManager::player_ship) {
        // The search takes a position relative to the player. Work on the rock begins in a later
        // pass, and if none is found the next pass asks again.
        marker->_target = SpaceParticalsSystem::GetNearestAsteroid(miner.x - player->x, miner.y - player->y);
    }
}

void NpcRoles::WorkAsteroid(Ship& miner, DestPoint& marker) const {
    ShowBeam(miner, marker);
    // Adds the time of a whole pass, since this does not run in every frame. With passes of one
    // second the ninth yields the unit, because 8 is not yet above 8.
    marker.timer += elapsed;
    if (marker.timer <= kSecondsPerUnit) return;
    marker.timer = 0;
    // The second unit exhausts the rock; with the target cleared, Mine looks for another.
    if (++marker.counter >= kUnitsPerAsteroid) {
        marker._target.reset();
        marker.counter = 0;
    }

    const PlanetConfig* belt = PlanetManager::currentAsteroidBelt;
    const GoodsType* ore = belt ? GoodsType::GetRandomGoods(belt->_prop_Materials) : nullptr;
    if (!ore) return;
    miner.info->cargo->AddCargo(ore, 1);
    if (miner.FreeCargoSpace() > 0) return;
    // The hold is full. The new role takes the ship out of Mine for good, and without stations it
    // is left with no target, for Idle to direct.
    miner.targetObject = stations.empty() ? nullptr : Rndm::pick(stations);
    miner.behaivor = unseededRandom() > 0.7 ? NPCType::Trader : NPCType::TraderNoWeapons;
}
