/*
 * Turns the rows of the parsed galaxy files into records and appends them to the lists in DBs;
 * sector names are returned instead. Each reader gives ForEachRow a function that completes a
 * record before appending it, so a BadRow thrown on the way leaves the list as it was. Stations
 * look up their star while being read and need the stars in place.
 */
#include "rules/galaxy/GalaxyFiles.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "rules/common/SystemSafety.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/DataRow.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/galaxy/StarClassification.h"
#include "rules/galaxy/StationType.h"
#include "rules/goods/GoodsType.h"

void GalaxyFiles::ReadStars(const nlohmann::json& file) {
    ForEachRow("starsDBv2", file, nullptr, [](const DataRow& row) {
        const DataRow coords = row.Object("coords");
        // Each step throws when its key is absent, so a star without typeAll is skipped, while an
        // absent typeMain or SpectralType reads as empty text. The temporary rows of the chain may
        // go, since codes refers to the JSON beneath them.
        const DataRow codes = row.Object("references").Object("simbad").Require({"typeAll"});

        RealStar star;
        star.Name = row.Text("name");
        star.security = SystemSafety::getType(row.Text("security"));
        // The file's height axis is its "y".
        using GalaxyBounds::kCoordinate;
        star.MoveTo(coords.Number("x", kCoordinate), coords.Number("z", kCoordinate), coords.Number("y", kCoordinate));
        star.type = ClassifyStar({.name = star.Name,
                                  .mainCode = codes.Text("typeMain"),
                                  .letter = codes.Text("SpectralType"),
                                  .allCodes = codes.Text("typeAll"),
                                  .category = row.Text("mainCategory")});
        if (codes.Has("Satellites")) star.companions = ReadCompanions(codes.Text("Satellites"));
        DBs::STARS.push_back(std::move(star));
    });
}

void GalaxyFiles::ReadStations(const nlohmann::json& file) {
    ForEachRow("StationsDB", file, "stations", [](const DataRow& row) {
        StationDBItem station{.Name = row.Text("Name"),
                              .system = row.Text("system"),
                              .type = StationType::FindByTypeName(row.Text("type")),
                              .fraction = row.Text("fraction"),
                              .planetID = row.Integer("planetID")};
        // An unknown type leaves a null model, so the row is dropped before it reaches the list.
        if (!station.type) throw BadRow("\"type\" names no station model");
        // Null when no star has that name; the station is kept, but the distance searches pass
        // over it.
        station.systemObject = DBs::GetSystem(station.system);
        DBs::STATIONS.push_back(std::move(station));
    });
}

RealPlanetDBItem GalaxyFiles::ReadPlanet(const DataRow& row) {
    // An absent number reads as 0, which lies inside these bounds, so a row may omit its moons or
    // rings; 9 moons or ring picture 4 skips it.
    RealPlanetDBItem planet{.Name = row.Text("Name"),
                            .system = row.Text("system"),
                            .type = PlanetType::FindByTypeName(row.Text("type")),
                            .dist = row.Integer("dist", GalaxyBounds::kOrbit),
                            .sput = row.Integer("sput", GalaxyBounds::kMoons),
                            .size = row.Integer("size", GalaxyBounds::kSize),
                            .rings = row.Integer("rings", GalaxyBounds::kRings),
                            .materials = {}};
    if (!planet.type) throw BadRow("\"type\" names no kind of body");
    return planet;
}

void GalaxyFiles::ReadPlanets(const nlohmann::json& file) {
    ForEachRow("PlanetsDB", file, "planets", [](const DataRow& row) {
        RealPlanetDBItem planet = ReadPlanet(row);
        for (const char* key : {"mater1", "mater2", "mater3"}) {
            // Gaps are not kept: a row with only mater1 and mater3 gives a list of two.
            if (row.Has(key)) planet.materials.push_back(GoodsType::getByName(row.Text(key)));
        }
        DBs::PLANETS.push_back(std::move(planet));
    });
}

void GalaxyFiles::ReadAnomalies(const nlohmann::json& file) {
    ForEachRow("AnomaliesDB", file, "anomalies", [](const DataRow& row) {
        // The param may be a number or a text holding one and is NaN when absent, while an absent
        // x or y becomes 0.
        DBs::ANOMALIES.push_back({row.Text("system"), row.Text("name"), row.Text("type"), row.NumericText("param"),
                                  row.Integer("x"), row.Integer("y")});
    });
}

void GalaxyFiles::ReadNebulae(const nlohmann::json& file) {
    ForEachRow("NebulaDB", file, "nebulas", [](const DataRow& row) {
        NebulaItem nebula;
        nebula.Name = row.Text("Name");
        nebula.type = row.Text("type");
        nebula.x = row.Number("x");
        nebula.y = row.Number("y");
        nebula.z = row.Number("z");
        nebula.nebulaSizeLy = toUint(row.Number("size"));

        // "0xff1a4daa,0xff000000:13:2" is the colours, the gradient's steps and the noise size.
        std::vector<std::string> parts = split(row.Text("colors"), ":");
        // Pads a short text with empty parts, so that indexes 1 and 2 below exist even when the
        // colours are absent.
        parts.resize(3);
        for (const std::string& color : split(parts[0], ",")) nebula.colors.push_back(toUint(parseNumber(color)));
        nebula.colors_steps = toUint(parseNumber(parts[1]));
        nebula.colors_noiseSize = toUint(parseNumber(parts[2]));
        DBs::NEBULAs.push_back(std::move(nebula));
    });
}

void GalaxyFiles::ReadLandmarks(const nlohmann::json& file) {
    ForEachRow("MapPointsDB", file, "points", [](const DataRow& row) {
        DBs::MAP_MARKERS.push_back({row.Text("Name"), row.Integer("x"), row.Integer("y"), row.Text("description")});
    });
}

std::vector<std::string> GalaxyFiles::ReadSectorNames(const nlohmann::json& file) {
    std::vector<std::string> names;
    // A row without a Name still adds an empty string, so later names keep their index; a row that
    // is skipped moves those after it up by one.
    ForEachRow("Sectors", file, "sec", [&](const DataRow& row) { names.push_back(row.Text("Name")); });
    return names;
}
