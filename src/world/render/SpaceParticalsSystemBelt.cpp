// The ambient field's asteroids: their recycling and the lookups of miners and projectiles.
#include <limits>

#include "rules/common/Main.h"
#include "rules/common/MathE.h"
#include "rules/common/globalSettings.h"
#include "rules/galaxy/GalaxyMap.h"
#include "rules/ships/ShipType.h"
#include "world/Chance.h"
#include "world/planets/AsteroidSpace.h"
#include "world/render/SpaceParticalsSystem.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipsManager.h"

namespace {

constexpr double kBackgroundParallax = 1.5;
constexpr double kMineableParallax = 2.2;
constexpr int kUpdatesPerColorPass = 10;
constexpr double kMinAimDistance = 50;
constexpr double kMaxAimDistance = 15 * screen::systemScale;

// The sector's coordinates must add up to a last digit of 1 or 2: (14, 7) gives 21 and has cores,
// (5, 4) gives 9 and has none. No map or no current point counts as 0.
bool CoresOccurHere() {
    const RoutePoint* here = GalaxyMap::_instance ? GalaxyMap::_instance->PointCurrent.get() : nullptr;
    const int digit = here ? (here->secX + here->secY) % 10 : 0;
    return digit == 1 || digit == 2;
}

/// Whether the player sees which asteroids have a core.
bool SpectrumActive() {
    const Ship* player = ShipsManager::player_ship;
    return player && player->type->allowSeismicCharges && player->AttackMode;
}

/// Among the visible mineable asteroids that `accepts` takes, given their squared distances. Ties go to the later.
template <class Filter>
AsteroidSpace* Nearest(double x, double y, Filter accepts) {
    if (!SpaceParticalsSystem::_instance) return nullptr;
    AsteroidSpace* nearest = nullptr;
    double least = std::numeric_limits<double>::max();
    for (const auto& rock : SpaceParticalsSystem::_instance->asteroids()) {
        const double distanceSquared = rock->SquaredDistanceTo(x, y);
        // `accepts` runs last, only for a visible rock at least as near as the best so far.
        if (rock->visible && distanceSquared <= least && accepts(*rock, distanceSquared)) {
            nearest = rock;
            least = distanceSquared;
        }
    }
    return nearest;
}

}  // namespace

void SpaceParticalsSystem::AddAsteroids() {
    for (int i = 0; i < asteroidsBackgroidCount + asteroidsCount; ++i) {
        const bool background = i < asteroidsBackgroidCount;
        const auto& rock = (background ? distant : mineable).emplace_back(makeRef<AsteroidSpace>(background));
        // Rocks start hidden; `Restock` fills each one when it first wraps round, and shows it if
        // the player is then in a belt.
        rock->visible = false;
        rock->touchable = !background;
        Scatter(rock, background ? kBackgroundParallax : kMineableParallax);
    }
}

void SpaceParticalsSystem::UpdateBelt(double dt) {
    // Core tints are checked in one update out of ten, so a rock just restocked may wait up to ten
    // updates for its own.
    asteroidColorSkip = (asteroidColorSkip + 1) % kUpdatesPerColorPass;
    for (const auto* rocks : {&distant, &mineable}) {
        for (const auto& rock : *rocks) {
            if (Move(*rock, dt)) {
                Restock(*rock);
            } else if (asteroidColorSkip == 0) {
                ShowCore(*rock);
            }
        }
    }
}

void SpaceParticalsSystem::Restock(AsteroidSpace& rock) const {
    rock._image->setColor(asteroidsColor);
    rock.miningTime = 0;
    rock.availableMaterials = toInt(RandomBetween(1, 6));
    const bool hasCore =
        !rock.isBGSteroid && RandomChance(globalSettings2::coreMiningAsteroidChance) && CoresOccurHere();
    rock.deepMaterials = hasCore ? toInt(RandomBetween(3, 7)) : 0;
    rock._x_speed = RandomSpread(0.5);
    rock._y_speed = RandomSpread(0.5);
    // Set at the border as the rock comes round, so a belt fills and empties gradually instead of
    // popping in or out around the ship.
    rock.visible = UpdateAsteroids;
}

// The rock's colour is itself the record that its core is shown: once the player can no longer see
// cores, a rock in the core colour gets the belt's back.
void SpaceParticalsSystem::ShowCore(AsteroidSpace& rock) {
    if (SpectrumActive()) {
        if (rock.deepMaterials > 0) rock._image->setColor(deepMiningAsterColor);
    } else if (rock._image->color() == deepMiningAsterColor) {
        rock._image->setColor(asteroidsColor);
    }
}

// Leaving out the last result makes repeated calls alternate: with two still rocks in view they
// give A, B, A, and with A alone A, null, A. The memory is static, so one caller's lookup affects
// the next one's.
AsteroidSpace* SpaceParticalsSystem::GetNearestAsteroid(double x, double y) {
    prevAsteroidNPCMining =
        Nearest(x, y, [](const AsteroidSpace& rock, double) { return &rock != prevAsteroidNPCMining.get(); });
    return prevAsteroidNPCMining;
}

// The last result is not left out here, but it is replaced, by null if nothing fits, so this call
// also changes what `GetNearestAsteroid` skips next.
AsteroidSpace* SpaceParticalsSystem::GetNearestAsteroidWithAngle(double x, double y, double angle, double maxAngleDiff,
                                                                 bool touchedOnly) {
    prevAsteroidNPCMining = Nearest(x, y, [&](const AsteroidSpace& rock, double distanceSquared) {
        return (rock.touched || !touchedOnly) && distanceSquared >= kMinAimDistance * kMinAimDistance &&
               distanceSquared <= kMaxAimDistance * kMaxAimDistance &&
               MathE::TwoAngles2(MathE::CalcAngle(x, rock.x, y, rock.y), angle) <= maxAngleDiff;
    });
    return prevAsteroidNPCMining;
}

// Only the rock with the nearest centre is tested. With a radius of 40, a point 39 away is inside,
// as 1521 < 1600, and one at exactly 40 is outside. The memory of the last lookup is left alone.
AsteroidSpace* SpaceParticalsSystem::CheckAsteroidCollision(double x, double y) {
    AsteroidSpace* rock = Nearest(x, y, [](const AsteroidSpace&, double distanceSquared) {
        return distanceSquared <= kMaxAimDistance * kMaxAimDistance;
    });
    return rock && rock->SquaredDistanceTo(x, y) < rock->realRadius * rock->realRadius ? rock : nullptr;
}
