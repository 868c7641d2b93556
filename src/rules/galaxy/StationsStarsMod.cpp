/*
 * Merges a mod's three lists into the global catalogues, one row at a time. Each reader validates
 * its row and throws BadRow before it changes a catalogue, so a refused row adds nothing. Stars
 * are remembered as they are read, and stations may belong only to these. Each accepted star link
 * also deals the station its market roles from a position that moves on with every deal.
 */
#include "rules/galaxy/StationsStarsMod.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "rules/career/FactionType.h"
#include "rules/common/SystemSafety.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/DataRow.h"
#include "rules/galaxy/GalaxyFiles.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/galaxy/StationType.h"
#include "rules/goods/GoodsType.h"
#include "rules/goods/MarketType.h"

namespace {

constexpr std::string_view kFile = "StarsStations.json";
constexpr double kOrbitSpacing = 100;  // light seconds

/// Mods get no quark or preon stars, which are rarities worth a fortune.
const PlanetType* ModStarType(std::string_view key) {
    const PlanetType* type = PlanetType::FindByTypeName(key);
    // An unknown key, a planet's key and the two barred stars all end as a red dwarf rather than
    // as a refused row.
    const bool allowed = type && type->IsStar() && type != PlanetType::StarN_Quark && type != PlanetType::StarPreon;
    return allowed ? type : PlanetType::StarM_RedDwarf;
}

/// Gives a mod's stations their market roles until the next rotation, by two patterns in turn.
class RoleDealer {
public:
    // Needs systemObject to be set. From position 0 the first station buys high in category 0,
    // neutral in 1 and sells 2; the second, from position 1, buys high in 3, neutral in 2 and
    // sells 1. The pair moves the position on by 4.
    void Deal(StationDBItem& station) {
        station.GoodsBuyingHigh = Category(firstPattern ? 0 : 2);
        station.GoodsBuyingNeutral = Category(1);
        station.GoodsSelling = Category(firstPattern ? 2 : 0);
        position += firstPattern ? 1 : 3;
        firstPattern = !firstPattern;

        // Under anarchy the dealt category is replaced by illegal goods; elsewhere a station that
        // was dealt them sells nothing.
        if (station.systemObject->security == SystemSafety::Anarchy) {
            station.GoodsSelling = MarketType::NonLegal;
        } else if (station.GoodsSelling == MarketType::NonLegal) {
            station.GoodsSelling = nullptr;
        }
    }

private:
    const MarketType* Category(size_t offset) const {
        return MarketType::enum_[(position + offset) % MarketType::enum_.size()];
    }

    // Starts at 0 or 1 by the parity of the local weekday, so the same mod can deal differently on
    // another day.
    size_t position = Clock::localDate(Clock::wallMilliseconds()).weekday % 2;
    bool firstPattern = true;
};

/// One merge. Names are checked against the catalogues as they were before it.
class Merge {
public:
    void ReadStar(const DataRow& row) {
        row.Require({"X", "Y", "Z"});
        RealStar read;
        read.Name = row.Text("Name");
        if (read.Name == "Sagittarius A*") throw BadRow("the galaxy's centre cannot be changed");
        using GalaxyBounds::kCoordinate;
        read.MoveTo(row.Number("X", kCoordinate), row.Number("Y", kCoordinate), row.Number("Z", kCoordinate));
        read.security = SystemSafety::getType(row.Text("security"));
        read.type = ModStarType(row.Text("type"));

        // Worked out anew for each row, because adding stars can invalidate iterators. A new name
        // listed twice therefore makes two stars.
        const auto oldStarsEnd = DBs::STARS.begin() + oldStarCount;
        const auto known = std::ranges::find(DBs::STARS.begin(), oldStarsEnd, read.Name, &RealStar::Name);
        if (known == oldStarsEnd) {
            // The pointer is kept for the station rows and in the stations themselves, so STARS
            // must not relocate its records as it grows.
            stars.push_back(&DBs::STARS.emplace_back(std::move(read)));
        } else {
            // A row carries no companions, so they are rescued before the record is overwritten.
            // Assigning in place keeps the star's address, and with it the stations that point to
            // it.
            read.companions = std::move(known->companions);
            stars.push_back(&(*known = std::move(read)));
        }
    }

    static void ReadPlanet(const DataRow& row) {
        RealPlanetDBItem planet = GalaxyFiles::ReadPlanet(row);
        // Rounds down to whole hundreds, so 270 becomes 200. This comes before the comparison
        // below, which makes 230 and 270 rivals for one orbit.
        if (!planet.type->IsStar()) planet.dist = toInt(std::floor(planet.dist / kOrbitSpacing) * kOrbitSpacing);
        // A known material replaces whatever the row reader set; an unknown one leaves that as it
        // is.
        if (const GoodsType* material = GoodsType::getByName(row.Text("mater1"))) planet.materials = {material};
        for (const RealPlanetDBItem* other : DBs::GetPlanets(planet.system)) {
            if (other->dist == planet.dist) throw BadRow("its orbit is taken");
        }
        DBs::PLANETS.push_back(std::move(planet));
    }

    void ReadStation(const DataRow& row) {
        row.Require({"Name", "StarSystem", "PlanetID", "type", "Faction"});
        StationDBItem station{.Name = row.Text("Name"),
                              .system = row.Text("StarSystem"),
                              .type = StationType::FindByTypeName(row.Text("type")),
                              .fraction = row.Text("Faction"),
                              .planetID = row.Integer("PlanetID")};
        if (!station.type) throw BadRow("\"type\" names no station model");
        if (!FactionType::FindByCode(station.fraction)) throw BadRow("\"Faction\" names no faction");
        if (!OrbitsAPlanet(station)) throw BadRow("\"PlanetID\" names no planet or belt of this file");

        // There is no break: if the file lists the star twice, the last one is linked and the
        // roles are dealt twice. A station refused below for its name has also used up a turn.
        for (const RealStar* star : stars) {
            if (star->Name != station.system) continue;
            station.systemObject = star;
            roles.Deal(station);
        }
        if (!station.systemObject) throw BadRow("\"StarSystem\" names no star of this file");
        const auto oldStationsEnd = DBs::STATIONS.begin() + oldStationCount;
        if (std::ranges::count(DBs::STATIONS.begin(), oldStationsEnd, station.Name, &StationDBItem::Name) > 0) {
            throw BadRow("a station of that name exists");
        }
        DBs::STATIONS.push_back(std::move(station));
    }

private:
    static bool OrbitsAPlanet(const StationDBItem& station) {
        const auto bodies = DBs::GetPlanets(station.system);
        // PlanetID counts from 1, so 1 means bodies[0], and 0, the main star, is refused. The
        // range is tested before the index is used.
        return station.planetID >= 1 && station.planetID <= std::ssize(bodies) &&
               !bodies[station.planetID - 1]->type->IsStar();
    }

    // Both counts are fixed when the Merge is built, so it has to exist before the first row is
    // read.
    const ptrdiff_t oldStarCount = std::ssize(DBs::STARS);
    const ptrdiff_t oldStationCount = std::ssize(DBs::STATIONS);
    std::vector<const RealStar*> stars;  ///< Those that the file lists, new or changed.
    RoleDealer roles;
};

}  // namespace

void StationsStarsMod::Load(const nlohmann::json& mod) {
    Merge merge;
    // The order matters: a station needs its star from the first pass and its planet from the
    // second.
    ForEachRow(kFile, mod, "Stars", [&](const DataRow& row) { merge.ReadStar(row); });
    ForEachRow(kFile, mod, "Planets", Merge::ReadPlanet);
    ForEachRow(kFile, mod, "Stations", [&](const DataRow& row) { merge.ReadStation(row); });
}
