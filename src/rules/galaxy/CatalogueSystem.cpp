/*
 * Lays out a star system from its catalogue rows, which are taken strictly in order. Star rows
 * wait in pendingStars until a planet or the last row comes, and are then placed together as one
 * ring; its first star becomes the centre of the planets that follow. The counters for group,
 * index and name run on from row to row. A Layout serves for one Run, which moves the finished
 * system out.
 */
#include "rules/galaxy/CatalogueSystem.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/Orbits.h"

namespace {

constexpr double kStarTurnSeconds = 3 * 3600;
constexpr double kPlanetTurnSeconds = 24 * 3600;

class Layout {
public:
    Layout(const PlanetType* starType, const std::string& systemName, double playTime)
        : mainStar(StarConfig::getRandomStar(starType)),
          groupAngle(Rndm::float_(0, kTwoPi)),
          starTurn(kTwoPi * playTime / kStarTurnSeconds),
          planetAngle(groupAngle + kTwoPi * playTime / kPlanetTurnSeconds),
          starSizeFactor(systemName == "Sagittarius A*" ? 2 : 1),
          pendingStars{starType} {}

    StarSystem Run(const std::vector<const RealPlanetDBItem*>& rows) {
        for (const RealPlanetDBItem* row : rows) {
            const bool isStar = row->type->IsStar();
            if (isStar) QueueStar(*row);
            // Stars must be in place before a planet can refer to centreStar. The second condition
            // catches a list that ends with a star. With no rows nothing is placed, the main star
            // included.
            if (!pendingStars.empty() && (!isStar || row == rows.back())) PlaceStars();
            if (!isStar) PlacePlanet(*row);
        }
        return std::move(system);
    }

private:
    /// Star rows before the first planet join the main star; every later one raises the group number.
    void QueueStar(const RealPlanetDBItem& row) {
        if (!system.objects.empty()) {
            ++group;
            indexInGroup = pendingStars.empty() ? 0 : indexInGroup + 1;
            nameNumber = indexInGroup;
            groupAngle = Rndm::float_(0, kTwoPi);
            // The distance grows with the group number: a row distance of 5000 puts group 1 at
            // 10000 from the origin, and group 2 at 20000.
            groupCentre = Orbits::OnOrbit({}, row.dist * 2.0 * group, groupAngle);
        }
        pendingStars.push_back(row.type);
    }

    void PlaceStars() {
        Orbits::StarRing ring{groupCentre, starTurn + groupAngle, static_cast<int>(pendingStars.size()),
                              PlanetType::StarA_BlueWhite->sizeTo};
        for (const PlanetType* type : pendingStars) {
            ring.largestSize = std::max(ring.largestSize, type->sizeTo * starSizeFactor);
        }
        // Only the first ring, which holds the main star, sets the arrival radius.
        if (system.objects.empty()) {
            system.arrivalRadius = toInt(ring.largestSize * Orbits::kStarClearance);
            if (ring.count > 1) system.arrivalRadius = toInt(system.arrivalRadius * Orbits::kMultipleStarClearance);
        }
        for (int i = 0; i < ring.count; ++i) {
            // The main star is generated anew here; the member mainStar serves only for the
            // luminosity.
            Append(ring.Place(i, StarConfig::getRandomStar(pendingStars[i])));
            if (i == 0) centreStar = system.objects.back();
        }
        pendingStars.clear();
    }

    void PlacePlanet(const RealPlanetDBItem& row) {
        // Each row moves on by 60 degrees plus up to 120 more, so neighbours never line up.
        planetAngle = planetAngle + kPi / 3 + Rndm::float_(0, kTwoPi) / 3;
        const double dist = row.dist;
        const engine::Point place =
            Orbits::OnOrbit({centreStar->x, centreStar->y}, dist + screen::systemOffset, planetAngle);
        // Uses the bare distance, without the offset added to the place. Around a neutron star
        // Luminosity generates a star each time, so it must stay ahead of the seed's draw.
        const int temperature = Orbits::Temperature(Luminosity(), dist);

        const auto planet = makeRef<PlanetConfig>(row.type, place.x, place.y, temperature, Rndm::u_integer());
        planet->sputnics = row.sput;
        planet->rings = row.rings;
        planet->angle = planetAngle;
        planet->fullName = row.Name;
        planet->shortName = Orbits::ShortName(group, nameNumber);
        planet->discovered = true;
        planet->centerObject = centreStar;
        planet->orbitFrom = dist;
        planet->orbitTo = dist + row.size;
        if (row.type->IsBelt()) planet->_prop_Materials = BeltMinerals(row.materials);
        Append(planet);
    }

    /// The listed planets of a neutron star are as warm as those of a sun, not boiled by its class.
    double Luminosity() const {
        if (!mainStar.starType->IsNeutronStar()) return mainStar.luminosity;
        return StarConfig::getRandomStar(PlanetType::StarG_WhiteYellow).luminosity;
    }

    /// The draws are taken even when the row names all three.
    static std::vector<const GoodsType*> BeltMinerals(const std::vector<const GoodsType*>& listed) {
        const std::vector<const GoodsType*> drawn = Orbits::DrawMinerals(listed.empty() ? nullptr : listed.front());
        const bool complete = listed.size() == drawn.size() && std::ranges::count(listed, nullptr) == 0;
        return complete ? listed : drawn;
    }

    void Append(const Ref<PlanetConfig>& object) {
        object->group = group;
        object->indexInGroup = indexInGroup++;
        // For a star, planet, belt and planet the indexes are 0 to 3, while the name numbers are
        // 0, 1, 2 and 2: the belt does not use its number up.
        if (!object->type->IsBelt()) ++nameNumber;
        system.objects.push_back(object);
    }

    // The first two members take the first two draws, in this order.
    const StarConfig mainStar;
    double groupAngle;
    const double starTurn;
    double planetAngle;
    const int starSizeFactor;

    StarSystem system;
    std::vector<const PlanetType*> pendingStars;
    engine::Point groupCentre;
    Ref<PlanetConfig> centreStar;
    int group = 0;
    int indexInGroup = 0;
    int nameNumber = 0;  ///< As `indexInGroup`, but belts do not count.
};

}  // namespace

StarSystem MakePlanetsFromDB(const PlanetType* starType, const std::string& systemName, double playTime) {
    return Layout(starType, systemName, playTime).Run(DBs::GetPlanets(systemName));
}
