/*
 * Builds a system group by group in one loop: each turn places a ring of stars, then planets and
 * belts around it, then picks the star that leads the next group. AddStars must run before
 * AddPlanets, because planets take their centre from the ring and their central star from
 * groupStart, both set there. The planet and belt allowances carry over from group to group, and
 * so does the queue of catalogue companions, which both star-picking steps consume from the front.
 */
#include "rules/galaxy/StarSystemGenerator.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/Numbers.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/Orbits.h"
#include "rules/galaxy/StarPickers.h"

namespace {

constexpr int kSlotCount = 500;
constexpr int kSlotWidth = 10;  // light seconds
constexpr int kFirstSlot = 4;
constexpr double kGroupSpacing = 10000;  // light seconds per group number
constexpr int kLastGroup = 3;
constexpr int kBarrenPercent = 10;
constexpr int kMostPlanets = 15;
constexpr int kMostBelts = 2;
constexpr int kBeltMargin = 8;  // slots left free beyond a belt
constexpr int kNarrowestBelt = 12;

const StarGroup& PlanetTable() {
    using P = PlanetType;
    // No orbit suits the brown dwarf, so its share of the attempts places nothing.
    static const StarGroup table(
        {P::planetEarth, P::planetAmmonia, P::planetGasGiantAmmoniaLife, P::planetGasGiantHelium,
         P::planetGasGiantType1, P::planetGasGiantType2, P::planetGasGiantType3, P::planetGasGiantType4,
         P::planetGasGiantType5, P::planetGasGiantWaterLife, P::planetHighMetal, P::planetIcy, P::planetMetalRich,
         P::planetRocky, P::planetWaterGiant, P::planetWaterWorld, P::StarY_BrownDwarf, P::Asteroids});
    return table;
}

double SlotRadius(int slot) {
    return slot * kSlotWidth + screen::systemOffset;
}

/// The orbits around one group of stars.
class Slots {
public:
    explicit Slots(double luminosity) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // The temperature is taken one slot further out than the index, without the screen
            // offset: slot 4 is judged at 50 light seconds.
            temperature[slot] = Orbits::Temperature(luminosity, kSlotWidth * (slot + 1));
        }
    }

    std::vector<int> FreeFor(const PlanetType& type) const {
        std::vector<int> slots;
        for (int slot = kFirstSlot; slot < kSlotCount; ++slot) {
            // Both limits are exclusive, so a slot exactly at tempFrom or tempTo does not qualify.
            if (!taken[slot] && temperature[slot] > type.tempFrom && temperature[slot] < type.tempTo) {
                slots.push_back(slot);
            }
        }
        return slots;
    }

    // Counts free slots outwards from first and ignores their temperature, so a belt needs a
    // suitable temperature only at its inner edge. It stops at limit, at a taken slot or at the
    // end of the array.
    int FreeRun(int first, int limit) const {
        int length = 0;
        while (length < limit && first + length < kSlotCount && !taken[first + length]) ++length;
        return length;
    }

    // Checks no bounds: first + count must not pass kSlotCount. A belt keeps to this because its
    // width is cut from a FreeRun result.
    void Take(int first, int count) { std::fill_n(taken.begin() + first, count, true); }

    std::array<int, kSlotCount> temperature{};

private:
    std::array<bool, kSlotCount> taken{};
};

class Generator {
public:
    explicit Generator(const std::optional<CompanionList>& companions) {
        // No list means random companions. An empty list is different: the star stays alone and no
        // further group follows.
        if (companions) listed.emplace(companions->begin(), companions->end());
    }

    StarSystem Run(const StarConfig& mainStar) {
        for (std::optional<StarConfig> primary = mainStar; primary; ++group) {
            AddStars(*primary);
            // Ends the whole system, not just this group: its stars stay without planets and no
            // later group is begun.
            if (Rndm::integer(0, 100) < kBarrenPercent) break;
            AddPlanets(primary->luminosity);
            if (group == kLastGroup) break;
            primary = PickNextPrimary(*primary);
        }
        // A member is not moved implicitly on return. The generator is spent after this, so one
        // instance serves one Run.
        return std::move(system);
    }

private:
    /// The random companions are drawn even where the catalogue's replace them.
    std::vector<StarConfig> PickStars(const StarConfig& primary) {
        std::vector<StarConfig> stars = StarPairs::Pick(primary, true);
        if (!listed) return stars;
        stars = {primary};
        // Stops at the null entry that closes the group and leaves it in the queue, where
        // PickNextPrimary expects it.
        for (; !listed->empty() && listed->front(); listed->pop_front()) {
            stars.push_back(StarConfig::getRandomStar(listed->front()));
        }
        return stars;
    }

    std::optional<StarConfig> PickNextPrimary(const StarConfig& primary) {
        std::vector<StarConfig> stars = StarPairs::Pick(primary, false);
        if (listed) {
            // What is left begins with the null entry that closed this group.
            if (listed->size() < 2) return std::nullopt;
            // Entry 0 is the closing null and entry 1 the next primary. With A, null, B, C the
            // first group takes A; here B is picked and both entries go, which leaves C as B's
            // companion.
            stars = {StarConfig::getRandomStar(listed->at(1))};
            listed->erase(listed->begin(), listed->begin() + 2);
        }
        if (stars.empty()) return std::nullopt;
        // Only the type is carried over and the star is drawn afresh from it, so a listed primary
        // is drawn twice.
        return StarConfig::getRandomStar(stars.front().starType);
    }

    void AddStars(const StarConfig& primary) {
        ring.angle = Rndm::float_(0, kTwoPi);
        // Group 0 gets distance 0, yet its angle is drawn all the same; group 2 lies 20000 light
        // seconds out.
        ring.centre = Orbits::OnOrbit({}, kGroupSpacing * group, ring.angle);
        const std::vector<StarConfig> stars = PickStars(primary);
        ring.count = static_cast<int>(stars.size());
        ring.largestSize = 0;
        for (const StarConfig& star : stars) ring.largestSize = std::max(ring.largestSize, star.starType->sizeTo);
        if (group == 0) {
            const double crowding = ring.count > 1 ? Orbits::kMultipleStarClearance : 1;
            system.arrivalRadius = toInt(ring.largestSize * Orbits::kStarClearance * crowding);
        }

        // Must be set before the first Append, which numbers objects from here. The group's first
        // star stands at this index, and planets name it as their centre.
        groupStart = system.objects.size();
        for (int i = 0; i < ring.count; ++i) Append(ring.Place(i, stars[i]));
    }

    void AddPlanets(double luminosity) {
        const int attempts = Rndm::integer(1, planetsLeft);
        Slots slots(luminosity);
        SystemObjects planets;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            if (Ref<PlanetConfig> planet = TryPlanet(slots)) planets.push_back(planet);
        }
        // Sorted before Append, since indexInGroup follows the order of appending. Places and
        // angles are already fixed by then.
        std::ranges::stable_sort(planets, {}, [](const Ref<PlanetConfig>& planet) { return planet->orbitFrom; });
        for (const Ref<PlanetConfig>& planet : planets) Append(planet);
    }

    Ref<PlanetConfig> TryPlanet(Slots& slots) {
        const PlanetType* type = PlanetTable().GetType();
        // Drawn for planets too, which keeps the sequence of draws the same for both. The result
        // is a width of 10 to 300 slots.
        const int widestBelt = Rndm::integer(100, 3000) / kSlotWidth;
        const std::vector<int> candidates = slots.FreeFor(*type);
        if (candidates.empty()) return nullptr;
        const int slot = Rndm::pick(candidates);

        int width = 1;
        if (type->IsBelt()) {
            // A free run of 40 slots gives a belt of 32. With the margin of 8 and the least width
            // of 12, a run shorter than 20 gives none.
            width = slots.FreeRun(slot, widestBelt) - kBeltMargin;
            if (belts == kMostBelts || group > 0 || width < kNarrowestBelt) return nullptr;
            ++belts;
        }
        // The margin is not marked as taken, so a later planet may still land in it.
        slots.Take(slot, width);
        --planetsLeft;

        // Steps 60 degrees per slot plus a random part of up to 36, so planets in adjacent slots
        // do not line up.
        const double angle = slot * kPi / 3 + Rndm::float_(0, kTwoPi) / 10;
        const engine::Point place = Orbits::OnOrbit(ring.centre, SlotRadius(slot), angle);
        auto planet = makeRef<PlanetConfig>(type, place.x, place.y, slots.temperature[slot], Rndm::u_integer());
        planet->angle = angle;
        planet->centerObject = system.objects[groupStart];
        // A belt at slot 20 with width 12 takes slots 20 to 31 and spans the radii of 21 to 31. A
        // planet has width 1, so both its radii are the same.
        planet->orbitFrom = SlotRadius(type->IsBelt() ? slot + 1 : slot);
        planet->orbitTo = SlotRadius(slot + width - 1);
        if (type->IsBelt()) planet->_prop_Materials = Orbits::DrawMinerals();
        return planet;
    }

    void Append(const Ref<PlanetConfig>& object) {
        object->group = group;
        object->indexInGroup = static_cast<int>(system.objects.size() - groupStart);
        system.objects.push_back(object);
    }

    StarSystem system;
    /// The catalogue companions not yet placed.
    std::optional<std::deque<const PlanetType*>> listed;
    // Shared by all groups and lowered only by a success: five bodies around the first group leave
    // ten for the rest.
    int planetsLeft = kMostPlanets;
    int belts = 0;

    int group = 0;
    size_t groupStart = 0;
    Orbits::StarRing ring;
};

}  // namespace

StarSystem StarSystemGenerator::Generate(const StarConfig& primary, const std::optional<CompanionList>& companions) {
    return Generator(companions).Run(primary);
}
