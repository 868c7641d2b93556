// A fixture whose tests fill the catalogues themselves. The shipped records are put back afterwards.
#pragma once

#include <nlohmann/json.hpp>

#include "rules/common/SystemSafety.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/GalaxyFiles.h"
#include "rules/galaxy/PlanetType.h"
#include "support/RulesTest.h"

// The private deques are empty until the first swap and hold the shipped records while a test
// runs.
class EmptyCatalogues : public RulesTest {
protected:
    EmptyCatalogues() {
        // Loading comes before the swap, so the shipped records are set aside and the test begins
        // with three empty catalogues.
        LoadDatabases();
        Swap();
    }
    // The second swap restores the shipped records, and whatever the test added is destroyed with
    // the members.
    ~EmptyCatalogues() override { Swap(); }

    // The reference stays valid while later stars are added, because emplace_back on a deque does
    // not move its elements.
    static RealStar& AddStar(const std::string& name, double x, double y,
                             const SystemSafety* security = SystemSafety::High) {
        RealStar& star = DBs::STARS.emplace_back();
        star.Name = name;
        star.type = PlanetType::StarG_WhiteYellow;
        star.security = security;
        star.MoveTo(x, y, 0);
        return star;
    }

    static void AddStation(const std::string& name, const std::string& system) {
        GalaxyFiles::ReadStations({{"stations", {{{"Name", name}, {"system", system}, {"type", "NovaStation"}}}}});
    }

private:
    void Swap() {
        stars.swap(DBs::STARS);
        stations.swap(DBs::STATIONS);
        planets.swap(DBs::PLANETS);
    }

    std::deque<RealStar> stars;
    std::deque<StationDBItem> stations;
    std::deque<RealPlanetDBItem> planets;
};
